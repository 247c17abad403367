#pragma once

#include <optional>
#include <string>

#include <glm/vec2.hpp>
#include <nlohmann/json.hpp>

namespace platform {

class SceneObject;

enum class PointerAction { Press, Move, Release };

// What an automation session needs from the running program, beyond the engine itself.
class AutomationHost {
  public:
    virtual ~AutomationHost() = default;
    // Advances count frames of simulated time (1/60 s each).
    virtual void StepFrames(int count) = 0;
    virtual void InjectPointer(PointerAction action, glm::vec2 screenPoint) = 0;
    virtual void InjectBackKey() = 0;
    // Writes what the screen shows now; answers an error text on failure.
    virtual std::optional<std::string> Screenshot(const std::string& path) = 0;
    // Where an object appears on screen (centre of a UI rectangle, or the projection of a
    // world object through the camera that sees it), if it appears at all.
    virtual std::optional<glm::vec2> ScreenPointOf(const SceneObject& object) = 0;
    // Adds widget facts (text, interactable, fill amount, slider value, toggle state...).
    virtual void DescribeWidgets(const SceneObject& object, nlohmann::json& out) = 0;
};

}  // namespace platform
