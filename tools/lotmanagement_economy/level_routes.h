#pragma once

#include <string>
#include <vector>

#include "lotmanagement/model/level_info.h"

namespace lotmanagement::economy {

// Route lengths of one level along the cars' paths: from each stand to each point, and from
// each point's back-out place to its drive-away target.
struct LevelRoutes {
    // standToPoint[stand][point]; negative where no route exists.
    std::vector<std::vector<float>> standToPoint;
    std::vector<float> pointToExit;
};

[[nodiscard]] LevelRoutes MeasureRoutes(const LevelInfo& level);

// Layout faults: a stand, bay or back-out place off the walkable ground, or a missing route.
[[nodiscard]] std::vector<std::string> CheckLayout(const LevelInfo& level,
                                                   const LevelRoutes& routes);

// Pool faults for this level: a car that can come but that no point of the level takes, a
// numbered or special point without its car, and a stand whose countdown ends before a car
// could drive to its farthest point.
[[nodiscard]] std::vector<std::string> CheckCars(const LevelInfo& level, const LotCars& cars,
                                                 const LevelRoutes& routes);

}  // namespace lotmanagement::economy
