/*
 * Computes the generator's targets for each shipped level by fixed arithmetic on its number, with
 * nothing random but a seed handed on. Normal and challenge levels have separate formulas, and
 * AllLevelPlans joins them in index order.
 */
#include "tools/parkingjam_levels/level_plan.h"

#include <algorithm>

#include "parkingjam/model/level_lookup.h"

namespace parkingjam::levels {

namespace {

// Levels that bring pedestrians: the three with a pedestrian intro and every fourth after 16.
bool HasPedestrians(int number) {
    return number == 16 || number == 26 || number == 32 || (number > 16 && number % 4 == 0);
}

LevelPlan NormalPlan(int index) {
    const int n = index + 1;
    LevelPlan p;
    p.index = index;
    p.envPatchIndex = n <= 22 ? 0 : n <= 44 ? 1 : 2;
    p.envNum = index % 10;
    const int withinPatch = (n - 1) % 22;  // 0..21
    const int base[] = {3, 11, 15};
    const int top[] = {11, 15, 20};
    const int patch = p.envPatchIndex;
    // Rises linearly from base to top over the 22 levels of a patch, multiplying before the
    // integer division: level 12 gives 3 + 8 * 11 / 21 = 7.
    p.vehicles = base[patch] + (top[patch] - base[patch]) * withinPatch / 21;
    if (n == 1) {
        p.vehicles = 3;
    }
    p.stillBarriers = n < 4 ? 0 : std::min(1 + n / 8, 6);
    // The comparison adds 1 from level 50 on: one at level 20, two at 50.
    p.movingBarriers = (n >= 20 && n % 5 == 0) ? 1 + (n >= 50) : 0;
    p.pedestrians = HasPedestrians(n) ? (n >= 32 ? 2 : 1) : 0;
    p.boss = IsBossLevelNumber(n);
    p.bossSlack = std::max(2, 6 - n / 11);
    p.rings = n < 5 ? 0 : n <= 33 ? 1 : 2;
    if (p.boss) {
        p.vehicles += 1;
        p.rings += 1;
    }
    // Must follow the boss adjustment, so that the added ring counts.
    p.wantedExtraSwipes = p.rings;
    p.seed = 0x9e37'79b9'7f4a'7c15ULL * static_cast<unsigned>(n) + 12;
    return p;
}

LevelPlan ChallengePlan(int challengeNumber) {
    LevelPlan p;
    p.index = kFirstChallengeAsset + challengeNumber - 1;
    p.challengeNumber = challengeNumber;
    p.envPatchIndex = 1 + challengeNumber % 2;
    p.envNum = (challengeNumber - 1) % 10;
    p.vehicles = 12 + challengeNumber / 2;
    p.stillBarriers = 2 + challengeNumber / 3;
    // Rings stay 0 here, so extra swipes must come from the layout itself: challenge 10 wants 5
    // beyond the one exit.
    p.wantedExtraSwipes = 2 + challengeNumber / 3;
    p.seed = 0xc2b2'ae3d'27d4'eb4fULL * static_cast<unsigned>(challengeNumber) + 7;
    return p;
}

}  // namespace

std::vector<LevelPlan> AllLevelPlans() {
    std::vector<LevelPlan> plans;
    for (int i = 0; i < kNormalLevelCount; ++i) {
        plans.push_back(NormalPlan(i));
    }
    for (int c = 1; c <= kChallengeLevelCount; ++c) {
        plans.push_back(ChallengePlan(c));
    }
    return plans;
}

}  // namespace parkingjam::levels
