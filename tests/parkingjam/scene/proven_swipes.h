#pragma once

#include <string>
#include <vector>

#include "platform/core/resources.h"
#include "tools/parkingjam_levels/solutions_file.h"

namespace parkingjam::testing {

// The proven swipes of level asset `asset` from the shipped solutions file; empty when the file
// or the level is missing.
inline std::vector<Swipe> ProvenSwipes(int asset) {
    const auto text = platform::Resources::LoadText("ParkingJam/solutions");
    const levels::SolutionsReadResult read = levels::ReadSolutions(text.value_or(""));
    if (!read.table || !read.table->contains(asset)) {
        return {};
    }
    return read.table->at(asset).swipes;
}

}  // namespace parkingjam::testing
