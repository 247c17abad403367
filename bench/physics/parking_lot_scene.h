#pragma once

#include "platform/scene/engine.h"

namespace platform::bench {

// A Parking Jam sized scene: a walled 40 x 40 m lot with 60 static boxes (walls and barriers),
// 20 static trigger zones, and 40 cars driven along x or z by velocity, turning back whenever
// they hit something.
void BuildParkingLot(Engine& engine);

}  // namespace platform::bench
