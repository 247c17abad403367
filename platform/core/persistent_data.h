#pragma once

#include <filesystem>
#include <string_view>

#include "platform/core/text_file.h"

namespace platform {

// The app's folder for data that outlives the process (preferences, saves).
class PersistentData {
  public:
    // $XDG_DATA_HOME/compendium when that is set to an absolute path, else
    // $HOME/.local/share/compendium, unless SetFolder chose another. Created on first use, when
    // the temporary files of saves cut short by a killed process are also removed.
    [[nodiscard]] static std::filesystem::path Folder();
    // Overrides the folder (tests, tools) and prepares it as on first use.
    static void SetFolder(std::filesystem::path folder);
    // Forgets any override; the default is worked out again on next use.
    static void ResetFolderForTesting();

    // Folder() / fileName, where fileName is a plain name relative to the folder.
    [[nodiscard]] static std::filesystem::path PathOf(std::string_view fileName);
};

}  // namespace platform
