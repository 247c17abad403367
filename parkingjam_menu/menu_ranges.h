#pragma once

#include <array>
#include <cstddef>

class SaveData;

// Values the menu reads from the progress record and the preferences, kept inside the ranges
// the menu and the store can show. Each correction logs one warning naming the value.
namespace menu_ranges {

inline constexpr std::size_t kStoreItems = 6;
inline constexpr int kLastParkingLevel = 66;

// Counts, levels, chosen indexes and store lists of the record; a store list that is neither
// empty (a first visit, filled by the menu) nor six entries long gets six, keeping the entries
// it has. True when anything changed.
bool KeepProgressInRange(SaveData& save, const std::array<int, kStoreItems>& vehiclePrices,
                         const std::array<int, kStoreItems>& trailPrices);

// "QualityLevel" within 0..2.
[[nodiscard]] int QualityLevelInRange(int stored);
// "MASTER_VOLUME" within 0..1 (a value that is not a number counts as full volume).
[[nodiscard]] float VolumeInRange(float stored);

}  // namespace menu_ranges
