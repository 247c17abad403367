#pragma once

#include "parkingjam/model/level_build_plan.h"
#include "platform/scene/engine.h"

// Registers the Parking Jam gameplay scene "ParkingJam" (in place of the shell's placeholder).
void RegisterParkingJamScenes(platform::Engine& engine);

namespace parkingjam {

// Builds the "ParkingJam" scene: the level camera and its placements, the level root with the
// generator and the level state, the gameplay controller with its sounds, and the interface.
// The scene carries one generator of either kind; the game's is LevelGeneration.
void BuildParkingJamScene(platform::Engine& engine,
                          GeneratorKind kind = GeneratorKind::LevelGeneration);

}  // namespace parkingjam
