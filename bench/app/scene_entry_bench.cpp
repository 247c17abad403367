// The frame that enters a game from the hub, with the program's own scenes, systems and
// rasterisation at 540x960: the scene is built and its first frame drawn in that one frame.
// Beside it, the synthesis of a music loop, which such a frame used to include.
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "app/compendium_scenes.h"
#include "platform/app/app_options.h"
#include "platform/audio/audio_clips.h"
#include "platform/audio/audio_output.h"
#include "platform/audio/audio_system.h"
#include "platform/audio/clip_cache.h"
#include "platform/audio/clips/clip_recipes.h"
#include "platform/core/device.h"
#include "platform/core/key_value_store.h"
#include "platform/core/persistent_data.h"
#include "platform/input/input_system.h"
#include "platform/render/display.h"
#include "platform/render/render_system.h"
#include "platform/scene/engine.h"
#include "platform/ui/ui_system.h"

namespace {

// The program as a headless run builds it, brought through consent and splash to the hub.
class HeadlessProgram {
  public:
    HeadlessProgram() {
        const auto folder = std::filesystem::temp_directory_path() / "scene_entry_bench";
        std::filesystem::remove_all(folder);
        platform::PersistentData::SetFolder(folder);
        platform::Prefs::Open(folder / "prefs.sqlite");
        platform::Device().screenWidth = 540;
        platform::Device().screenHeight = 960;
        platform::AppOptions options;
        options.headless = true;
        compendium::ApplyServiceOptions(options);
        engine_.System<platform::InputSystem>();
        auto& ui = engine_.System<platform::UiSystem>();
        auto render = std::make_unique<platform::RenderSystem>();
        render->AttachDisplay(std::move(platform::Display::OpenHeadless().display));
        render->AddOverlayPainter(platform::UiSystem::kPaintOrder,
                                  [&ui](platform::DrawList& list) { ui.Paint(list); });
        engine_.AddSystem(std::move(render));
        engine_.AddSystem(
            std::make_unique<platform::AudioSystem>(std::make_unique<platform::SilentOutput>()));
        platform::AudioClips::PreloadInBackground();
        compendium::RegisterAllScenes(engine_);
        engine_.LoadSceneNow(compendium::FirstScene(options));
        engine_.StepSeconds(7.5);
    }
    ~HeadlessProgram() { platform::Prefs::Close(); }

    void Enter(const std::string& scene) {
        engine_.LoadScene(scene);
        engine_.StepFrames(1);
    }
    [[nodiscard]] const std::string& activeScene() const { return engine_.activeSceneName(); }

  private:
    platform::Engine engine_;
};

// The first entry of a process is reported beside the repeated ones: it also pays for what a
// scene loads once (level files, textures drawn on first use).
void EnterFromTheHub(benchmark::State& state, const std::string& scene) {
    HeadlessProgram program;
    const auto start = std::chrono::steady_clock::now();
    program.Enter(scene);
    const std::chrono::duration<double, std::milli> first =
        std::chrono::steady_clock::now() - start;
    state.counters["first_ms"] = first.count();
    program.Enter("MainMenu");
    for (auto _ : state) {
        program.Enter(scene);
        state.PauseTiming();
        program.Enter("MainMenu");
        state.ResumeTiming();
    }
    program.Enter(scene);
    state.SetLabel(program.activeScene());
    if (platform::AudioClips::requestsThatWaited() != 0) {
        state.SkipWithError("a scene waited for a clip to be synthesized");
    }
}

void BM_EnterWaterSortMenu(benchmark::State& state) {
    EnterFromTheHub(state, "MainMenu_WaterSort");
}
void BM_EnterWaterSortLevel(benchmark::State& state) {
    EnterFromTheHub(state, "Game_WaterSort");
}
void BM_EnterParkingOrder(benchmark::State& state) {
    EnterFromTheHub(state, "gameplay");
}
BENCHMARK(BM_EnterWaterSortMenu)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EnterWaterSortLevel)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EnterParkingOrder)->Unit(benchmark::kMillisecond);

void BM_SynthesizeMenuMusic(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(platform::clips::MakeMenuMusic().samples().data());
    }
}
void BM_SynthesizeGameMusic(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(platform::clips::MakeGameMusic().samples().data());
    }
}
// Every clip of the library, as the program's background preload makes them: the wall time
// from its start until the last is ready.
void BM_PreloadEveryClip(benchmark::State& state) {
    for (auto _ : state) {
        platform::ClipCache cache(platform::clips::AllRecipes());
        cache.StartPreload(static_cast<int>(state.range(0)));
        cache.FinishPreload();
    }
}
BENCHMARK(BM_SynthesizeMenuMusic)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SynthesizeGameMusic)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PreloadEveryClip)
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Arg(3)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
