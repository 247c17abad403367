/*
 * Pairs each built-in clip name with the function that synthesizes it, and hands the table out as
 * a view; nothing is synthesized until a caller invokes make.
 */
#include "platform/audio/clips/clip_recipes.h"

#include <array>

namespace platform::clips {

std::span<const ClipRecipe> AllRecipes() {
    // Static because the returned span only points at the array, which must outlive the call for
    // holders such as ClipCache.
    static constexpr std::array kRecipes{
        ClipRecipe{"music_menu", &MakeMenuMusic},
        ClipRecipe{"music_game", &MakeGameMusic},
        ClipRecipe{"click", &MakeClick},
        ClipRecipe{"pop", &MakePop},
        ClipRecipe{"tap", &MakeTap},
        ClipRecipe{"pour", &MakePour},
        ClipRecipe{"horn", &MakeHorn},
        ClipRecipe{"engine", &MakeEngine},
        ClipRecipe{"skid", &MakeSkid},
        ClipRecipe{"crash", &MakeCrash},
        ClipRecipe{"whoosh", &MakeWhoosh},
        ClipRecipe{"win", &MakeWin},
        ClipRecipe{"lose", &MakeLose},
        ClipRecipe{"coin", &MakeCoin},
        ClipRecipe{"unlock", &MakeUnlock},
        ClipRecipe{"error", &MakeError},
        ClipRecipe{"match", &MakeMatch},
    };
    return kRecipes;
}

}  // namespace platform::clips
