/*
 * Drives tile hover and taps from the pointer once per frame. OnUpdate reads the pointer, TileAt
 * finds the tile under it, CanReact decides whether that tile may show hover, and SetHovered moves
 * the highlight so that one tile at a time holds it. The state kept between frames is `hovered_`.
 * CanReact gates the hover alone: a release hands its tile straight to SetTouchItemTile.
 */
#include "tilematch/tile_touch_input.h"

#include "platform/input/input.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/physics_2d.h"
#include "platform/render/camera.h"
#include "platform/scene/engine.h"
#include "platform/ui/ui_system.h"
#include "tilematch/config.h"
#include "tilematch/game_level_manager.h"
#include "tilematch/item_tile.h"
#include "tilematch/tile_template.h"

namespace tilematch {

ItemTile* TileTouchInput::TileAt(glm::vec2 screen) {
    platform::Engine& engine = platform::Engine::Current();
    if (auto* ui = engine.FindSystem<platform::UiSystem>();
        ui && ui->IsPointerOverControl(screen)) {
        return nullptr;
    }
    const platform::Camera* camera = platform::Camera::main();
    if (!camera) {
        return nullptr;
    }
    const glm::vec3 world = camera->ScreenToWorldPoint({screen.x, screen.y, 10.0f});
    // Touch areas of neighbours on different floors may overlap at their rims: the highest wins.
    ItemTile* best = nullptr;
    for (platform::Collider2D* hit :
         platform::Physics2D::OverlapPointAll({world.x, world.y}, 1u << kTileTouchLayer)) {
        ItemTile* tile = hit->object().GetBehaviour<ItemTile>();
        // Only a strictly higher floor replaces the current best, so on a tie the first hit stays:
        // floors 1, 3, 3 give the second hit.
        if (tile && (!best || tile->floorIndex > best->floorIndex)) {
            best = tile;
        }
    }
    return best;
}

bool TileTouchInput::CanReact(const ItemTile& tile) {
    if (Config::gameState != GAME_STATE::PLAYING || tile.itemTileState != ITEMTILE_STATE::FLOOR ||
        Config::isShowTut2 || Config::isShowTut3 || Config::isShowTut4) {
        return false;
    }
    // With no board there is no tutorial limit; while tutorial 1 runs, just the tiles flagged for
    // it may hover.
    const GameLevelManager* board = GameLevelManager::instance;
    return !board || !board->IsTutorial1Running() || tile.isTileTutorial;
}

void TileTouchInput::SetHovered(ItemTile* tile) {
    ItemTile* old = hovered_.get();
    if (old == tile) {
        return;
    }
    // A tile that has already left the floor gets no SetHover(false), but the reference to it is
    // still replaced.
    if (old && old->itemTileState == ITEMTILE_STATE::FLOOR) {
        old->SetHover(false);
    }
    hovered_ = tile;
    if (tile) {
        tile->SetHover(true);
    }
}

void TileTouchInput::OnUpdate() {
    const glm::vec2 pointer = platform::Input::pointerPosition();
    if (platform::Input::GetPointerUp()) {
        ItemTile* tile = TileAt(pointer);
        // Hover ends before the tap is sent: if the tap took the tile off the floor first,
        // SetHovered would skip its SetHover(false).
        SetHovered(nullptr);
        if (tile) {
            tile->SetTouchItemTile();
        }
        return;
    }
    if (!platform::Input::GetPointer()) {
        SetHovered(nullptr);
        return;
    }
    ItemTile* tile = TileAt(pointer);
    SetHovered(tile && CanReact(*tile) ? tile : nullptr);
}

}  // namespace tilematch
