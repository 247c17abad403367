// include_check [ROOT]: fails when folders of the tree include each other in a ring, or a game
// folder includes a library header instead of going through platform/.
#include <cstdio>
#include <filesystem>

#include "tools/include_check/source_tree.h"

int main(int argc, char** argv) {
    if (argc > 2) {
        std::fprintf(stderr, "usage: include_check [ROOT]\n");
        return 2;
    }
    const std::filesystem::path root = argc == 2 ? argv[1] : ".";
    std::error_code error;
    if (!std::filesystem::is_directory(root, error)) {
        std::fprintf(stderr, "include_check: %s is not a folder\n", root.c_str());
        return 2;
    }
    const auto files = include_check::ReadSourceTree(root);
    const auto problems = include_check::CheckIncludes(files);
    for (const std::string& problem : problems) {
        std::printf("%s\n", problem.c_str());
    }
    std::printf("include check: %zu files, %zu problems\n", files.size(), problems.size());
    return problems.empty() ? 0 : 1;
}
