#pragma once

#include <functional>
#include <vector>

#include <glm/vec2.hpp>

#include "tilematch/board/level_template.h"

namespace tilematch {

// Scene units between neighbouring cells.
inline constexpr float kTileSize = 1.2f;
// Side of a tile's cover-check square: a little smaller than a cell, so that neighbours on one
// floor do not count and floors half a cell apart do.
inline constexpr float kCheckAreaSize = 0.9f * kTileSize;

// One tile position of a board (the position record).
struct ItemTileData {
    int floorIndex = 0;
    TileCell posTile;
    int indexOnMap = 0;  // from 1, in reading order
    int itemType = 0;    // the kind dealt here, 0 before the deal
};

// The positions of a template in reading order: floor by floor, row by row upward, left to right.
[[nodiscard]] std::vector<ItemTileData> ReadDataTileMap(const LevelTemplate& level);

// Where a position's centre lies on the board, in scene units.
[[nodiscard]] glm::vec2 TileWorldPosition(const LevelTemplate& level, const ItemTileData& tile);

// Whether two check squares overlap.
[[nodiscard]] bool CheckAreasOverlap(glm::vec2 a, glm::vec2 b) noexcept;

// Uniform integer in [0, n) for the deal; the game uses the engine's generator, tools their own.
using DrawBelow = std::function<int(int n)>;

// Deals kinds in triplets (the kinds in a random order, used in turn) to every position. On
// level 1 also appends the three tutorial positions on floor 1 at (0,0), (-1,0), (-2,0) with
// indexOnMap 100..102 and one kind. False (nothing dealt) when the count is not a multiple of 3.
bool GenerateItemData(std::vector<ItemTileData>& positions, const std::vector<int>& kinds,
                      int level, const DrawBelow& draw);

// For each position, the positions of higher floors whose check squares overlap it.
[[nodiscard]] std::vector<std::vector<int>> CoveringTiles(const LevelTemplate& level,
                                                          const std::vector<ItemTileData>& tiles);

}  // namespace tilematch
