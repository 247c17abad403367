#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/animation/animator_condition.h"

namespace platform {

// A move from one state (or from any state, when from is empty) to another, taken on the first
// update on which every condition holds and, with an exit time, the source state has reached
// that normalised time. Triggers among the conditions are consumed when it fires.
struct AnimatorTransition {
    // Every member has an initializer, so designated initializers may leave any of them out.
    std::string from{};  // empty: any state
    std::string to{};
    std::vector<AnimatorCondition> conditions{};
    std::optional<float> exitTime{};
    // From any state only: whether it may restart the state it leads to.
    bool canTransitionToSelf = false;
};

}  // namespace platform
