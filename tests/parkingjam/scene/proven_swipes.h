#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/core/bounded_json.h"
#include "platform/core/resources.h"

namespace parkingjam::testing {

// The proven swipes of level asset `asset` from the shipped solutions file, as (vehicle index
// in the asset, forward?); empty when the file or the level is missing.
inline std::vector<std::pair<int, bool>> ProvenSwipes(int asset) {
    std::vector<std::pair<int, bool>> swipes;
    const auto text = platform::Resources::LoadText("ParkingJam/solutions");
    const platform::JsonReadResult read = platform::ReadBoundedJson(text.value_or(""));
    const std::string key = std::to_string(asset);
    if (!read || !read.value.is_object() || !read.value.contains(key)) {
        return swipes;
    }
    for (const auto& swipe : read.value[key].value("swipes", nlohmann::json::array())) {
        swipes.emplace_back(swipe.at(0).get<int>(), swipe.at(1).get<std::string>() == "forward");
    }
    return swipes;
}

}  // namespace parkingjam::testing
