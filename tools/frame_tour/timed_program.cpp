/*
 * Builds a headless engine with its services and systems, then runs it frame by frame while timing
 * each frame. A command enters through Send; the session was given this object as its host, so
 * stepping, pointer, key and screenshot requests come back to the overrides here. StepFrames is
 * where the records are made, filed under the stage last set by BeginStage. The engine owns the
 * input and render systems, and the raw pointers kept to them are valid only while it lives.
 */
#include "tools/frame_tour/timed_program.h"

#include <chrono>
#include <stdexcept>
#include <thread>

#include "app/compendium_scenes.h"
#include "platform/app/app_options.h"
#include "platform/app/widget_facts.h"
#include "platform/audio/audio_clips.h"
#include "platform/audio/audio_output.h"
#include "platform/audio/audio_system.h"
#include "platform/core/device.h"
#include "platform/core/key_value_store.h"
#include "platform/core/persistent_data.h"
#include "platform/input/input_system.h"
#include "platform/render/display.h"
#include "platform/render/render_system.h"
#include "platform/scene/engine.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_system.h"

namespace frame_tour {

TimedProgram::TimedProgram(const std::string& dataFolder) {
    // The folder comes first because the path of the preferences store is resolved on the next
    // line.
    platform::PersistentData::SetFolder(dataFolder);
    platform::Prefs::Open(platform::PersistentData::PathOf("prefs.sqlite"));
    platform::Device().screenWidth = 540;
    platform::Device().screenHeight = 960;
    platform::AppOptions options;
    options.headless = true;
    compendium::ApplyServiceOptions(options);
    platform::AudioClips::PreloadInBackground();  // as the program does, before the display
    engine_ = std::make_unique<platform::Engine>();
    input_ = &engine_->System<platform::InputSystem>();
    engine_->AddSystem(std::make_unique<platform::UiSystem>(*engine_));
    // Looked up again because ownership of the system moved into the engine; the overlay painter
    // below keeps this raw pointer.
    auto* ui = engine_->FindSystem<platform::UiSystem>();
    render_ = &engine_->System<platform::RenderSystem>();
    auto opening = platform::Display::OpenHeadless();
    if (!opening.display) {
        throw std::runtime_error("no offscreen display: " + opening.error);
    }
    // Every frame drawn, as in a window: the frames cost what a player's do.
    opening.display->SetRasterization(platform::Display::Rasterization::EveryFrame);
    render_->AttachDisplay(std::move(opening.display));
    render_->AddOverlayPainter(platform::UiSystem::kPaintOrder,
                               [ui](platform::DrawList& list) { ui->Paint(list); });
    engine_->AddSystem(
        std::make_unique<platform::AudioSystem>(std::make_unique<platform::SilentOutput>()));
    compendium::RegisterAllScenes(*engine_);
    // Built last: it receives the finished engine and this object, whose overrides rely on input_
    // and render_ being set.
    session_ = std::make_unique<platform::AutomationSession>(*engine_, *this);
}

TimedProgram::~TimedProgram() {
    // The session goes before the engine it was built on.
    session_.reset();
    engine_.reset();  // scenes first, then the store they may write on destruction
    platform::Prefs::Close();
}

void TimedProgram::Boot() {
    // Gets default options, not the headless ones the constructor filled in.
    engine_->LoadSceneNow(compendium::FirstScene(platform::AppOptions{}));
}

nlohmann::json TimedProgram::Send(const nlohmann::json& command) {
    return session_->Execute(command.dump());
}

void TimedProgram::BeginStage(std::string name) {
    // With the counter back at 0, the pre-increment in StepFrames numbers the first frame of the
    // stage 1.
    stage_ = std::move(name);
    frameOfStage_ = 0;
}

// Steps the engine one frame at a time, whatever the count, so that each frame gets its own
// record. A count of zero or less records nothing.
void TimedProgram::StepFrames(int count) {
    using Clock = std::chrono::steady_clock;
    for (int i = 0; i < count; ++i) {
        const Clock::time_point start = Clock::now();
        engine_->StepFrames(1);
        // Measured before the record is stored and before any pacing sleep, so neither adds to the
        // frame's time.
        const std::chrono::duration<double, std::milli> spent = Clock::now() - start;
        frames_.push_back({spent.count(), stage_, engine_->activeSceneName(), ++frameOfStage_});
        if (paced_) {
            // The deadline counts from the frame's start: after a 5 ms frame about 11.7 ms are
            // slept, while after a 20 ms frame the deadline has passed and the call returns at
            // once.
            std::this_thread::sleep_until(start + std::chrono::microseconds(16'667));
        }
    }
}

void TimedProgram::InjectPointer(platform::PointerAction action, glm::vec2 p) {
    switch (action) {
        case platform::PointerAction::Press:
            input_->QueuePointerDown(p);
            break;
        case platform::PointerAction::Move:
            input_->QueuePointerMove(p);
            break;
        case platform::PointerAction::Release:
            input_->QueuePointerUp(p);
            break;
    }
}

void TimedProgram::InjectBackKey() {
    input_->QueueBackKey();
}

std::optional<std::string> TimedProgram::Screenshot(const std::string& path) {
    return render_->display()->Screenshot(path);
}

std::optional<glm::vec2> TimedProgram::ScreenPointOf(const platform::SceneObject& object) {
    // UI objects are laid out as rectangles, so their centre is the point to tap; an object
    // without one is left to the render system to locate.
    if (const auto* rect = object.GetBehaviour<platform::RectTransform>()) {
        return rect->screenRect().center();
    }
    return render_->ScreenPointOf(object);
}

void TimedProgram::DescribeWidgets(const platform::SceneObject& object, nlohmann::json& out) {
    platform::DescribeWidgetsOf(object, out);
}

}  // namespace frame_tour
