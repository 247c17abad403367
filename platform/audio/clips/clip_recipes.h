#pragma once

#include <span>
#include <string_view>

#include "platform/audio/audio_clip.h"

namespace platform::clips {

// How one named clip of the built-in library is synthesized.
struct ClipRecipe {
    std::string_view name;
    AudioClip (*make)();
};

// Every built-in clip, in a fixed order: the slowest to make first, so that a preload working
// down the list on several threads finishes soonest.
[[nodiscard]] std::span<const ClipRecipe> AllRecipes();

// Interface and feedback sounds.
[[nodiscard]] AudioClip MakeClick();
[[nodiscard]] AudioClip MakePop();
[[nodiscard]] AudioClip MakeTap();
[[nodiscard]] AudioClip MakeWhoosh();
[[nodiscard]] AudioClip MakeCoin();
[[nodiscard]] AudioClip MakeUnlock();
[[nodiscard]] AudioClip MakeError();
[[nodiscard]] AudioClip MakeMatch();
// Short tunes for the end of a level.
[[nodiscard]] AudioClip MakeWin();
[[nodiscard]] AudioClip MakeLose();
// Cars.
[[nodiscard]] AudioClip MakeHorn();
[[nodiscard]] AudioClip MakeEngine();  // loopable
[[nodiscard]] AudioClip MakeSkid();
[[nodiscard]] AudioClip MakeCrash();
// Liquid.
[[nodiscard]] AudioClip MakePour();
// Background music, loopable.
[[nodiscard]] AudioClip MakeMenuMusic();
[[nodiscard]] AudioClip MakeGameMusic();

}  // namespace platform::clips
