/*
 * Brings numbers from the saved record and the preferences back into usable ranges. The record is
 * corrected in place and the caller learns whether anything changed, so it can decide about
 * saving; the two preference values are returned corrected, and the stored ones are left alone.
 */
#include "parkingjam_menu/menu_ranges.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/core/log.h"
#include "shell/progress/save_data.h"

namespace menu_ranges {
namespace {

bool Clamp(int& value, int low, int high, const char* name) {
    const int kept = std::clamp(value, low, high);
    if (kept == value) {
        return false;
    }
    platform::LogWarning(std::string(name) + " " + std::to_string(value) + " is out of range, " +
                         std::to_string(kept) + " used");
    value = kept;
    return true;
}

// Six entries: those the list has (prices below 0 replaced by the menu's), new ones locked but
// the first.
template <class Entry>
bool KeepSixEntries(std::vector<Entry>& list, const std::array<int, kStoreItems>& prices,
                    const char* name) {
    bool changed = false;
    // An empty list stays empty. With 4 entries, slots 4 and 5 are appended locked at the menu's
    // prices; with 8, the last two are cut and the loop adds nothing.
    if (!list.empty() && list.size() != kStoreItems) {
        platform::LogWarning(std::string(name) + " holds " + std::to_string(list.size()) +
                             " entries, six kept");
        const std::size_t had = std::min(list.size(), kStoreItems);
        list.resize(kStoreItems);
        for (std::size_t j = had; j < kStoreItems; ++j) {
            list[j] = Entry{prices[j], j != 0};
        }
        changed = true;
    }
    // Runs after the resize, so the list has at most six entries and prices[j] stays in bounds.
    for (std::size_t j = 0; j < list.size(); ++j) {
        if (list[j].Price < 0) {
            platform::LogWarning(std::string(name) + " entry " + std::to_string(j) +
                                 " has a price below 0, the menu's used");
            list[j].Price = prices[j];
            changed = true;
        }
    }
    return changed;
}

}  // namespace

bool KeepProgressInRange(SaveData& save, const std::array<int, kStoreItems>& vehiclePrices,
                         const std::array<int, kStoreItems>& trailPrices) {
    constexpr int kMany = 1'000'000'000;
    bool changed = false;
    // The |= evaluates its right side each time, so one correction does not stop the checks that
    // follow, as || would.
    changed |= Clamp(save.Coins, 0, kMany, "Coins");
    changed |= Clamp(save.Cash, 0, kMany, "Cash");
    changed |= Clamp(save.Score, 0, kMany, "Score");
    changed |= Clamp(save.ParkingLevel, 1, kLastParkingLevel, "ParkingLevel");
    changed |= Clamp(save.BarrierPowerUps, 0, kMany, "BarrierPowerUps");
    changed |= Clamp(save.CharacterPowerUps, 0, kMany, "CharacterPowerUps");
    changed |= Clamp(save.HammerPowerUps, 0, kMany, "HammerPowerUps");
    changed |=
        Clamp(save.currentVehiclePack, 0, static_cast<int>(kStoreItems) - 1, "currentVehiclePack");
    changed |=
        Clamp(save.currentTrailPack, 0, static_cast<int>(kStoreItems) - 1, "currentTrailPack");
    changed |= KeepSixEntries(save.vehiclesPack, vehiclePrices, "vehiclesPack");
    changed |= KeepSixEntries(save.trailsPack, trailPrices, "trailsPack");
    return changed;
}

int QualityLevelInRange(int stored) {
    int kept = stored;
    Clamp(kept, 0, 2, "QualityLevel");
    return kept;
}

float VolumeInRange(float stored) {
    // NaN is caught first, because comparisons with it are false and clamp could let it through.
    const float kept = std::isnan(stored) ? 1.0f : std::clamp(stored, 0.0f, 1.0f);
    // NaN is unequal to every number, so a replaced NaN is logged here too.
    if (kept != stored) {
        platform::LogWarning("MASTER_VOLUME " + std::to_string(stored) + " is out of range, " +
                             std::to_string(kept) + " used");
    }
    return kept;
}

}  // namespace menu_ranges
