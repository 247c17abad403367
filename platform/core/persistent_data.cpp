/*
 * Settles on one folder for persistent data and remembers it in a function-local optional. The
 * first Folder() call picks the default from the environment and prepares it on disk; later calls
 * return the stored path. PathOf goes through Folder(), so merely asking for a path can create the
 * folder.
 */
#include "platform/core/persistent_data.h"

#include <cstdlib>
#include <optional>
#include <system_error>
#include <utility>

#include "platform/core/log.h"
#include "platform/core/text_file.h"

namespace platform {
namespace {

constexpr std::string_view kAppFolderName = "compendium";

std::optional<std::filesystem::path>& ChosenFolder() {
    static std::optional<std::filesystem::path> folder;
    return folder;
}

// An empty path stands for unset, empty or relative alike; a relative value would change meaning
// with the working folder.
std::filesystem::path AbsoluteFromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr || *value == '\0') {
        return {};
    }
    std::filesystem::path path(value);
    return path.is_absolute() ? path : std::filesystem::path();
}

std::filesystem::path DefaultFolder() {
    if (auto dataHome = AbsoluteFromEnvironment("XDG_DATA_HOME"); !dataHome.empty()) {
        return dataHome / kAppFolderName;
    }
    if (auto home = AbsoluteFromEnvironment("HOME"); !home.empty()) {
        return home / ".local" / "share" / kAppFolderName;
    }
    std::error_code error;
    // If the working folder cannot be read, current_path gives an empty path and the fallback
    // becomes the relative "compendium-data".
    std::filesystem::path fallback = std::filesystem::current_path(error) / "compendium-data";
    LogWarning("neither XDG_DATA_HOME nor HOME is set; keeping persistent data in " +
               fallback.string());
    return fallback;
}

// Creates the folder, and clears out what saves cut short by a killed process left behind.
void PrepareFolder(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    // An existing folder is no error, though create_directories returns false for it, so the error
    // code is tested instead.
    if (error) {
        LogError("cannot create persistent-data folder " + folder.string() + ": " +
                 error.message());
        return;
    }
    if (const std::size_t removed = RemoveStaleTemporaryFiles(folder); removed > 0) {
        LogInfo("removed " + std::to_string(removed) +
                " temporary files of interrupted saves from " + folder.string());
    }
}

}  // namespace

std::filesystem::path PersistentData::Folder() {
    auto& folder = ChosenFolder();
    if (!folder) {
        folder = DefaultFolder();
        // Runs once per choice: the folder is already stored, so a failed creation is logged but
        // not retried by later calls.
        PrepareFolder(*folder);
    }
    return *folder;
}

void PersistentData::SetFolder(std::filesystem::path folder) {
    // Must come before the move, which leaves the parameter's value unspecified.
    PrepareFolder(folder);
    ChosenFolder() = std::move(folder);
}

void PersistentData::ResetFolderForTesting() {
    ChosenFolder().reset();
}

std::filesystem::path PersistentData::PathOf(std::string_view fileName) {
    // An absolute fileName would replace the folder instead of being appended to it.
    return Folder() / fileName;
}

}  // namespace platform
