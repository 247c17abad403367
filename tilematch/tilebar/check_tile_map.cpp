/*
 * Writes each line of the grid's report as its own info entry, or nothing when `tilemap` is null.
 */
#include "tilematch/tilebar/check_tile_map.h"

#include <string>

#include "platform/core/log.h"

namespace tilematch::tilebar {

void CheckTileMap::OnStart() {
    if (!tilemap) {
        return;
    }
    for (const std::string& line : TileMapReport(*tilemap)) {
        platform::LogInfo(line);
    }
}

}  // namespace tilematch::tilebar
