#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/app/app_options.h"
#include "platform/app/automation_host.h"

namespace platform {

class Engine;
class InputSystem;
class RenderSystem;
class UiSystem;

// The running program: applies the options, builds the engine with its systems, opens a window
// (or an offscreen surface), starts the first scene and runs the frame loop — on real time in a
// window, or on simulated time driven by the automation protocol when headless.
class Application final : public AutomationHost {
  public:
    using SceneRegistration = std::function<void(Engine&)>;

    explicit Application(AppOptions options);
    ~Application() override;
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // Answers the process exit status.
    int Run(const SceneRegistration& registerScenes, const std::string& defaultFirstScene);

    // --- AutomationHost ---
    void StepFrames(int count) override;
    void InjectPointer(PointerAction action, glm::vec2 screenPoint) override;
    void InjectBackKey() override;
    std::optional<std::string> Screenshot(const std::string& path) override;
    std::optional<glm::vec2> ScreenPointOf(const SceneObject& object) override;
    void DescribeWidgets(const SceneObject& object, nlohmann::json& out) override;

  private:
    void ApplyDeviceOptions();
    bool BuildEngine(std::string& error);
    int RunWindowed();
    int RunHeadless();

    AppOptions options_;
    std::unique_ptr<Engine> engine_;
    InputSystem* input_ = nullptr;
    RenderSystem* render_ = nullptr;
    UiSystem* ui_ = nullptr;
};

}  // namespace platform
