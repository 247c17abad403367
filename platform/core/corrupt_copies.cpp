/*
 * Names the copies kept of a damaged file and removes the oldest ones. NextCorruptCopyPath builds
 * a name from the file name, a UTC stamp and, on a clash, a number; PruneCorruptCopies reads those
 * parts back to sort by age. The two must therefore agree on the name format. Age comes from the
 * name alone, not from file times.
 */
#include "platform/core/corrupt_copies.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <string>
#include <system_error>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/core/log.h"

namespace platform {
namespace {

constexpr std::string_view kWalSuffix = "-wal";

std::string CopyPrefix(const std::filesystem::path& file) {
    return file.filename().string() + ".corrupt";
}

std::string UtcStamp() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    const auto millis =
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() %
        1000;
    std::tm utc{};
    ::gmtime_r(&seconds, &utc);
    char text[64];
    // Zero-padded fields make text order equal time order, which CopyAge depends on; 7 ms is
    // written as .007, not .7.
    std::snprintf(text, sizeof text, "%04d%02d%02dT%02d%02d%02d.%03dZ", utc.tm_year + 1900,
                  utc.tm_mon + 1, utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec,
                  static_cast<int>(millis));
    return text;
}

// Sorts copies by time stamp, then by the "-N" of copies made within one millisecond.
struct CopyAge {
    std::string stamp;
    long sequence = 0;
    std::filesystem::path path;

    bool operator<(const CopyAge& other) const {
        return std::tie(stamp, sequence) < std::tie(other.stamp, other.sequence);
    }
};

CopyAge AgeOf(std::filesystem::path path, std::string_view suffix) {
    // A name without a number counts as 1, since numbering starts at 2. The number is compared as
    // an integer, so "-10" sorts after "-9". A suffix without a 'Z' is used whole as the stamp.
    CopyAge age{std::string(suffix), 1, std::move(path)};
    if (const std::size_t z = suffix.find('Z'); z != std::string_view::npos) {
        age.stamp = std::string(suffix.substr(0, z + 1));
        if (z + 2 < suffix.size() && suffix[z + 1] == '-') {
            age.sequence = std::strtol(std::string(suffix.substr(z + 2)).c_str(), nullptr, 10);
        }
    }
    return age;
}

std::vector<CopyAge> ListCopies(const std::filesystem::path& file) {
    const std::string prefix = CopyPrefix(file);
    std::vector<CopyAge> copies;
    std::error_code error;
    std::filesystem::path folder = file.parent_path();
    // A bare file name has no parent path, so the current folder is searched. If the folder cannot
    // be opened, the list is empty and nothing is pruned.
    for (const auto& entry : std::filesystem::directory_iterator(
             folder.empty() ? std::filesystem::path(".") : folder, error)) {
        const std::string name = entry.path().filename().string();
        const bool isWal =
            name.size() >= kWalSuffix.size() &&
            name.compare(name.size() - kWalSuffix.size(), kWalSuffix.size(), kWalSuffix) == 0;
        // Write-ahead log copies are left out so that they do not use up places in the count to
        // keep; they are removed along with their main copy.
        if (name.rfind(prefix, 0) == 0 && !isWal) {
            copies.push_back(AgeOf(entry.path(), std::string_view(name).substr(prefix.size())));
        }
    }
    return copies;
}

}  // namespace

std::filesystem::path NextCorruptCopyPath(const std::filesystem::path& file) {
    std::filesystem::path base = file;
    base += ".corrupt-" + UtcStamp();
    std::filesystem::path candidate = base;
    std::error_code error;
    // symlink_status does not follow links, so a dangling link also counts as a taken name.
    for (int n = 2; std::filesystem::exists(std::filesystem::symlink_status(candidate, error));
         ++n) {
        candidate = base;
        candidate += "-" + std::to_string(n);
    }
    return candidate;
}

void PruneCorruptCopies(const std::filesystem::path& file, std::size_t keep) {
    std::vector<CopyAge> copies = ListCopies(file);
    if (copies.size() <= keep) {
        return;
    }
    std::sort(copies.begin(), copies.end());
    // With 5 copies and keep = 3, this removes indices 0 and 1, the two oldest.
    for (std::size_t i = 0; i + keep < copies.size(); ++i) {
        std::error_code error;
        std::filesystem::path wal = copies[i].path;
        wal += kWalSuffix;
        std::filesystem::remove(wal, error);
        // remove also returns false when the file is already gone; only a real error is logged,
        // and the loop goes on to the next copy.
        if (!std::filesystem::remove(copies[i].path, error) && error) {
            LogWarning("cannot remove an old copy of a damaged file: " + copies[i].path.string() +
                       ": " + error.message());
        }
    }
}

}  // namespace platform
