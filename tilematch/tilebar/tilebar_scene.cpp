/*
 * Builds the variant's scene: camera, pointer and canvas first, then the manager with its labels,
 * the menu button and the hidden win screen. MakeBackdrop returns the canvas under which the rest
 * hangs. The manager is given its starting level from the stored preference, and pointers to the
 * label, message and win screen. The button actions are lambdas that keep a pointer or reference
 * to what they call.
 */
#include "tilematch/tilebar/tilebar_scene.h"

#include <string>

#include "platform/core/key_value_store.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/render/camera.h"
#include "platform/scene/engine.h"
#include "platform/ui/animated_view.h"
#include "platform/ui/button.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_kit.h"
#include "platform/ui/ui_text.h"
#include "tilematch/config.h"
#include "tilematch/screens/tile_match_style.h"
#include "tilematch/tilebar/game_manager_tavrel.h"
#include "view/mouse_custom.h"
#include "view/view_effects.h"

namespace tilematch::tilebar {

using platform::Color;
using platform::Engine;
using platform::SceneObject;

namespace {

SceneObject* MakeBackdrop(Engine& engine) {
    SceneObject* camera = engine.CreateObject("Main Camera");
    camera->setTag(std::string(platform::Camera::kMainTag));
    camera->setPosition({0.0f, 0.0f, -10.0f});
    camera->AddBehaviour<platform::Camera>()->backgroundColor = tm_colors::kBackBottom;
    AddPointerSprite(engine, 0.4f);  // about 38 pixels tall on the reference screen
    SceneObject* canvas = platform::MakeCanvas(engine, "Canvas", 0, TileMatchUiStyle());
    platform::UiImage* back = platform::AddImage(platform::MakeFillNode(engine, "Backdrop", canvas),
                                                 Color::Hex(0xf2b36b));
    back->gradientBottom = Color::Hex(0xc46a3a);
    // The backdrop fills the canvas, so as a raycast target it could take taps meant for nothing
    // in particular.
    back->raycastTarget = false;
    return canvas;
}

SceneObject* BuildWinPopUp(Engine& engine, SceneObject* canvas) {
    SceneObject* card = platform::MakeModal(engine, "WinPopUp", canvas, {760, 560}, "Level clear!",
                                            Color::Hex(0xb8732f), TileMatchUiStyle());
    SceneObject* root = card;
    // MakeModal returns the card, but the win screen must be shown and hidden as a whole, so this
    // climbs to the ancestor directly under the canvas. The card has to lie below the canvas, or
    // the climb would run past the top.
    while (root->parent() != canvas) {
        root = root->parent();
    }
    auto* win = root->AddBehaviour<WinPopUp>();
    auto* view = root->GetBehaviour<platform::AnimatedView>();
    AddBackLight(engine, root, {0.5f, 0.5f}, {0, 0}, 1150, tm_colors::kGold.WithAlpha(0.7f), view);
    // The action holds win, which sits on an ancestor of this button.
    platform::Button* next = platform::MakeButton(
        engine, "BtnNext", card, {0.5f, 0.0f}, {440, 150}, {0, 70}, "Next", "", tm_colors::kGreen,
        [win] { win->Next(); }, TileMatchUiStyle());
    AddBreathing(next->object(), view);
    root->SetActive(false);
    return root;
}

// The level number an author would set on the manager: the remembered one, so that a player
// comes back to the level reached. One past the last (the last level won, the win screen left
// unanswered) is drawn below it as the win screen's button would.
int RememberedLevel(int maxLevel) {
    const int stored = platform::Prefs::GetInt(kCurrentLevelKey, 1);
    // Tested before the range check, which would otherwise log a finished game as a bad value and
    // restart it at 1. With maxLevel 20, a stored 21 gives a random level, 20 is kept, and 0 or 22
    // gives 1 with a warning. The drawn level is not stored here.
    if (stored == maxLevel + 1) {
        return platform::Random::Range(1, maxLevel);
    }
    if (stored < 1 || stored > maxLevel) {
        platform::LogWarning("TileBar: stored level " + std::to_string(stored) +
                             " is out of range; level 1");
        return 1;
    }
    return stored;
}

}  // namespace

void BuildTileBarScene(Engine& engine) {
    SceneObject* canvas = MakeBackdrop(engine);
    engine.Construct([&] {
        SceneObject* root = platform::MakeFillNode(engine, "GameManager_Tavrel", canvas);
        auto* manager = root->AddBehaviour<GameManager_Tavrel>();
        // maxLevel is read from the manager itself, so the behaviour has to be added first.
        manager->currentLevel = RememberedLevel(manager->maxLevel);
        manager->levelLabel =
            platform::MakeLabel(engine, "LevelText", root, {0.5f, 1.0f}, {600, 110}, {0, -110},
                                "Level", 76, Color::White());
        manager->message = platform::MakeLabel(engine, "Message", root, {0.5f, 0.5f}, {960, 200},
                                               {0, 150}, "", 56, Color::White());
        manager->message->object().SetActive(false);
        // The action keeps a reference to the engine, which must therefore outlive the button.
        platform::MakeButton(
            engine, "BtnBack", root, {0.0f, 1.0f}, {220, 110}, {40, -55}, "Menu", "",
            tm_colors::kBlue, [&engine] { engine.LoadScene(kSceneMenu); }, TileMatchUiStyle());
        manager->winPopUp = BuildWinPopUp(engine, canvas);
    });
}

}  // namespace tilematch::tilebar
