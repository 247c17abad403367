#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tools/include_check/include_reader.h"

namespace include_check {

// A source file of the tree, by its path from the repository root ('/'-separated).
struct SourceFile {
    std::string path;
    std::vector<Include> includes;
};

// The folder a path belongs to in the layer graph: its top folder, except that each platform
// layer and each library inside shell/ is a folder of its own ("platform/core/log.h" ->
// "platform/core", "shell/progress/save_data.h" -> "shell/progress"); "" for a file at the root.
[[nodiscard]] std::string FolderOf(std::string_view path);

// Folders that hold games or the app around them: they reach libraries only through platform/.
[[nodiscard]] bool IsGameFolder(std::string_view folder);

// Headers a game folder may name directly: the C++ standard library and the plain value
// libraries every layer shares (glm, nlohmann::json).
[[nodiscard]] bool IsAllowedInGameFolder(std::string_view header);

// One line per problem: each group of folders that include each other in a ring (with one
// include line per step), each engine layer that includes a layer above it, and each library
// header included from a game folder. Empty when the tree is clean.
[[nodiscard]] std::vector<std::string> CheckIncludes(const std::vector<SourceFile>& files);

}  // namespace include_check
