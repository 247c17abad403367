#pragma once

#include <cstdint>
#include <vector>

namespace parkingjam::levels {

// What the generator aims at for one level asset; difficulty rises with the level number.
struct LevelPlan {
    int index = 0;  // asset index: 0..65 normal, 150..159 challenge
    int envPatchIndex = 0;
    int envNum = 0;
    int vehicles = 3;        // how many the generator tries to place
    int stillBarriers = 0;   // cones and blocks
    int movingBarriers = 0;  // spinners and pendulums
    int pedestrians = 0;
    int rings = 0;  // groups of four cars that need one swipe beyond leaving
    bool boss = false;
    int bossSlack = 0;        // a boss level's budget is its optimal swipe count plus this
    int challengeNumber = 0;  // 1..10 on a challenge level
    // The generator prefers layouts whose optimal solution needs this many swipes beyond one
    // per vehicle that must leave.
    int wantedExtraSwipes = 0;
    std::uint64_t seed = 0;
};

// The plan of every shipped asset, in index order (0..65, then 150..159).
[[nodiscard]] std::vector<LevelPlan> AllLevelPlans();

}  // namespace parkingjam::levels
