#pragma once

#include <string>

#include "platform/animation/animator_parameters.h"

namespace platform {

enum class ConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

// One test of a parameter. If holds for a true bool or a set trigger; IfNot for a false bool;
// Greater and Less compare floats or integers with the threshold; Equals and NotEqual compare
// integers. A missing parameter never satisfies a condition.
struct AnimatorCondition {
    ConditionMode mode = ConditionMode::If;
    std::string parameter{};
    float threshold = 0.0f;

    [[nodiscard]] static AnimatorCondition If(std::string parameter);
    [[nodiscard]] static AnimatorCondition IfNot(std::string parameter);
    [[nodiscard]] static AnimatorCondition Greater(std::string parameter, float threshold);
    [[nodiscard]] static AnimatorCondition Less(std::string parameter, float threshold);
    [[nodiscard]] static AnimatorCondition Equals(std::string parameter, int value);
    [[nodiscard]] static AnimatorCondition NotEqual(std::string parameter, int value);

    [[nodiscard]] bool Holds(const AnimatorParameters& parameters) const;
};

}  // namespace platform
