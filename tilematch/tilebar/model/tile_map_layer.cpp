/*
 * Summarises a grid layer as text lines by walking its ordered cell map.
 */
#include "tilematch/tilebar/model/tile_map_layer.h"

#include <algorithm>
#include <set>

namespace tilematch::tilebar {

std::vector<std::string> TileMapReport(const TileMapLayer& layer) {
    std::set<std::string> assets;
    for (const auto& [cell, asset] : layer.cells) {
        assets.insert(asset);
    }
    std::vector<std::string> lines{std::to_string(assets.size())};
    // An empty map has no first cell to start the ranges from, so the report ends after the line
    // "0".
    if (layer.cells.empty()) {
        return lines;
    }
    // Keys sort by x first, so the first and last cells give the x range, while y has to be
    // scanned for: cells (0, 5) and (1, 2) give x 0..1 and y 2..5.
    int yMin = layer.cells.begin()->first.second;
    int yMax = yMin;
    for (const auto& entry : layer.cells) {
        yMin = std::min(yMin, entry.first.second);
        yMax = std::max(yMax, entry.first.second);
    }
    lines.push_back(std::to_string(layer.cells.begin()->first.first));
    lines.push_back(std::to_string(layer.cells.rbegin()->first.first));
    lines.push_back(std::to_string(yMin));
    lines.push_back(std::to_string(yMax));
    // The map's order is x ascending, then y ascending.
    for (const auto& entry : layer.cells) {
        lines.push_back(std::to_string(entry.first.first) + " " +
                        std::to_string(entry.first.second));
    }
    return lines;
}

}  // namespace tilematch::tilebar
