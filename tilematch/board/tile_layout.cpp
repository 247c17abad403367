/*
 * Turns a level template into a dealt board. ReadDataTileMap lists the positions, GenerateItemData
 * gives each one a kind, and CoveringTiles works out which tiles lie over which. CoveringTiles
 * returns indices into the vector it is given, so it has to run after the deal, which can append
 * positions, and the vector must keep its order afterwards.
 */
#include "tilematch/board/tile_layout.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace tilematch {

std::vector<ItemTileData> ReadDataTileMap(const LevelTemplate& level) {
    std::vector<ItemTileData> positions;
    int counter = 0;
    for (std::size_t f = 0; f < level.floors.size(); ++f) {
        std::vector<TileCell> cells = level.floors[f].cells;
        // Sorts a copy, so the template's own cell order does not matter. The counter runs on
        // across floors.
        std::sort(cells.begin(), cells.end(),
                  [](TileCell a, TileCell b) { return a.y != b.y ? a.y < b.y : a.x < b.x; });
        for (const TileCell cell : cells) {
            positions.push_back({static_cast<int>(f), cell, ++counter, 0});
        }
    }
    return positions;
}

glm::vec2 TileWorldPosition(const LevelTemplate& level, const ItemTileData& tile) {
    glm::vec2 offset{0.0f, 0.0f};
    if (tile.floorIndex >= 0 && static_cast<std::size_t>(tile.floorIndex) < level.floors.size()) {
        offset = level.floors[static_cast<std::size_t>(tile.floorIndex)].offset;
    }
    // Cell x = -1 on a floor with offset 0.5 lies at 1.2 * -0.5 = -0.6.
    return kTileSize * (glm::vec2(tile.posTile.x, tile.posTile.y) + offset);
}

bool CheckAreasOverlap(glm::vec2 a, glm::vec2 b) noexcept {
    // The side is 1.08: neighbours on one floor are 1.2 apart and do not overlap, while tiles half
    // a cell apart are 0.6 apart and do.
    return std::abs(a.x - b.x) < kCheckAreaSize && std::abs(a.y - b.y) < kCheckAreaSize;
}

bool GenerateItemData(std::vector<ItemTileData>& positions, const std::vector<int>& kinds,
                      int level, const DrawBelow& draw) {
    const std::size_t n = positions.size();
    // Checked before the first draw, so a refusal leaves the positions unchanged.
    if (n % 3 != 0 || kinds.empty()) {
        return false;
    }
    // The kinds in a random order.
    std::vector<int> copy = kinds;
    std::vector<int> order;
    while (!copy.empty()) {
        const auto pick = static_cast<std::size_t>(draw(static_cast<int>(copy.size())));
        order.push_back(copy[pick]);
        copy.erase(copy.begin() + static_cast<std::ptrdiff_t>(pick));
    }
    std::vector<int> pool;
    for (std::size_t i = 0; i < n / 3; ++i) {
        // With 12 positions and 2 kinds, the 4 triplets give each kind 6 tiles.
        pool.insert(pool.end(), 3, order[i % order.size()]);
    }
    for (ItemTileData& position : positions) {
        // Drawing without putting back uses up the pool exactly, as it holds one entry per
        // position.
        const auto pick = static_cast<std::size_t>(draw(static_cast<int>(pool.size())));
        position.itemType = pool[pick];
        pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(pick));
    }
    if (level == 1) {
        const int kind = kinds[static_cast<std::size_t>(draw(static_cast<int>(kinds.size())))];
        for (int k = 0; k < 3; ++k) {
            // Appended after the deal, these three share one kind, so every kind's count stays a
            // multiple of three.
            positions.push_back({1, {-k, 0}, 100 + k, kind});
        }
    }
    return true;
}

std::vector<std::vector<int>> CoveringTiles(const LevelTemplate& level,
                                            const std::vector<ItemTileData>& tiles) {
    std::vector<glm::vec2> centres;
    centres.reserve(tiles.size());
    for (const ItemTileData& tile : tiles) {
        centres.push_back(TileWorldPosition(level, tile));
    }
    std::vector<std::vector<int>> covering(tiles.size());
    for (std::size_t a = 0; a < tiles.size(); ++a) {
        for (std::size_t b = 0; b < tiles.size(); ++b) {
            if (tiles[b].floorIndex > tiles[a].floorIndex &&
                CheckAreasOverlap(centres[a], centres[b])) {
                covering[a].push_back(static_cast<int>(b));
            }
        }
    }
    return covering;
}

}  // namespace tilematch
