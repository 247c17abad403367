#include "platform/core/resources.h"

#include <cstdlib>
#include <string>
#include <utility>

#include "platform/core/data_root.h"
#include "platform/core/log.h"
#include "platform/core/text_file.h"

#ifndef COMPENDIUM_SOURCE_DATA_DIR
#define COMPENDIUM_SOURCE_DATA_DIR "data"
#endif

namespace platform {
namespace {

std::optional<std::filesystem::path>& ChosenRoot() {
    static std::optional<std::filesystem::path> root;
    return root;
}

// Armed until the first time no data folder is found, so the miss is told once, not per file.
bool& MissingRootWarningArmed() {
    static bool armed = true;
    return armed;
}

std::optional<std::filesystem::path> EnvironmentPath(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr || *value == '\0') {
        return std::nullopt;
    }
    return std::filesystem::path(value);
}

// $COMPENDIUM_NO_SOURCE_DATA leaves the compiled-in source tree out, so a check of an installed
// copy cannot pass by reading the tree it was built from.
DataRootSearch CurrentSearch() {
    static const std::filesystem::path executable = RunningExecutable();
    DataRootSearch search{executable, EnvironmentPath("COMPENDIUM_DATA_DIR"), {}};
    if (!EnvironmentPath("COMPENDIUM_NO_SOURCE_DATA")) {
        search.sourceTree = COMPENDIUM_SOURCE_DATA_DIR;
    }
    return search;
}

// Nothing usable: the installed place, where the data should have been, so every later miss
// names a real expectation; the source tree's path when even the program is unknown, never an
// empty root that would read from the working folder.
std::filesystem::path MissingRoot(const DataRootSearch& search) {
    std::filesystem::path expected = InstalledDataRoot(search.executable);
    if (expected.empty()) {
        expected = COMPENDIUM_SOURCE_DATA_DIR;
    }
    if (std::exchange(MissingRootWarningArmed(), false)) {
        LogWarning("no data folder found: not at " + expected.string() +
                   ", $COMPENDIUM_DATA_DIR unset" +
                   (search.sourceTree.empty() ? std::string(", source tree left out")
                                              : ", no " + search.sourceTree.string()));
    }
    return expected;
}

// Only paths that stay inside the root are accepted.
bool IsAcceptable(std::string_view resourcePath) {
    const std::filesystem::path path(resourcePath);
    bool acceptable = !resourcePath.empty() && !path.has_root_path();
    for (const auto& part : path) {
        if (part == "..") {
            acceptable = false;
        }
    }
    if (!acceptable) {
        LogError("rejected resource path \"" + std::string(resourcePath) +
                 "\": it must be relative and stay inside the data folder");
    }
    return acceptable;
}

// The first existing candidate file for an acceptable path.
std::optional<std::filesystem::path> Locate(std::string_view resourcePath) {
    const std::filesystem::path base = Resources::Root() / resourcePath;
    for (std::string_view extension : {".json", ".txt", ""}) {
        std::filesystem::path candidate = base;
        candidate += extension;
        if (FileExists(candidate)) {
            return candidate;
        }
    }
    return std::nullopt;
}

}  // namespace

std::filesystem::path Resources::Root() {
    if (const auto& root = ChosenRoot()) {
        return *root;
    }
    const DataRootSearch search = CurrentSearch();
    if (auto found = FindDataRoot(search)) {
        return *std::move(found);
    }
    return MissingRoot(search);
}

void Resources::SetRoot(std::filesystem::path root) {
    ChosenRoot() = std::move(root);
}

void Resources::ResetRootForTesting() {
    ChosenRoot().reset();
    MissingRootWarningArmed() = true;
}

std::optional<std::string> Resources::LoadText(std::string_view resourcePath,
                                               std::uintmax_t maxBytes) {
    if (!IsAcceptable(resourcePath)) {
        return std::nullopt;
    }
    if (const auto file = Locate(resourcePath)) {
        return ReadTextFile(*file, maxBytes);
    }
    return std::nullopt;
}

bool Resources::Exists(std::string_view resourcePath) {
    return IsAcceptable(resourcePath) && Locate(resourcePath).has_value();
}

}  // namespace platform
