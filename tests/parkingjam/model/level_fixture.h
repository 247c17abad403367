#pragma once

// Small hand-made levels on patch 0's lot (6 m by 9.6 m), for the model and the checker.

#include "parkingjam/model/level_data.h"
#include "parkingjam/model/templates.h"

namespace parkingjam::fixture {

inline void AddCar(LevelData& level, glm::vec3 at, float yaw) {
    level.vehicleTemplateIndexArr.push_back(0);  // CarShort, 2.0 x 1.0
    level.vehiclePOSArr.push_back(at);
    level.vehicleROTArr.push_back({0.0f, yaw, 0.0f});
}

inline void AddCone(LevelData& level, glm::vec3 at) {
    level.hurdleTemplateIndexArr.push_back(kConeHurdle);  // 0.5 x 0.5
    level.hurdlePOSArr.push_back(at);
    level.hurdleROTArr.push_back({0.0f, 0.0f, 0.0f});
    level.hurdleSCLArr.push_back({1.0f, 1.0f, 1.0f});
}

// Four cars that block each other in a ring: A (0, up) waits for B (1, across) in front of it,
// B for C (2, up) at its right, C for D (3, across) below it, and D for A at its left. Only A
// has room to back away from D (a cone 2.05 m behind it, off the walkway), so the fewest swipes are
// five: A backward, then D left, C backward, B right and A forward leave. With `coneBehindA` at
// -1.8 A cannot get clear of D and no car can ever leave.
inline LevelData RingLevel(float coneBehindA = -3.3f) {
    LevelData level;
    level.dataAlreadyStored = true;
    AddCar(level, {-0.1f, 0.0f, 0.0f}, 0.0f);  // 0.1 m beside D
    AddCar(level, {0.0f, 0.0f, 2.5f}, 90.0f);
    AddCar(level, {1.9f, 0.0f, 2.5f}, 0.0f);
    AddCar(level, {1.5f, 0.0f, 0.0f}, 90.0f);
    AddCone(level, {0.0f, 0.0f, coneBehindA});
    AddCone(level, {-1.6f, 0.0f, 2.5f});
    AddCone(level, {1.9f, 0.0f, 4.2f});
    AddCone(level, {2.75f, 0.0f, 0.0f});
    return level;
}

}  // namespace parkingjam::fixture
