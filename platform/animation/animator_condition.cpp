/*
 * Builds tests on animator parameters and evaluates them. The factories pack mode, name and
 * comparison value into one struct, and Holds asks for the parameter's type before it reads the
 * value, so a mode that doesn't suit the type gives false instead of comparing a converted value.
 * Evaluating changes nothing: a trigger that satisfies If is still set afterwards.
 */
#include "platform/animation/animator_condition.h"

namespace platform {

AnimatorCondition AnimatorCondition::If(std::string parameter) {
    return {ConditionMode::If, std::move(parameter), 0.0f};
}
AnimatorCondition AnimatorCondition::IfNot(std::string parameter) {
    return {ConditionMode::IfNot, std::move(parameter), 0.0f};
}
AnimatorCondition AnimatorCondition::Greater(std::string parameter, float threshold) {
    return {ConditionMode::Greater, std::move(parameter), threshold};
}
AnimatorCondition AnimatorCondition::Less(std::string parameter, float threshold) {
    return {ConditionMode::Less, std::move(parameter), threshold};
}
AnimatorCondition AnimatorCondition::Equals(std::string parameter, int value) {
    // Integers share the float field; whole numbers up to 16777216 in magnitude survive the trip
    // there and back exactly.
    return {ConditionMode::Equals, std::move(parameter), static_cast<float>(value)};
}
AnimatorCondition AnimatorCondition::NotEqual(std::string parameter, int value) {
    return {ConditionMode::NotEqual, std::move(parameter), static_cast<float>(value)};
}

bool AnimatorCondition::Holds(const AnimatorParameters& parameters) const {
    const auto type = parameters.TypeOf(parameter);
    // Needed for the negative modes: a missing parameter reads as false or 0, which would
    // otherwise satisfy IfNot and many NotEqual tests.
    if (!type) {
        return false;
    }
    const bool numeric =
        *type == AnimatorParameterType::Float || *type == AnimatorParameterType::Int;
    switch (mode) {
        case ConditionMode::If:
            return !numeric && parameters.GetBool(parameter);
        case ConditionMode::IfNot:
            // Bool only, so an unset trigger does not count as a false bool.
            return *type == AnimatorParameterType::Bool && !parameters.GetBool(parameter);
        case ConditionMode::Greater:
            return numeric && parameters.GetFloat(parameter) > threshold;
        case ConditionMode::Less:
            return numeric && parameters.GetFloat(parameter) < threshold;
        case ConditionMode::Equals:
            // No conversion here: a Float parameter holding 2.0 does not equal 2.
            return *type == AnimatorParameterType::Int &&
                   parameters.GetInteger(parameter) == static_cast<int>(threshold);
        case ConditionMode::NotEqual:
            return *type == AnimatorParameterType::Int &&
                   parameters.GetInteger(parameter) != static_cast<int>(threshold);
    }
    return false;
}

}  // namespace platform
