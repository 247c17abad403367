/*
 * Builds a small level scene with a Win and a Lose button that set the game state and open the
 * matching level-end screen. The level is chosen once, when the scene is built, and both buttons
 * use that copy.
 */
#include "tilematch/menu/play_stand_in.h"

#include <memory>
#include <string>

#include "platform/scene/engine.h"
#include "platform/ui/button.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_kit.h"
#include "platform/ui/ui_text.h"
#include "tilematch/config.h"
#include "tilematch/notification_popup.h"
#include "tilematch/screens/level_end_screens.h"
#include "tilematch/screens/tile_match_style.h"

namespace tilematch {

void BuildPlayStandIn(platform::Engine& engine) {
    // The settings have to be loaded before the level is read from them on the next line.
    Config::EnsureLoaded();
    const int level = Config::isSelectLevel ? Config::currSelectLevel : Config::currLevel;
    platform::SceneObject* canvas = platform::MakeCanvas(engine, "Canvas", 0, TileMatchUiStyle());
    platform::UiImage* back =
        platform::AddImage(platform::MakeFillNode(engine, "Backdrop", canvas), tm_colors::kBackTop);
    back->gradientBottom = tm_colors::kBackBottom;
    platform::MakeLabel(engine, "LevelText", canvas, {0.5f, 0.7f}, {800, 120}, {0, 0},
                        "Level " + std::to_string(level), 90, platform::Color::White());
    // The buttons first: the screens built after them draw and take taps above them.
    auto screens = std::make_shared<LevelEndScreens>();
    // Both handlers share ownership of the screens struct, which is still empty at this point. It
    // is filled further down, before this function returns.
    platform::MakeButton(
        engine, "BtnStandInWin", canvas, {0.5f, 0.45f}, {500, 150}, {0, 0}, "Win", "star",
        tm_colors::kGreen,
        [screens, level] {
            Config::gameState = GAME_STATE::WIN;
            screens->win->ShowWinPopup(level, 3);
            // Winning level 7 passes 8. The selected level is then copied from currLevel, so it
            // follows whatever SetCurrLevel stored.
            Config::SetCurrLevel(level + 1);
            Config::currSelectLevel = Config::currLevel;
        },
        TileMatchUiStyle());
    platform::MakeButton(
        engine, "BtnStandInLose", canvas, {0.5f, 0.35f}, {500, 150}, {0, 0}, "Lose", "cross",
        tm_colors::kRed,
        [screens, level] {
            Config::gameState = GAME_STATE::LOSE;
            screens->lose->ShowLosePopup(level, false);
        },
        TileMatchUiStyle());
    *screens = BuildLevelEndScreens(engine, canvas);
    // A revive takes back the LOSE state set by the Lose button.
    screens->lose->onRevive = [] { Config::gameState = GAME_STATE::PLAYING; };
    AddNotificationLayer(engine, canvas);
}

}  // namespace tilematch
