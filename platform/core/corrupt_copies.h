#pragma once

#include <cstddef>
#include <filesystem>

namespace platform {

// How many moved-aside copies of a damaged file are kept: enough to compare a recent few.
inline constexpr std::size_t kKeptCorruptCopies = 3;

// A free name for keeping a damaged `file`: "<file>.corrupt-<UTC time>" such as
// "prefs.sqlite.corrupt-20261224T195512.345Z", with "-2", "-3"... when that one is taken, so an
// earlier copy is never overwritten.
[[nodiscard]] std::filesystem::path NextCorruptCopyPath(const std::filesystem::path& file);

// Removes all but the newest `keep` copies of `file` (each with its "-wal" companion), oldest
// first; a copy from before time stamps ("<file>.corrupt") counts as the oldest.
void PruneCorruptCopies(const std::filesystem::path& file, std::size_t keep = kKeptCorruptCopies);

}  // namespace platform
