#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Whole-file helpers taking full paths. Failures are logged as errors, never thrown.

[[nodiscard]] bool FileExists(const std::filesystem::path& path);

// The whole file; nullopt (and an error logged) when it is missing, cannot be read, or is
// larger than `maxBytes` (then nothing of it is read).
[[nodiscard]] std::optional<std::string> ReadTextFile(
    const std::filesystem::path& path,
    std::uintmax_t maxBytes = std::numeric_limits<std::uintmax_t>::max());

// Replaces the file so that, even if the process or machine dies midway, it holds either the
// old content or the new one: a temporary file in the same folder is written in full, flushed to
// disk, renamed over the old one, and the folder is flushed. On any failure the temporary file
// is removed, the old file is untouched, an error is logged and false is returned. Should only
// the final folder flush fail, the new content is already in place but false is still returned,
// as it may not survive a power loss. A folder that may not be written (no rights, read-only file
// system) is logged once per file until a write of that file works again.
bool WriteTextFileAtomic(const std::filesystem::path& path, std::string_view content);

// Removes the temporary files that WriteTextFileAtomic leaves in `folder` when a process dies
// midway ("<name>.tmp-<pid>-<n>"), but only those of processes that are gone: another live
// process's, and this one's while it writes, are left alone. Answers how many were removed.
std::size_t RemoveStaleTemporaryFiles(const std::filesystem::path& folder);

// True when a file was there and is now removed; false when there was none, or on an error
// (logged).
bool DeleteFile(const std::filesystem::path& path);

// Test seam: while set, WriteTextFileAtomic asks the hook at every step of writing the
// temporary file (before each chunk and once after the last, with the number of bytes written
// so far) and fails right there when it returns true. Pass an empty function to clear it.
void SetAtomicWriteFaultForTesting(std::function<bool(std::size_t bytesWritten)> fault);

// Largest piece handed to one write() call by WriteTextFileAtomic.
inline constexpr std::size_t kAtomicWriteChunkBytes = 4096;

}  // namespace platform
