#pragma once

#include <nlohmann/json.hpp>

namespace platform {

class SceneObject;

// Adds what the interface widgets on an object show: text, interactable state, fill amount,
// slider value, toggle state.
void DescribeWidgetsOf(const SceneObject& object, nlohmann::json& out);

}  // namespace platform
