#pragma once

// Which level asset a play uses, and the kinds of level.

#include <string>

namespace parkingjam {

inline constexpr int kNormalLevelCount = 66;  // levels 1..66 use assets 0..65
inline constexpr int kChallengeLevelCount = 10;
inline constexpr int kFirstChallengeAsset = 150;  // challenge n uses asset 149 + n
// The generator's level array reaches the last challenge asset.
inline constexpr int kLevelAssetCount = kFirstChallengeAsset + kChallengeLevelCount;

// What the lookup reads: the app state, the progress record and the generator's levelNum.
struct LevelLookupInput {
    bool isChallangeLevel = false;
    int CurrentChallangeLevel = 0;
    int ParkingLevel = 1;
    // The generator's editor-set level index and whether its asset is a car-out level.
    int levelNum = 0;
    bool levelNumIsCarOutLevel = false;
};

struct LevelLookupResult {
    int index = 0;
    // Empty unless an input was out of range and the nearest valid asset was taken.
    std::string correction;
};

// Challenge n -> 149 + n; else a car-out levelNum as it is; else ParkingLevel - 1. A challenge
// number outside 1..10 or a ParkingLevel outside 1..66 is corrected to the nearest valid asset
// (named in `correction`), so a bad record never indexes outside the level array.
[[nodiscard]] LevelLookupResult LookupLevelIndex(const LevelLookupInput& input);

// Level numbers 11, 22, ..., 66 (assets 10, 21, ..., 65) are boss levels.
[[nodiscard]] constexpr bool IsBossLevelNumber(int levelNumber) {
    return levelNumber >= 1 && levelNumber <= kNormalLevelCount && levelNumber % 11 == 0;
}
[[nodiscard]] constexpr bool IsChallengeAsset(int index) {
    return index >= kFirstChallengeAsset && index < kLevelAssetCount;
}
// The assets the shipped game has: normal 0..65 and challenge 150..159.
[[nodiscard]] constexpr bool IsShippedAsset(int index) {
    return (index >= 0 && index < kNormalLevelCount) || IsChallengeAsset(index);
}

}  // namespace parkingjam
