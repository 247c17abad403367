#include "platform/core/resources.h"

#include <cstdlib>
#include <string>
#include <utility>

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
    if (const char* fromEnvironment = std::getenv("COMPENDIUM_DATA_DIR");
        fromEnvironment != nullptr && *fromEnvironment != '\0') {
        return fromEnvironment;
    }
    return COMPENDIUM_SOURCE_DATA_DIR;
}

void Resources::SetRoot(std::filesystem::path root) {
    ChosenRoot() = std::move(root);
}

void Resources::ResetRootForTesting() {
    ChosenRoot().reset();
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
