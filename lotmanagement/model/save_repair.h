#pragma once

#include <string>
#include <vector>

#include "lotmanagement/model/level_info.h"
#include "shell/progress/save_data.h"

namespace lotmanagement {

// What preparing the record for the lot levels changed.
struct LotSaveRepair {
    // The level list was missing or short and has been rebuilt from the authored counts.
    bool rebuilt = false;
    // LotManagementLevel was one past the last level (bought the last) and is 1 again.
    bool wrapped = false;
    // One line per value that was out of its range and has been brought back into it.
    std::vector<std::string> warnings;
    [[nodiscard]] bool changed() const noexcept { return rebuilt || wrapped || !warnings.empty(); }
};

// Readies the progress record for the lot levels before a level is set up: a missing or short
// level list is rebuilt from the levels' own counts; owned stands and points are held between
// the counts a level starts with and the counts it has; a negative Cash becomes 0; a tutorial
// step below 0 becomes 0; a LotManagementLevel past the last level (one past is the normal wrap
// after buying the last one) or below 1 becomes 1. Each value brought back into range is logged as
// a warning. The caller saves when changed().
LotSaveRepair PrepareLotSave(SaveData& data, const std::vector<LevelInfo>& levels);

}  // namespace lotmanagement
