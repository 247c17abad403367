#pragma once

#include <string>

#include <SDL_ttf.h>

namespace platform {

// The two faces all text is drawn with (DejaVu Sans regular and bold), opened on first use at
// each pixel size and kept for the process. A missing font file logs one error line naming the
// file and the package that provides it; text then measures and draws as nothing.
class Fonts {
  public:
    static constexpr const char* kRegularFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    static constexpr const char* kBoldFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

    // The face at pixelSize (clamped to 1..512), or nullptr when it cannot be opened.
    [[nodiscard]] static TTF_Font* Get(int pixelSize, bool bold);

    // Other font files (tests use a missing one to check the failure path). Closes open faces.
    static void SetFilesForTesting(std::string regularFile, std::string boldFile);
    // Back to the DejaVu files, with every face closed and the missing-file warning re-armed.
    static void ResetForTesting();
};

}  // namespace platform
