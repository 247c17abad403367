#pragma once

#include <string>

#include "platform/core/color.h"

namespace platform {
class Engine;
class SceneObject;
class UiImage;
}  // namespace platform

// The shell's look, shared by its screens: palette, backdrop, title, progress bar.
namespace shell_art {

inline constexpr platform::Color kSkyTop = platform::Color::Hex(0x2b5876);
inline constexpr platform::Color kSkyBottom = platform::Color::Hex(0x4e4376);
inline constexpr platform::Color kAccent = platform::Color::Hex(0xffc857);
inline constexpr platform::Color kInk = platform::Color::Hex(0x1d2433);

// A full-screen vertical gradient that blocks taps to anything below it.
platform::UiImage* AddBackdrop(platform::Engine& engine, platform::SceneObject* canvas,
                               platform::Color top = kSkyTop, platform::Color bottom = kSkyBottom);
// The app's title block: name and a subtitle line.
void AddTitle(platform::Engine& engine, platform::SceneObject* canvas, const std::string& title,
              const std::string& subtitle, float heightFraction = 0.78f);
// A rounded track with a horizontal fill from the left; answers the fill image.
platform::UiImage* AddProgressBar(platform::Engine& engine, platform::SceneObject* canvas,
                                  float heightFraction);

}  // namespace shell_art
