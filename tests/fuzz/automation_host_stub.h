#pragma once

#include <optional>
#include <string>

#include "platform/app/automation_host.h"

namespace fuzz {

// A program without a screen: commands are accepted and change nothing, so that a fuzz run
// tests how lines are read and answered rather than how long the game takes to run them.
class AutomationHostStub : public platform::AutomationHost {
  public:
    void StepFrames(int) override {}
    void InjectPointer(platform::PointerAction, glm::vec2) override {}
    void InjectBackKey() override {}
    std::optional<std::string> Screenshot(const std::string&) override {
        return "no screen in a fuzz run";
    }
    std::optional<glm::vec2> ScreenPointOf(const platform::SceneObject&) override {
        return glm::vec2(0.0f);
    }
    void DescribeWidgets(const platform::SceneObject&, nlohmann::json&) override {}
};

}  // namespace fuzz
