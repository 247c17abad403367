// Reads the includes of the source tree and checks that its libraries form one-way layers and
// that only the engine layer reaches the system libraries.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

// Folder of a library (the nearest folder with a CMakeLists.txt) -> the library folders it uses.
using UnitGraph = std::map<std::string, std::set<std::string>>;

// A folder path from unit `from` back to itself through `to`, if `to` reaches `from`.
std::optional<std::vector<std::string>> PathBack(const UnitGraph& graph, const std::string& from,
                                                 const std::string& to) {
    // Breadth first with parents, so that nothing recurses however deep the graph is.
    std::map<std::string, std::string> parent{{to, ""}};
    std::vector<std::string> frontier{to};
    while (!frontier.empty()) {
        std::vector<std::string> next;
        for (const std::string& unit : frontier) {
            const auto edges = graph.find(unit);
            if (edges == graph.end()) {
                continue;
            }
            for (const std::string& used : edges->second) {
                if (parent.contains(used)) {
                    continue;
                }
                parent[used] = unit;
                if (used == from) {
                    std::vector<std::string> path{from};
                    for (std::string at = unit; !at.empty(); at = parent[at]) {
                        path.push_back(at);
                    }
                    path.push_back(from);
                    std::reverse(path.begin() + 1, path.end() - 1);
                    return path;
                }
                next.push_back(used);
            }
        }
        frontier.swap(next);
    }
    return std::nullopt;
}

// Every use that is answered by a use back, as "a -> b -> ... -> a".
std::vector<std::string> Cycles(const UnitGraph& graph) {
    std::vector<std::string> cycles;
    for (const auto& [unit, used] : graph) {
        for (const std::string& target : used) {
            if (auto path = PathBack(graph, unit, target)) {
                std::string text;
                for (const std::string& step : *path) {
                    text += (text.empty() ? "" : " -> ") + step;
                }
                cycles.push_back(text);
            }
        }
    }
    return cycles;
}

TEST(IncludeLayersTest, CyclesAreFoundAtAnyLength) {
    struct Case {
        const char* name;
        UnitGraph graph;
        size_t cycles;  // one per edge on a cycle
    };
    const Case cases[] = {
        {"layered", {{"a", {"b", "c"}}, {"b", {"c"}}, {"c", {}}}, 0},
        {"two folders", {{"a", {"b"}}, {"b", {"a"}}}, 2},
        {"three folders", {{"a", {"b"}}, {"b", {"c"}}, {"c", {"a"}}, {"d", {"a"}}}, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Cycles(c.graph).size(), c.cycles);
    }
    EXPECT_EQ(Cycles({{"a", {"b"}}, {"b", {"a"}}}).front(), "a -> b -> a");
}

// --- reading the tree ---

const fs::path kRoot = COMPENDIUM_SOURCE_ROOT;

// The code folders; tests and benchmarks may reach into anything they check.
const char* const kSourceFolders[] = {"platform",     "shell", "services", "watersort",
                                      "parkingorder", "app",   "tools"};

// System libraries only the engine layer may include.
const char* const kSystemHeaders[] = {
    "SDL", "openssl/", "sqlite3", "btBullet", "LinearMath/", "BulletCollision/", "BulletDynamics/"};

std::string Relative(const fs::path& path) {
    return path.lexically_relative(kRoot).generic_string();
}

std::string UnitOf(fs::path folder) {
    while (folder != kRoot && !fs::exists(folder / "CMakeLists.txt")) {
        folder = folder.parent_path();
    }
    return Relative(folder);
}

struct Include {
    bool angled = false;
    std::string name;
};

std::vector<Include> IncludesOf(const fs::path& file) {
    std::vector<Include> includes;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        const size_t start = line.find_first_not_of(" \t");
        if (start == std::string::npos || line.compare(start, 8, "#include") != 0) {
            continue;
        }
        const size_t open = line.find_first_of("<\"", start + 8);
        if (open == std::string::npos) {
            continue;
        }
        const size_t close = line.find(line[open] == '<' ? '>' : '"', open + 1);
        if (close != std::string::npos) {
            includes.push_back({line[open] == '<', line.substr(open + 1, close - open - 1)});
        }
    }
    return includes;
}

struct Tree {
    UnitGraph units;
    std::vector<std::string> systemIncludes;  // "file: header" outside platform/
};

Tree ReadTree() {
    Tree tree;
    for (const char* folder : kSourceFolders) {
        for (const auto& entry : fs::recursive_directory_iterator(kRoot / folder)) {
            const fs::path& file = entry.path();
            if (file.extension() != ".h" && file.extension() != ".cpp") {
                continue;
            }
            const std::string unit = UnitOf(file.parent_path());
            tree.units[unit];
            for (const Include& include : IncludesOf(file)) {
                if (include.angled) {
                    const bool system = std::any_of(
                        std::begin(kSystemHeaders), std::end(kSystemHeaders),
                        [&](const char* prefix) { return include.name.starts_with(prefix); });
                    if (system && !unit.starts_with("platform/")) {
                        tree.systemIncludes.push_back(Relative(file) + ": " + include.name);
                    }
                } else if (fs::exists(kRoot / include.name)) {
                    const std::string used = UnitOf((kRoot / include.name).parent_path());
                    if (used != unit) {
                        tree.units[unit].insert(used);
                    }
                }
            }
        }
    }
    return tree;
}

TEST(IncludeLayersTest, NoLibraryFolderIncludesOneThatIncludesItBack) {
    const Tree tree = ReadTree();
    ASSERT_TRUE(tree.units.contains("shell/progress"));  // the tree was read
    EXPECT_EQ(Cycles(tree.units), std::vector<std::string>{});
}

TEST(IncludeLayersTest, OnlyTheEngineLayerIncludesSystemLibraries) {
    EXPECT_EQ(ReadTree().systemIncludes, std::vector<std::string>{});
}

}  // namespace
