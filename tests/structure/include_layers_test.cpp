// Reads the includes of the source tree and checks that its libraries form one-way layers and
// that only the engine layer reaches the system libraries.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <sstream>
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

// --- build order ---

// The words of the first "<opening> ... )" in a CMake file, e.g. the folders of a list.
std::vector<std::string> ListedWords(const fs::path& cmakeFile, const std::string& opening) {
    std::ifstream in(cmakeFile);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<std::string> words;
    const size_t start = text.find(opening);
    if (start == std::string::npos) {
        return words;
    }
    const size_t end = text.find(')', start);
    std::istringstream list(text.substr(start + opening.size(), end - start - opening.size()));
    for (std::string word; list >> word;) {
        words.push_back(word);
    }
    return words;
}

// The library folders in the order the build adds them, platform's layers in its place.
std::vector<std::string> BuildOrder() {
    std::vector<std::string> order;
    for (const std::string& folder :
         ListedWords(kRoot / "CMakeLists.txt", "set(COMPENDIUM_SUBSYSTEMS")) {
        if (folder != "platform") {
            order.push_back(folder);
            continue;
        }
        for (const std::string& layer :
             ListedWords(kRoot / "platform/CMakeLists.txt", "foreach(layer")) {
            order.push_back("platform/" + layer);
        }
    }
    return order;
}

// Index in the build order of the longest listed folder holding unit; folders a listed one adds
// itself (parkingorder/board) share its place.
std::optional<size_t> PlaceOf(const std::vector<std::string>& order, const std::string& unit) {
    std::optional<size_t> place;
    size_t matched = 0;
    for (size_t i = 0; i < order.size(); ++i) {
        const std::string& folder = order[i];
        const bool holds = unit == folder || unit.starts_with(folder + "/");
        if (holds && folder.size() > matched) {
            place = i;
            matched = folder.size();
        }
    }
    return place;
}

// The build lists folders as they come, so a library may use only those listed before it: a
// tween may not reach into the renderer, nor the services into the shell.
TEST(IncludeLayersTest, EveryLibraryUsesOnlyThoseListedBeforeIt) {
    const std::vector<std::string> order = BuildOrder();
    const auto tween = PlaceOf(order, "platform/tween");
    const auto render = PlaceOf(order, "platform/render");
    ASSERT_TRUE(tween && render && *tween < *render) << "the build's lists were not read";
    std::vector<std::string> faults;
    for (const auto& [unit, used] : ReadTree().units) {
        const auto place = PlaceOf(order, unit);
        if (!place) {
            faults.push_back(unit + " is not in the build's lists");
            continue;
        }
        for (const std::string& target : used) {
            const auto targetPlace = PlaceOf(order, target);
            if (!targetPlace || *targetPlace > *place) {
                faults.push_back(unit + " -> " + target + " (listed later)");
            }
        }
    }
    EXPECT_EQ(faults, std::vector<std::string>{});
}

TEST(IncludeLayersTest, OnlyTheEngineLayerIncludesSystemLibraries) {
    EXPECT_EQ(ReadTree().systemIncludes, std::vector<std::string>{});
}

}  // namespace
