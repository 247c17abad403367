#pragma once

#include "parkingjam/model/level_data.h"
#include "tools/parkingjam_levels/lot_grid.h"

namespace parkingjam::levels {

// Places four short cars that block each other in a ring, each one's ways out closed by a cone
// or by the next car, turned and mirrored at random, at a random free place. Only the first car
// has room to back away from the last one, so the ring costs one swipe beyond its four
// leaving ones. False, with nothing placed, when it does not fit.
bool PlaceRing(CellGrid& grid, const LotGeometry& lot, Rng& rng, LevelData& level);

}  // namespace parkingjam::levels
