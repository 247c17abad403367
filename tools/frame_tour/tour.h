#pragma once

#include "tools/frame_tour/timed_program.h"

namespace frame_tour {

// Parking Order's largest shipped level (six zones, the longest solution): the tour plays it.
inline constexpr int kParkingOrderLargestLevel = 59;

// Plays a player's way through the program, stage by stage: consent and splash, the hub, Water
// Sort's menu (past its level list's preparation), the list, level 1 poured to its win, the
// shop, back to the hub, Parking Order's largest level with drives, its menu and back, Parking
// Jam's first level swiped to its win, the next level, a restart and home. pacedSplash: consent and
// splash frames at a window's pace (see TimedProgram::SetPaced); otherwise they run as fast as a
// headless run's, and the splash's last frame waits for the sound preload. Throws
// std::runtime_error naming the step that could not be played.
void PlayTour(TimedProgram& program, bool pacedSplash);

}  // namespace frame_tour
