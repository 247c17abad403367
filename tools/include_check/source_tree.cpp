/*
 * Walks a folder tree, reads each C++ source or header it finds and hands the text to
 * ReadIncludes, collecting one SourceFile per file. The list is sorted by path at the end, so the
 * result does not depend on the order in which the file system lists entries.
 */
#include "tools/include_check/source_tree.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>

namespace include_check {
namespace {

bool IsSource(const std::filesystem::path& file) {
    const std::string extension = file.extension().string();
    return extension == ".h" || extension == ".hpp" || extension == ".cpp" || extension == ".cc";
}

bool IsSkippedFolder(const std::filesystem::path& folder) {
    const std::string name = folder.filename().string();
    return name.starts_with(".") || name.starts_with("build");
}

}  // namespace

std::vector<SourceFile> ReadSourceTree(const std::filesystem::path& root) {
    std::vector<SourceFile> files;
    std::error_code error;
    auto it = std::filesystem::recursive_directory_iterator(root, error);
    // A failed open or step sets error and ends the loop, so a root that cannot be opened gives an
    // empty list.
    for (; !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
        if (it->is_directory() && IsSkippedFolder(it->path())) {
            // A plain continue would skip the entry itself, but the walk would still go down into
            // the folder.
            it.disable_recursion_pending();
            continue;
        }
        if (!it->is_regular_file() || !IsSource(it->path())) {
            continue;
        }
        std::ifstream in(it->path(), std::ios::binary);
        const std::string text((std::istreambuf_iterator<char>(in)),
                               std::istreambuf_iterator<char>());
        files.push_back({it->path().lexically_relative(root).generic_string(), ReadIncludes(text)});
    }
    std::sort(files.begin(), files.end(),
              [](const SourceFile& a, const SourceFile& b) { return a.path < b.path; });
    return files;
}

}  // namespace include_check
