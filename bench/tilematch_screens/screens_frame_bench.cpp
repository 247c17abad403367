// Frames of Tile Match's busiest menu screens at 540x960, recorded and rasterised in full every
// frame: the menu at rest (logo bobbing, chest pulsing) and the spin wheel turning over it.
#include <filesystem>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "platform/audio/audio_output.h"
#include "platform/audio/audio_system.h"
#include "platform/core/device.h"
#include "platform/core/key_value_store.h"
#include "platform/core/log.h"
#include "platform/core/persistent_data.h"
#include "platform/input/input_system.h"
#include "platform/render/display.h"
#include "platform/render/render_system.h"
#include "platform/scene/engine.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_system.h"
#include "tilematch/config.h"
#include "tilematch/menu/spin_popup.h"
#include "tilematch/register_scenes.h"

namespace {

using namespace tilematch;

// Runs the whole menu scene on a headless display and times single engine frames of it, at rest
// and with the spin wheel turning. The constructor does the setup and steps two seconds before any
// timing; for the wheel, OpenWheel has to come before StartSpin. Buttons are pressed through
// queued pointer events, so a press advances the engine by two frames of its own. Preferences and
// Config are shared by the process, so the destructor resets and closes them for the next
// benchmark.
class MenuBench {
  public:
    MenuBench() {
        const auto folder = std::filesystem::temp_directory_path() / "tilematch_screens_bench";
        // Emptied before the store is opened in it, so that preferences left by an earlier run
        // cannot change the menu.
        std::filesystem::remove_all(folder);
        platform::PersistentData::SetFolder(folder);
        platform::Prefs::Open(folder / "prefs.sqlite");
        platform::Log::SetEcho(false);
        platform::Device().screenWidth = 540;
        platform::Device().screenHeight = 960;
        Config::ResetForTesting();
        Config::SetCurrLevel(12);
        Config::SetChestCountStar(15);
        input_ = &engine_.System<platform::InputSystem>();
        engine_.AddSystem(
            std::make_unique<platform::AudioSystem>(std::make_unique<platform::SilentOutput>()));
        auto& ui = engine_.System<platform::UiSystem>();
        auto render = std::make_unique<platform::RenderSystem>();
        auto opened = platform::Display::OpenHeadless();
        // Set before the display is moved into the render system. EveryFrame keeps frames
        // comparable even when nothing on the screen changed.
        opened.display->SetRasterization(platform::Display::Rasterization::EveryFrame);
        render->AttachDisplay(std::move(opened.display));
        render->AddOverlayPainter(platform::UiSystem::kPaintOrder,
                                  [&ui](platform::DrawList& list) { ui.Paint(list); });
        engine_.AddSystem(std::move(render));
        RegisterTileMatchScenes(engine_);
        engine_.LoadSceneNow(std::string(kSceneMenu));
        engine_.StepSeconds(2.0);
    }
    ~MenuBench() {
        Config::ResetForTesting();
        platform::Prefs::Close();
    }

    void OpenWheel() {
        Tap("BtnSpin");
        engine_.StepSeconds(2.5);
    }
    // A coin spin, then a second into it, where the wheel turns fastest.
    void StartSpin() {
        // Topped up before each spin, so the number of spins in a long run is not limited by the
        // coins.
        Config::SetCoin(1000);
        Tap("BtnSpinCoin");
        engine_.StepSeconds(1.0);
    }
    // Also false when no SpinPopup exists, so a caller cannot tell a finished spin from a closed
    // wheel.
    [[nodiscard]] bool Spinning() const {
        const auto* spin = engine_.FindBehaviour<SpinPopup>();
        return spin && spin->isSpin;
    }
    // Back to the wheel with its buttons, the reward screen closed.
    void CloseReward() {
        Tap("BtnCollect");
        engine_.StepSeconds(1.0);
    }
    void Frame() { engine_.StepFrames(1); }

  private:
    // Does nothing when the object or its rect is missing: a renamed button shows up only as a
    // screen that does not react. Press and release are queued in separate frames at the point
    // read before the press, even if the button moves meanwhile.
    void Tap(const std::string& name) {
        platform::SceneObject* o = engine_.Find(name);
        auto* rect = o ? o->GetBehaviour<platform::RectTransform>() : nullptr;
        if (!rect) {
            return;
        }
        const glm::vec2 p = rect->frame().Box().center;
        input_->QueuePointerDown(p);
        engine_.StepFrames(1);
        input_->QueuePointerUp(p);
        engine_.StepFrames(1);
    }

    platform::Engine engine_;
    platform::InputSystem* input_ = nullptr;
};

void BM_MenuFrameRasterised(benchmark::State& state) {
    MenuBench bench;
    for (auto _ : state) {
        bench.Frame();
    }
}

void BM_SpinningWheelFrameRasterised(benchmark::State& state) {
    MenuBench bench;
    bench.OpenWheel();
    bench.StartSpin();
    for (auto _ : state) {
        // When the spin ends, closing the reward and spinning again takes about two seconds of
        // engine time, all untimed. Timed frames therefore start one second into each spin.
        if (!bench.Spinning()) {
            state.PauseTiming();
            bench.CloseReward();
            bench.StartSpin();
            state.ResumeTiming();
        }
        bench.Frame();
    }
}

BENCHMARK(BM_MenuFrameRasterised)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SpinningWheelFrameRasterised)->Unit(benchmark::kMicrosecond);

}  // namespace
