/*
 * Checks the include structure of a source tree and describes each problem in a line of text.
 * Quoted includes between different folders are first condensed into a graph, which is searched
 * for rings and for engine layers that include a higher layer. Library headers are checked on the
 * file list instead, because the graph leaves angled includes out. FolderOf decides what counts as
 * one folder, so the graph and the library check both rest on it. Nothing is kept between calls.
 */
#include "tools/include_check/include_rules.h"

#include <algorithm>
#include <array>
#include <deque>
#include <map>
#include <optional>
#include <set>

namespace include_check {
namespace {

// Top folder names only; IsGameFolder cuts a path down to its first part before looking here, so
// "shell" covers the libraries inside it.
constexpr std::array<std::string_view, 9> kGameFolders = {
    "parkingjam", "parkingjam_menu", "lotmanagement", "watersort", "parkingorder",
    "tilematch",  "services",        "shell",         "view"};

// The engine's layers from the bottom up, as platform/CMakeLists.txt adds them; a layer includes
// only layers before it.
constexpr std::array<std::string_view, 14> kPlatformLayers = {
    "core", "scene", "navigation", "tween",   "physics", "input",   "render",
    "ui",   "audio", "animation",  "haptics", "ads",     "consent", "app"};

// Folders whose subfolders are libraries of their own, each a node of the graph.
constexpr std::array<std::string_view, 2> kFoldersOfLibraries = {"platform", "shell"};

// The trailing slash ties a prefix to a whole folder name: "glm/" accepts <glm/vec3.hpp> but not
// <glmextra.h>.
constexpr std::array<std::string_view, 3> kSharedLibraryPrefixes = {"glm/", "nlohmann/",
                                                                    "cxxabi.h"};

// For each folder, the folders it includes and the first include line that shows it.
using FolderGraph = std::map<std::string, std::map<std::string, std::string>>;

FolderGraph BuildGraph(const std::vector<SourceFile>& files) {
    // Gathered in a first pass over all files, since an include may name a folder whose own files
    // come later in the list.
    std::set<std::string> topFolders;
    for (const SourceFile& file : files) {
        const std::size_t slash = file.path.find('/');
        if (slash != std::string::npos) {
            topFolders.insert(file.path.substr(0, slash));
        }
    }
    FolderGraph graph;
    for (const SourceFile& file : files) {
        const std::string from = FolderOf(file.path);
        for (const Include& include : file.includes) {
            const std::string to = FolderOf(include.path);
            const std::string top = include.path.substr(0, include.path.find('/'));
            // Drops what is not a step between two folders of the tree: angled includes, files or
            // headers at the root, includes within one folder, and paths whose top folder holds no
            // listed file.
            if (include.angled || from.empty() || to.empty() || to == from ||
                topFolders.count(top) == 0) {
                continue;
            }
            // try_emplace keeps the first line found for a pair of folders, so later includes of
            // the same pair do not replace the evidence. Folders without outgoing edges get no
            // entry of their own.
            graph[from].try_emplace(
                to, file.path + ":" + std::to_string(include.line) + " includes " + include.path);
        }
    }
    return graph;
}

// The shortest chain of folders from `start` back to itself, or empty when there is none.
std::vector<std::string> ShortestRing(const FolderGraph& graph, const std::string& start) {
    // Holds the folder each one was first reached from, and doubles as the visited set of this
    // breadth-first search.
    std::map<std::string, std::string> cameFrom;
    std::deque<std::string> queue{start};
    while (!queue.empty()) {
        const std::string folder = queue.front();
        queue.pop_front();
        const auto edges = graph.find(folder);
        // A folder that includes no other has no entry in the graph, so it is a dead end and not
        // an error.
        if (edges == graph.end()) {
            continue;
        }
        for (const auto& [next, where] : edges->second) {
            // The search spreads one step at a time, so the first edge back to the start closes a
            // ring of the fewest steps.
            if (next == start) {
                std::vector<std::string> ring{start};
                for (std::string at = folder; at != start; at = cameFrom[at]) {
                    // The walk goes backwards, and inserting at index 1 puts the names in forward
                    // order. For a -> b -> c -> a it starts at c: [a], [a, c], [a, b, c], and the
                    // start is then added at the end.
                    ring.insert(ring.begin() + 1, at);
                }
                ring.push_back(start);
                return ring;
            }
            // Only the first visit is queued. Without that test, a ring that does not pass through
            // the start would keep the loop running forever.
            if (cameFrom.try_emplace(next, folder).second) {
                queue.push_back(next);
            }
        }
    }
    return {};
}

// Expects a ring whose every step is an edge of the graph, as ShortestRing returns it; at() throws
// for any other.
std::string DescribeRing(const FolderGraph& graph, const std::vector<std::string>& ring) {
    std::string chain;
    std::string evidence;
    for (std::size_t i = 0; i < ring.size(); ++i) {
        chain += (i == 0 ? "" : " -> ") + ring[i];
        // The last name repeats the first, so a ring of three names has two steps and two pieces
        // of evidence.
        if (i + 1 < ring.size()) {
            evidence += (i == 0 ? "" : "; ") + graph.at(ring[i]).at(ring[i + 1]);
        }
    }
    return "folder cycle: " + chain + " (" + evidence + ")";
}

// One ring per group of folders that reach each other; a folder already shown in a ring is not
// the start of another, so each group is reported once.
std::vector<std::string> FindCycles(const FolderGraph& graph) {
    std::vector<std::string> problems;
    std::set<std::string> shown;
    // The map is sorted by name, so the starting folders, and with them the messages, come in the
    // same order on every run.
    for (const auto& [folder, edges] : graph) {
        if (shown.count(folder) != 0) {
            continue;
        }
        const std::vector<std::string> ring = ShortestRing(graph, folder);
        if (!ring.empty()) {
            shown.insert(ring.begin(), ring.end());
            problems.push_back(DescribeRing(graph, ring));
        }
    }
    return problems;
}

// The position of a platform folder in kPlatformLayers, or nullopt for other folders.
std::optional<std::size_t> LayerRank(std::string_view folder) {
    constexpr std::string_view kPrefix = "platform/";
    if (!folder.starts_with(kPrefix)) {
        return std::nullopt;
    }
    // Compares the whole remainder after the prefix: "platform/core" gives 0 and "platform/ui"
    // gives 7. Files lying directly in platform/ have the folder "platform" and get no rank.
    const auto it =
        std::find(kPlatformLayers.begin(), kPlatformLayers.end(), folder.substr(kPrefix.size()));
    if (it == kPlatformLayers.end()) {
        return std::nullopt;
    }
    return static_cast<std::size_t>(it - kPlatformLayers.begin());
}

std::vector<std::string> FindLayerInversions(const FolderGraph& graph) {
    std::vector<std::string> problems;
    for (const auto& [from, edges] : graph) {
        const auto fromRank = LayerRank(from);
        for (const auto& [to, where] : edges) {
            const auto toRank = LayerRank(to);
            // Both ends must be ranked layers, so edges to or from other folders are passed over
            // here. platform/core including platform/ui is reported, as 7 > 0, while the reverse
            // is not.
            if (fromRank && toRank && *toRank > *fromRank) {
                problems.push_back("layer order: " + from + " includes " + to +
                                   ", a layer above it (" + where + ")");
            }
        }
    }
    return problems;
}

// Reports each offending include line separately, unlike the graph checks, which show one line per
// pair of folders.
std::vector<std::string> FindLibraryHeaders(const std::vector<SourceFile>& files) {
    std::vector<std::string> problems;
    for (const SourceFile& file : files) {
        if (!IsGameFolder(FolderOf(file.path))) {
            continue;
        }
        for (const Include& include : file.includes) {
            // Quoted includes are not judged here, even when they name a library.
            if (include.angled && !IsAllowedInGameFolder(include.path)) {
                problems.push_back(file.path + ":" + std::to_string(include.line) +
                                   ": library header <" + include.path +
                                   "> in a game folder; reach it through platform/");
            }
        }
    }
    return problems;
}

}  // namespace

std::string FolderOf(std::string_view path) {
    const std::size_t slash = path.find('/');
    if (slash == std::string_view::npos) {
        return "";
    }
    const std::string_view top = path.substr(0, slash);
    const std::size_t second = path.find('/', slash + 1);
    const bool holdsLibraries = std::find(kFoldersOfLibraries.begin(), kFoldersOfLibraries.end(),
                                          top) != kFoldersOfLibraries.end();
    // For "platform/core/log.h" the second slash is at 13, which gives "platform/core".
    // "shell/app.h" has no second slash and stays "shell", and "watersort/a/b.h" stays "watersort"
    // because that folder is not split.
    if (holdsLibraries && second != std::string_view::npos) {
        return std::string(path.substr(0, second));
    }
    return std::string(top);
}

bool IsGameFolder(std::string_view folder) {
    // Without a slash, find gives npos and substr keeps the whole name, so "watersort" and
    // "shell/progress" both work.
    const std::string_view top = folder.substr(0, folder.find('/'));
    return std::find(kGameFolders.begin(), kGameFolders.end(), top) != kGameFolders.end();
}

bool IsAllowedInGameFolder(std::string_view header) {
    // Standard C++ headers have neither a folder nor an extension: <vector>, <cstdint>.
    if (header.find('/') == std::string_view::npos && header.find('.') == std::string_view::npos) {
        return true;
    }
    // What gets this far has a folder or an extension, so <math.h> and <sys/wait.h> are refused
    // unless a prefix matches.
    return std::any_of(kSharedLibraryPrefixes.begin(), kSharedLibraryPrefixes.end(),
                       [header](std::string_view prefix) { return header.starts_with(prefix); });
}

// Problems come out grouped: rings, then layer inversions, then library headers. An upward include
// that also closes a ring appears in both of the first two groups.
std::vector<std::string> CheckIncludes(const std::vector<SourceFile>& files) {
    const FolderGraph graph = BuildGraph(files);
    std::vector<std::string> problems = FindCycles(graph);
    const std::vector<std::string> inversions = FindLayerInversions(graph);
    problems.insert(problems.end(), inversions.begin(), inversions.end());
    const std::vector<std::string> headers = FindLibraryHeaders(files);
    problems.insert(problems.end(), headers.begin(), headers.end());
    return problems;
}

}  // namespace include_check
