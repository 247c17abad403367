// Water Sort's menu filling its level panel (one button per level of a category, 200 on the
// shipped Easy list) with the frame loop, interface and rasterisation of every frame at 540x960:
// the slowest frame of the menu's first three seconds, and the frame of the Levels button.
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>

#include <benchmark/benchmark.h>

#include "platform/audio/audio_output.h"
#include "platform/audio/audio_system.h"
#include "platform/core/device.h"
#include "platform/core/key_value_store.h"
#include "platform/core/persistent_data.h"
#include "platform/input/input_system.h"
#include "platform/render/display.h"
#include "platform/render/render_system.h"
#include "platform/scene/engine.h"
#include "platform/ui/ui_system.h"
#include "watersort/keys.h"
#include "watersort/main_level_list_manager.h"
#include "watersort/register_scenes.h"

namespace {

using namespace watersort;

class MenuBench {
  public:
    MenuBench() {
        const auto folder = std::filesystem::temp_directory_path() / "watersort_level_panel_bench";
        std::filesystem::remove_all(folder);
        platform::PersistentData::SetFolder(folder);
        platform::Prefs::Open(folder / "prefs.sqlite");
        platform::Prefs::SetInt(kKeyGdprStatus, 0);
        platform::Device().screenWidth = 540;
        platform::Device().screenHeight = 960;
        engine_.System<platform::InputSystem>();
        engine_.AddSystem(
            std::make_unique<platform::AudioSystem>(std::make_unique<platform::SilentOutput>()));
        auto& ui = engine_.System<platform::UiSystem>();
        auto render = std::make_unique<platform::RenderSystem>();
        auto opened = platform::Display::OpenHeadless();
        opened.display->SetRasterization(platform::Display::Rasterization::EveryFrame);
        render->AttachDisplay(std::move(opened.display));
        render->AddOverlayPainter(platform::UiSystem::kPaintOrder,
                                  [&ui](platform::DrawList& list) { ui.Paint(list); });
        engine_.AddSystem(std::move(render));
        RegisterWaterSortScenes(engine_);
    }
    ~MenuBench() { platform::Prefs::Close(); }

    void Open() { engine_.LoadSceneNow(kSceneMenu); }
    // Wall time of the slowest of the next frames.
    double SlowestFrameMs(int frames) {
        double slowest = 0.0;
        for (int i = 0; i < frames; ++i) {
            const auto start = std::chrono::steady_clock::now();
            engine_.StepFrames(1);
            const std::chrono::duration<double, std::milli> spent =
                std::chrono::steady_clock::now() - start;
            slowest = std::max(slowest, spent.count());
        }
        return slowest;
    }
    void Frames(int frames) { engine_.StepFrames(frames); }
    [[nodiscard]] MainLevelListManager& list() const {
        return *engine_.FindBehaviour<MainLevelListManager>();
    }

  private:
    platform::Engine engine_;
};

// Each iteration enters the menu afresh and reports its slowest frame of the first three
// seconds, when the list's start routine prepares the Easy list behind the menu. The first
// entry of the process (first_ms) also pays for what is read once, the level data.
void BM_MenuFirstSecondsSlowestFrame(benchmark::State& state) {
    MenuBench bench;
    bench.Open();
    state.counters["first_ms"] = bench.SlowestFrameMs(180);
    for (auto _ : state) {
        bench.Open();
        state.SetIterationTime(bench.SlowestFrameMs(180) / 1000.0);
    }
    state.counters["buttons"] = static_cast<double>(bench.list().levelListButton.size());
}
BENCHMARK(BM_MenuFirstSecondsSlowestFrame)->Unit(benchmark::kMillisecond)->UseManualTime();

// The player presses Levels: the list is rebuilt and shown; the slowest frame of the next
// half second.
void BM_LevelsButtonSlowestFrame(benchmark::State& state) {
    MenuBench bench;
    bench.Open();
    bench.Frames(180);
    for (auto _ : state) {
        bench.list().clearTheListButtons();
        bench.list().selectEasyLevels();
        state.SetIterationTime(bench.SlowestFrameMs(30) / 1000.0);
    }
    state.counters["buttons"] = static_cast<double>(bench.list().levelListButton.size());
}
BENCHMARK(BM_LevelsButtonSlowestFrame)->Unit(benchmark::kMillisecond)->UseManualTime();

}  // namespace
