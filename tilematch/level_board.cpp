/*
 * Creates the objects a level is played on. The level root carries the GameLevelManager, which is
 * given the template's data, the floor objects and the parts of the bar. The bar hangs under the
 * parent beside the level root, so moving the level root leaves the bar in place. No tiles are
 * created here.
 */
#include "tilematch/level_board.h"

#include "platform/render/sprite_renderer.h"
#include "platform/scene/engine.h"
#include "tilematch/game_level_manager.h"
#include "tilematch/item_tile.h"

namespace tilematch {

namespace {

using platform::Color;

// The bar: a wooden tray with seven wells.
void BuildSlotBar(platform::Engine& engine, platform::SceneObject* root, GameLevelManager& board) {
    platform::SceneObject* slotBG = engine.CreateObject("SlotBG", root);
    auto add = [&](glm::vec2 size, glm::vec2 offset, Color top, Color bottom, float radius) {
        auto* sprite = slotBG->AddBehaviour<platform::SpriteRenderer>();
        sprite->size = size;
        sprite->offset = offset;
        sprite->color = top;
        sprite->bottomColor = bottom;
        sprite->cornerRadius = radius;
        sprite->sortingOrder = -10;
        board.slotBGSprites.push_back(sprite);
        return sprite;
    };
    // Seven cells plus 0.25 beyond the outer cell on each side.
    const float width = 7.0f * ItemTile::TILE_SIZE + 0.5f;
    add({width, 1.9f}, {0.05f, -0.5f}, Color(0, 0, 0, 0.25f), Color(0, 0, 0, 0.25f), 0.5f);
    auto* tray =
        add({width, 1.8f}, {0.0f, -0.35f}, Color::Hex(0xa8663a), Color::Hex(0x7a4424), 0.45f);
    tray->outlineWidth = 0.07f;
    tray->outlineColor = Color::Hex(0x5a2f17);
    for (int i = 0; i < 7; ++i) {
        // Well i uses the formula of ItemTileSlot::SlotPosition(i): x is TILE_SIZE * (i - 3) and y
        // is -0.35. Change both together, or tiles would rest beside their wells.
        add({1.1f, 1.3f}, {ItemTile::TILE_SIZE * (i - 3), -0.35f}, Color::Hex(0x5e331b),
            Color::Hex(0x70401f), 0.22f);
    }
    board.slotBG = slotBG;
    board.slotParentTranform = engine.CreateObject("Slots", root);
}

}  // namespace

GameLevelManager* BuildLevelBoard(platform::Engine& engine, platform::SceneObject* parent,
                                  const LevelTemplate& level, int levelNumber) {
    platform::SceneObject* root =
        engine.CreateObject("Level" + std::to_string(levelNumber), parent);
    auto* board = root->AddBehaviour<GameLevelManager>();
    board->levelTemplate = level;
    board->configLevelGame = level.configLevelGame;
    board->listItemDataOnMaps = level.listItemDataOnMaps;
    board->level = levelNumber;
    for (std::size_t f = 0; f < level.floors.size(); ++f) {
        platform::SceneObject* floor = engine.CreateObject("Floor" + std::to_string(f), root);
        // Template offsets count in cells, so an x of 0.5 shifts the floor by half a tile.
        floor->setLocalPosition({ItemTile::TILE_SIZE * level.floors[f].offset.x,
                                 ItemTile::TILE_SIZE * level.floors[f].offset.y, 0.0f});
        // Floors are added in template order, so listFloors[f] belongs to level.floors[f].
        board->listFloors.push_back(floor);
    }
    platform::SceneObject* barRoot = engine.CreateObject("SlotBar", parent);
    BuildSlotBar(engine, barRoot, *board);
    return board;
}

}  // namespace tilematch
