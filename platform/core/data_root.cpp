/*
 * Resolves the data folder by trying the installed layout near the executable, then the
 * environment's folder, then the source tree; the executable's own path comes from /proc.
 */
#include "platform/core/data_root.h"

#include <system_error>

namespace platform {
namespace {

bool IsFolder(const std::filesystem::path& path) {
    std::error_code ignored;
    return !path.empty() && std::filesystem::is_directory(path, ignored);
}

}  // namespace

std::filesystem::path InstalledDataRoot(const std::filesystem::path& executable) {
    if (executable.empty()) {
        return {};
    }
    // Normalised as text, without touching the disk: /opt/app/bin/tool gives
    // /opt/app/share/compendium.
    return (executable.parent_path() / kInstalledDataFromProgram).lexically_normal();
}

std::optional<std::filesystem::path> FindDataRoot(const DataRootSearch& search) {
    if (const auto installed = InstalledDataRoot(search.executable); IsFolder(installed)) {
        return installed;
    }
    // Returned without checking that it exists, so a wrong folder here still keeps the source tree
    // from being tried.
    if (search.environment && !search.environment->empty()) {
        return search.environment;
    }
    if (IsFolder(search.sourceTree)) {
        return search.sourceTree;
    }
    return std::nullopt;
}

std::filesystem::path RunningExecutable() {
    std::error_code error;
    auto path = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path() : path;
}

}  // namespace platform
