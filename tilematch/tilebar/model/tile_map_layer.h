#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

// A grid layer of tiles (cell -> tile asset), and the diagnostic report written about one.
namespace tilematch::tilebar {

struct TileMapLayer {
    std::map<std::pair<int, int>, std::string> cells;  // (x, y) -> asset name
};

// The lines: the number of distinct assets; x min, x max, y min, y max of the used area; then
// every used cell, x ascending and for each x, y ascending. An empty layer reports 0 assets.
[[nodiscard]] std::vector<std::string> TileMapReport(const TileMapLayer& layer);

}  // namespace tilematch::tilebar
