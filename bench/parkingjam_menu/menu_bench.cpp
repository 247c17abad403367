// The hub with the Parking Jam menu: building the scene (every panel included), and one frame
// with the store open (ticks, tweens and the recorded draw list of the interface).
#include <filesystem>
#include <memory>

#include <benchmark/benchmark.h>

#include "parkingjam_menu/menu_scene.h"
#include "parkingjam_menu/tarn_main_menu.h"
#include "platform/audio/audio_output.h"
#include "platform/audio/audio_system.h"
#include "platform/core/device.h"
#include "platform/core/key_value_store.h"
#include "platform/core/persistent_data.h"
#include "platform/input/input_system.h"
#include "platform/render/render_system.h"
#include "platform/scene/engine.h"
#include "platform/ui/button.h"
#include "platform/ui/ui_system.h"
#include "shell/progress/game_manager.h"

namespace {

// Owns an engine with silent audio and keeps its preferences in a temporary folder of its own.
// Those settings are process-wide, so one instance at a time. The order is Open, then OpenStore,
// then Frame.
class MenuBench {
  public:
    MenuBench() {
        const auto folder = std::filesystem::temp_directory_path() / "parkingjam_menu_bench";
        // Clears what an earlier run left, so each run starts from empty preferences.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        platform::ResetDevice();
        platform::PersistentData::SetFolder(folder);
        platform::Prefs::Open(folder / "prefs.sqlite");
        engine_.AddSystem(
            std::make_unique<platform::AudioSystem>(std::make_unique<platform::SilentOutput>()));
        auto& ui = engine_.System<platform::UiSystem>();
        auto render = std::make_unique<platform::RenderSystem>();
        render->AddOverlayPainter(platform::UiSystem::kPaintOrder,
                                  [&ui](platform::DrawList& list) { ui.Paint(list); });
        engine_.AddSystem(std::move(render));
        engine_.System<platform::InputSystem>();
        RegisterParkingJamMenuScenes(engine_);
    }
    // The engine member outlives this body, so its teardown runs after the preferences are closed.
    ~MenuBench() {
        platform::Prefs::Close();
        platform::PersistentData::ResetFolderForTesting();
    }
    MenuBench(const MenuBench&) = delete;
    MenuBench& operator=(const MenuBench&) = delete;

    void Open() {
        // The flag sits on the shared game manager and would carry over from one load to the next;
        // clearing it makes each build start alike.
        GameManager::Instance().Initialized = false;
        (void)engine_.LoadSceneNow("MainMenu");
    }
    void OpenStore() {
        // A second of menu time passes before the click, and another after it, so that the opening
        // falls outside the timed frames.
        engine_.StepSeconds(1.0);
        // The path must match the menu's object names, since the result is used without a check.
        // Clicking the behaviour directly needs no pointer position.
        engine_.Find("Canvas/ParkingJamMenu/Entries/StoreButton")
            ->GetBehaviour<platform::Button>()
            ->Click();
        engine_.StepSeconds(1.0);
    }
    void Frame() { engine_.StepFrames(1); }

  private:
    platform::Engine engine_;
};

// The engine and its systems are set up once, outside the timing; each iteration loads the scene
// into the same engine.
void BM_BuildMenuScene(benchmark::State& state) {
    MenuBench bench;
    for (auto _ : state) {
        bench.Open();
    }
}
BENCHMARK(BM_BuildMenuScene)->Unit(benchmark::kMillisecond);

// The store is opened once before the loop, so successive iterations time successive frames of the
// same open panel.
void BM_MenuFrameWithTheStoreOpen(benchmark::State& state) {
    MenuBench bench;
    bench.Open();
    bench.OpenStore();
    for (auto _ : state) {
        bench.Frame();
    }
}
BENCHMARK(BM_MenuFrameWithTheStoreOpen)->Unit(benchmark::kMicrosecond);

}  // namespace
