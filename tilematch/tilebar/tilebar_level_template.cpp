/*
 * Builds the object trees of a level and of its tiles, and wires them to the behaviours that run
 * them. BuildLevelTemplate makes the board with its floors and placeholders, then gives the
 * LevelController the floors, one tile factory per kind entry, the amounts, the bar and the undo
 * button. The tiles to deal are not made at that point: a factory calls BuildTileTemplate when it
 * is invoked.
 */
#include "tilematch/tilebar/tilebar_level_template.h"

#include <string>

#include "platform/render/render_system.h"
#include "platform/ui/button.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_kit.h"
#include "tilematch/screens/tile_match_style.h"
#include "tilematch/tilebar/floor.h"
#include "tilematch/tilebar/level_controller.h"
#include "tilematch/tilebar/tile.h"
#include "tilematch/tilebar/tile_pictures.h"

namespace tilematch::tilebar {

using platform::Color;
using platform::SceneObject;

namespace {

// Equals kTileUnits in tile_pictures.cpp, from which the pictures get their pixel size; change
// both together or the faces are no longer copied unscaled.
constexpr glm::vec2 kTileSize{140.0f, 148.0f};

SceneObject* BuildBar(platform::Engine& engine, SceneObject* root) {
    SceneObject* bar =
        platform::MakeUiNode(engine, "Bar", root, {0.5f, 0.5f}, {1080, 190}, {0, kBarY});
    SceneObject* back =
        platform::MakeUiNode(engine, "BarBack", bar, {0.5f, 0.5f}, {1060, 190}, {0, 0});
    platform::UiImage* tray =
        platform::AddImage(back, Color::Hex(0x7a4a2a), platform::UiShape::RoundedRect, 40.0f);
    // The tray and the places on it are decoration and must not take taps.
    tray->raycastTarget = false;
    for (int i = 0; i < kBarPlaces; ++i) {
        SceneObject* place = platform::MakeUiNode(engine, "Place" + std::to_string(i), back,
                                                  {0.5f, 0.5f}, kTileSize, {BarPlaceX(i), 0});
        platform::AddImage(place, Color::Hex(0x5b341c), platform::UiShape::RoundedRect, 26.0f)
            ->raycastTarget = false;
    }
    return bar;
}

}  // namespace

SceneObject* BuildTileTemplate(platform::Engine& engine, SceneObject* parent, int kind) {
    SceneObject* tile = platform::MakeUiNode(engine, "Tile" + std::to_string(kind), parent,
                                             {0.5f, 0.5f}, kTileSize);
    auto* render = engine.FindSystem<platform::RenderSystem>();
    platform::UiImage* face = platform::AddImage(tile, Color::White());
    face->shape = platform::UiShape::Picture;
    // Without a render system both picture ids are -1, and the tile is still built with its button
    // and shadow.
    face->pictureId = render ? TileFacePictureId(*render, kind) : -1;
    auto* behaviour = tile->AddBehaviour<Tile>();
    behaviour->tileType = kind;
    behaviour->button = tile->AddBehaviour<platform::Button>();
    SceneObject* shadow = platform::MakeFillNode(engine, "Shadow", tile);
    auto* look = shadow->AddBehaviour<TileShadowLook>();
    look->face = face;
    // Copies the id already set on the face, so the face's picture must be chosen before this;
    // TileShadowLook puts it back when the shadow is hidden.
    look->facePicture = face->pictureId;
    look->shadedPicture = render ? TileShadedPictureId(*render, kind) : -1;
    behaviour->shadow = shadow;
    tile->AddBehaviour<ScaleTransision>();
    return tile;
}

SceneObject* BuildLevelTemplate(platform::Engine& engine, SceneObject* parent,
                                const BarLevel& level) {
    SceneObject* root = platform::MakeFillNode(engine, "Level", parent);
    SceneObject* board =
        platform::MakeUiNode(engine, "Board", root, {0.5f, 0.5f}, {1080, 1000}, {0, kBoardY});
    auto* controller = board->AddBehaviour<LevelController>();
    for (size_t f = 0; f < level.floors.size(); ++f) {
        SceneObject* floor = platform::MakeUiNode(engine, "Floor" + std::to_string(f), board,
                                                  {0.5f, 0.5f}, {1080, 1000});
        floor->AddBehaviour<Floor>();
        // A placeholder is a bare Tile of the same size as a real one; with no button it marks a
        // position and cannot be tapped.
        for (const glm::vec2 at : level.floors[f].placeholders) {
            platform::MakeUiNode(engine, "Placeholder", floor, {0.5f, 0.5f}, kTileSize, at)
                ->AddBehaviour<Tile>();
        }
        controller->floors.push_back(floor);
    }
    for (const int kind : level.TypeOfLevel) {
        // The factory captures the kind by value because it outlives this loop. Its index matches
        // the entry of TileAmount, so neither list may be reordered or filtered alone.
        controller->TypeOfLevel.push_back(
            [kind](platform::Engine& e, SceneObject* p) { return BuildTileTemplate(e, p, kind); });
    }
    controller->TileAmount = level.TileAmount;
    controller->bar = BuildBar(engine, root);
    controller->undoBtn = platform::MakeButton(
        engine, "BtnUndo", root, {0.5f, 0.5f}, {300, 120}, {0, -790}, "Undo", "",
        tm_colors::kOrange, [] {}, TileMatchUiStyle());
    return root;
}

}  // namespace tilematch::tilebar
