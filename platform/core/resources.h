#pragma once

#include <cstdint>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Read-only data files found by resource path, a relative path without extension such as
// "Data0" or "DM_Level/Level12".
class Resources {
  public:
    // The data folder: SetRoot's choice, else the installed data beside the program, else
    // $COMPENDIUM_DATA_DIR, else the source tree's data/ (see FindDataRoot). When none is
    // usable, one warning and the installed place.
    [[nodiscard]] static std::filesystem::path Root();
    static void SetRoot(std::filesystem::path root);
    // Forgets SetRoot's choice and re-arms the missing-folder warning.
    static void ResetRootForTesting();

    // The text of <root>/<path>.json, else <root>/<path>.txt, else <root>/<path>. nullopt when
    // none exists, and also (with an error logged) for an absolute path or one with "..", or a
    // file larger than `maxBytes`.
    [[nodiscard]] static std::optional<std::string> LoadText(
        std::string_view resourcePath,
        std::uintmax_t maxBytes = std::numeric_limits<std::uintmax_t>::max());
    // Whether LoadText would find a file.
    [[nodiscard]] static bool Exists(std::string_view resourcePath);
};

}  // namespace platform
