/*
 * Brings the saved lot record in line with the given levels. PrepareLotSave first makes the level
 * list long enough, then corrects the counts, cash, tutorial step and level number, while the
 * helpers change values in place and collect a warning for each. The warnings are logged together
 * at the end, and the result tells the caller what changed.
 */
#include "lotmanagement/model/save_repair.h"

#include <algorithm>

#include "platform/core/log.h"

namespace lotmanagement {
namespace {

void Hold(int& value, int low, int high, const std::string& what, LotSaveRepair& repair) {
    // std::clamp is undefined when low exceeds high, so high is raised first.
    high = std::max(low, high);
    const int held = std::clamp(value, low, high);
    if (held != value) {
        repair.warnings.push_back("Lot save: " + what + " " + std::to_string(value) +
                                  " is outside " + std::to_string(low) + ".." +
                                  std::to_string(high) + "; using " + std::to_string(held));
        value = held;
    }
}

void AtLeast(int& value, int low, const std::string& what, LotSaveRepair& repair) {
    if (value < low) {
        repair.warnings.push_back("Lot save: " + what + " " + std::to_string(value) + " is below " +
                                  std::to_string(low) + "; using " + std::to_string(low));
        value = low;
    }
}

void HoldLevelCounts(SaveData& data, const std::vector<LevelInfo>& levels, LotSaveRepair& repair) {
    for (std::size_t i = 0; i < levels.size(); ++i) {
        const LevelInfo& level = levels[i];
        // Indexing is unchecked, so the saved list must already hold an entry for each level.
        ParkingLotLevelsSaveableData& saved = data.ParkingLotLevelData[i];
        const std::string name = "level " + std::to_string(i + 1);
        const int stands = static_cast<int>(level.standObjs.size());
        const int points = static_cast<int>(level.parkObjs.size());
        // A starting count above the real number of stands is cut down: 4 authored with 3 stands
        // holds the value to 3..3.
        Hold(saved.StartStandsToAvtive, std::min(level.nbrOfActiveStands, stands), stands,
             name + " stands", repair);
        Hold(saved.ParkingSlotsToActive, std::min(level.nbrOfActiveParkObjs, points), points,
             name + " points", repair);
    }
}

}  // namespace

LotSaveRepair PrepareLotSave(SaveData& data, const std::vector<LevelInfo>& levels) {
    LotSaveRepair repair;
    if (data.ParkingLotLevelData.size() < levels.size()) {
        // A short list is dropped whole, so the counts it still held are lost; a longer one is
        // kept and its extra entries are left alone.
        data.ParkingLotLevelData.clear();
        for (const LevelInfo& level : levels) {
            data.ParkingLotLevelData.push_back(
                {level.nbrOfActiveStands, level.nbrOfActiveParkObjs});
        }
        repair.rebuilt = true;
    }
    HoldLevelCounts(data, levels, repair);
    AtLeast(data.Cash, 0, "Cash", repair);
    AtLeast(data.LotManagementTutorial, 0, "tutorial step", repair);
    const int levelCount = static_cast<int>(levels.size());
    // Tested before the range check, which would report this normal wrap as a warning.
    if (data.LotManagementLevel == levelCount + 1) {
        data.LotManagementLevel = 1;
        repair.wrapped = true;
    } else if (data.LotManagementLevel < 1 || data.LotManagementLevel > levelCount) {
        repair.warnings.push_back("Lot save: level " + std::to_string(data.LotManagementLevel) +
                                  " is outside 1.." + std::to_string(levelCount) + "; using 1");
        data.LotManagementLevel = 1;
    }
    for (const std::string& warning : repair.warnings) {
        platform::LogWarning(warning);
    }
    return repair;
}

}  // namespace lotmanagement
