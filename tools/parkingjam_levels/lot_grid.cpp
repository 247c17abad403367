/*
 * Turns blocks of grid cells into level entries. Both placing functions test the cells, take them
 * and then append to the level's parallel arrays, so a refused block leaves grid and level
 * untouched.
 */
#include "tools/parkingjam_levels/lot_grid.h"

#include "parkingjam/model/templates.h"

namespace parkingjam::levels {

glm::vec3 BlockCentre(const CellBlock& b, const LotGeometry& lot) {
    // Works in whole centimetres so that float error does not build up. If a cell were 50 cm and
    // the half width 10 m, i = 2 with 3 across gives -1000 + 100 + 75 = -825, or -8.25 m.
    const int cell = static_cast<int>(kCellSize * 100.0f + 0.5f);
    const int x =
        -static_cast<int>(lot.halfWidth * 100.0f + 0.5f) + b.i * cell + b.across * cell / 2;
    const int z = -static_cast<int>(lot.halfDepth * 100.0f + 0.5f) + b.j * cell + b.deep * cell / 2;
    return {static_cast<float>(x) / 100.0f, 0.0f, static_cast<float>(z) / 100.0f};
}

bool PlaceVehicle(int templateIndex, int facing, const CellBlock& at, CellGrid& grid,
                  const LotGeometry& lot, LevelData& level) {
    const VehicleTemplate& t = VehicleTemplates()[static_cast<size_t>(templateIndex)];
    // Odd facings point along x, so length and width swap.
    const bool alongX = facing % 2 == 1;
    const CellBlock block{at.i, at.j, alongX ? t.cellsLong : t.cellsWide,
                          alongX ? t.cellsWide : t.cellsLong};
    if (!grid.Fits(block)) {
        return false;
    }
    grid.Take(block);
    level.vehicleTemplateIndexArr.push_back(templateIndex);
    level.vehiclePOSArr.push_back(BlockCentre(block, lot));
    level.vehicleROTArr.push_back({0.0f, kYaws[static_cast<size_t>(facing)], 0.0f});
    return true;
}

// The block must already have its turned size; turned sets just the yaw.
bool PlaceBarrier(int templateIndex, bool turned, const CellBlock& block, CellGrid& grid,
                  const LotGeometry& lot, LevelData& level) {
    if (!grid.Fits(block)) {
        return false;
    }
    grid.Take(block);
    level.hurdleTemplateIndexArr.push_back(templateIndex);
    level.hurdlePOSArr.push_back(BlockCentre(block, lot));
    level.hurdleROTArr.push_back({0.0f, turned ? 90.0f : 0.0f, 0.0f});
    level.hurdleSCLArr.push_back({1.0f, 1.0f, 1.0f});
    return true;
}

}  // namespace parkingjam::levels
