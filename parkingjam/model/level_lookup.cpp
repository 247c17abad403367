/*
 * Picks the asset index for a play from three sources in fixed priority: challenge number, car-out
 * levelNum, then ParkingLevel.
 */
#include "parkingjam/model/level_lookup.h"

#include <algorithm>

namespace parkingjam {

LevelLookupResult LookupLevelIndex(const LevelLookupInput& in) {
    if (in.isChallangeLevel) {
        // Challenge 12 becomes 10 and gives asset 159 with a correction; 0 becomes 1 and gives
        // 150.
        const int n = std::clamp(in.CurrentChallangeLevel, 1, kChallengeLevelCount);
        LevelLookupResult result{n + kFirstChallengeAsset - 1, {}};
        if (n != in.CurrentChallangeLevel) {
            result.correction = "challenge level " + std::to_string(in.CurrentChallangeLevel) +
                                " does not exist: playing challenge " + std::to_string(n);
        }
        return result;
    }
    // An out-of-range levelNum is passed over without a correction, and ParkingLevel decides.
    if (in.levelNumIsCarOutLevel && in.levelNum >= 0 && in.levelNum < kLevelAssetCount) {
        return {in.levelNum, {}};
    }
    const int level = std::clamp(in.ParkingLevel, 1, kNormalLevelCount);
    LevelLookupResult result{level - 1, {}};
    if (level != in.ParkingLevel) {
        result.correction = "level " + std::to_string(in.ParkingLevel) +
                            " does not exist: playing level " + std::to_string(level);
    }
    return result;
}

}  // namespace parkingjam
