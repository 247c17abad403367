#pragma once

#include <array>
#include <optional>
#include <string>

#include "parkingjam/model/level_lookup.h"

namespace parkingjam {

// The ten challenge levels: their price, when they open, what winning one pays. The menu and the
// level's own challenge list both follow these.

[[nodiscard]] constexpr int ChallengePrice(int n) {
    return 200 * n + 200;
}
[[nodiscard]] constexpr int ChallengeReward(int n) {
    return 200 * n + 600;
}
// Open once the normal levels passed 10 n, or once the whole mode was completed.
[[nodiscard]] constexpr bool ChallengeUnlocked(int n, int parkingLevel, bool modeCompleted) {
    return modeCompleted || parkingLevel > 10 * n;
}
// The preferences key that holds 1 once challenge n was won.
[[nodiscard]] std::string ChallengeClearedKey(int n);
// The challenge number kept in 1..10; one warning line when it was outside.
[[nodiscard]] int CheckedChallengeNumber(int n);

// Task k is achieved by a win while ParkingLevel is kTaskLevels[k].
inline constexpr std::array<int, 8> kTaskLevels{8, 15, 23, 30, 37, 45, 53, 60};

// The task that winning with ParkingLevel at this value achieves, if any.
[[nodiscard]] std::optional<int> TaskOfLevel(int parkingLevel);

}  // namespace parkingjam
