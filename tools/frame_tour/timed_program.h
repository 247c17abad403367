#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/app/automation_host.h"
#include "platform/app/automation_session.h"

namespace platform {
class Engine;
class InputSystem;
class RenderSystem;
}  // namespace platform

namespace frame_tour {

// The wall time of one frame and where the tour was when it ran.
struct FrameRecord {
    double milliseconds = 0.0;
    std::string stage;
    std::string scene;  // the active scene after the frame
    int frameOfStage = 0;
};

// The program as a headless run builds it (its scenes, systems and services), with every frame
// rasterised as a window would, driven through the automation protocol. Every frame's wall time
// is recorded under the stage the tour names.
class TimedProgram final : public platform::AutomationHost {
  public:
    // dataFolder: a fresh persistent-data folder for this run.
    explicit TimedProgram(const std::string& dataFolder);
    ~TimedProgram() override;
    TimedProgram(const TimedProgram&) = delete;
    TimedProgram& operator=(const TimedProgram&) = delete;

    // Starts the program's first scene; progress written before this call is what it finds.
    void Boot();
    // One automation command; answers its reply.
    nlohmann::json Send(const nlohmann::json& command);
    void BeginStage(std::string name);
    // Paced frames last at least 1/60 s of wall time, as a window's do under vsync: what runs
    // beside the frames (the sound preload) gets the time it would have in a window.
    void SetPaced(bool paced) noexcept { paced_ = paced; }

    [[nodiscard]] platform::Engine& engine() noexcept { return *engine_; }
    [[nodiscard]] const std::vector<FrameRecord>& frames() const noexcept { return frames_; }

    // --- AutomationHost ---
    void StepFrames(int count) override;
    void InjectPointer(platform::PointerAction action, glm::vec2 screenPoint) override;
    void InjectBackKey() override;
    std::optional<std::string> Screenshot(const std::string& path) override;
    std::optional<glm::vec2> ScreenPointOf(const platform::SceneObject& object) override;
    void DescribeWidgets(const platform::SceneObject& object, nlohmann::json& out) override;

  private:
    std::unique_ptr<platform::Engine> engine_;
    platform::InputSystem* input_ = nullptr;
    platform::RenderSystem* render_ = nullptr;
    std::unique_ptr<platform::AutomationSession> session_;
    std::vector<FrameRecord> frames_;
    std::string stage_;
    int frameOfStage_ = 0;
    bool paced_ = false;
};

}  // namespace frame_tour
