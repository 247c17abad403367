#pragma once

#include <filesystem>
#include <vector>

#include "tools/include_check/include_rules.h"

namespace include_check {

// Every C++ source and header under root with its includes, paths relative to root. Hidden
// folders and build folders (names starting with "build") are skipped.
[[nodiscard]] std::vector<SourceFile> ReadSourceTree(const std::filesystem::path& root);

}  // namespace include_check
