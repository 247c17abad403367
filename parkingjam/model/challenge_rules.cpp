/*
 * Forms the preference key of a challenge, keeps challenge numbers in range and finds the task
 * tied to a level.
 */
#include "parkingjam/model/challenge_rules.h"

#include <algorithm>

#include "platform/core/log.h"

namespace parkingjam {

// Saved wins are found by this exact text, so changing it would hide them.
std::string ChallengeClearedKey(int n) {
    return "ChallangeCleared" + std::to_string(n);
}

int CheckedChallengeNumber(int n) {
    if (n >= 1 && n <= kChallengeLevelCount) {
        return n;
    }
    // 0 becomes 1 and 14 becomes 10.
    const int kept = std::clamp(n, 1, kChallengeLevelCount);
    platform::LogWarning("challenge level " + std::to_string(n) + " is not 1..10; playing " +
                         std::to_string(kept));
    return kept;
}

std::optional<int> TaskOfLevel(int parkingLevel) {
    const auto* at = std::find(kTaskLevels.begin(), kTaskLevels.end(), parkingLevel);
    if (at == kTaskLevels.end()) {
        return std::nullopt;
    }
    // The place in the list is the task number: level 23 gives 2, level 24 none.
    return static_cast<int>(at - kTaskLevels.begin());
}

}  // namespace parkingjam
