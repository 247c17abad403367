#pragma once

#include "platform/scene/behaviour.h"
#include "tilematch/tilebar/model/tile_map_layer.h"

namespace tilematch::tilebar {

// A diagnostic only: before its first frame it logs the report of its grid layer (see
// TileMapReport). Diagnostic logging is off for players, so it shows nothing.
class CheckTileMap final : public platform::Behaviour {
  public:
    const TileMapLayer* tilemap = nullptr;

  protected:
    void OnStart() override;
};

}  // namespace tilematch::tilebar
