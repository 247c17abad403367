// Parking Jam's hint at its hardest, the lot of asset 65 as dealt (18 vehicles, the search that
// keeps the most states): frames of the scene while the Hint button's search runs on its
// worker, beside frames with no search, and the search itself.
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "parkingjam/gameplay_handler.h"
#include "parkingjam/hint_board.h"
#include "parkingjam/hint_guide.h"
#include "parkingjam/model/level_data.h"
#include "parkingjam/parkingjam_scenes.h"
#include "platform/audio/audio_output.h"
#include "platform/audio/audio_system.h"
#include "platform/core/device.h"
#include "platform/core/key_value_store.h"
#include "platform/core/persistent_data.h"
#include "platform/core/resources.h"
#include "platform/physics/physics_world.h"
#include "platform/render/render_system.h"
#include "platform/scene/engine.h"
#include "platform/ui/ui_system.h"
#include "shell/progress/save_data.h"
#include "shell/progress/tarn_save_load.h"

namespace {

// Index of the level asset. Saved progress counts from one, so the scene is reached through 66,
// while the plain search loads 65 directly; both benchmarks take the number from here so that they
// measure the same board.
constexpr int kHardestAsset = 65;

// Owns an engine with silent audio and sets the process-wide preferences, data folder and resource
// root around it, so only one may live at a time. StartLevel has to succeed before Frame measures
// anything useful, and it may be called again to deal the level anew.
class HintScene {
  public:
    HintScene() {
        const auto folder = std::filesystem::temp_directory_path() / "parkingjam_hint_bench";
        // The folder name is fixed, so whatever an earlier run saved is removed before the
        // preferences open there.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        platform::ResetDevice();
        platform::PersistentData::SetFolder(folder);
        platform::Prefs::Open(folder / "prefs.sqlite");
        platform::Resources::SetRoot(PARKINGJAM_DATA_DIR);
        engine_.AddSystem(
            std::make_unique<platform::AudioSystem>(std::make_unique<platform::SilentOutput>()));
        engine_.System<platform::PhysicsWorld>();
        auto& ui = engine_.System<platform::UiSystem>();
        auto render = std::make_unique<platform::RenderSystem>();
        // The painter holds a reference to the engine's UI system, and it is added before the move
        // below leaves render null.
        render->AddOverlayPainter(platform::UiSystem::kPaintOrder,
                                  [&ui](platform::DrawList& list) { ui.Paint(list); });
        engine_.AddSystem(std::move(render));
        RegisterParkingJamScenes(engine_);
        engine_.scenes().Register("MainMenu", -1, nullptr);
    }
    // This body runs before engine_ is destroyed, so the engine's teardown happens with the
    // preferences already closed and the folder reset.
    ~HintScene() {
        platform::Prefs::Close();
        platform::PersistentData::ResetFolderForTesting();
    }
    HintScene(const HintScene&) = delete;
    HintScene& operator=(const HintScene&) = delete;

    // The level as dealt, its pop-up closed, ready for swipes.
    bool StartLevel() {
        // Progress is loaded first because the next line writes through SaveData::Instance; the
        // level is then set and saved before the scene loads.
        Tarn_SaveLoad::EnsureProgressLoaded();
        SaveData::Instance->ParkingLevel = kHardestAsset + 1;
        Tarn_SaveLoad::SaveProgress();
        engine_.LoadSceneNow("ParkingJam");
        // Stops at the first frame that accepts swipes and gives up after 240; a timeout is
        // reported by the return value below, not here.
        for (int i = 0; i < 240 && !Ready(); ++i) {
            engine_.StepFrames(1);
        }
        engine_.StepFrames(2);
        // After a timeout there may be no handler, and the level may have no pop-up, so both are
        // checked.
        if (auto* handler = parkingjam::GameplayHandler::instance) {
            if (platform::SceneObject* popup = handler->bossLevelPopup.get()) {
                handler->CheckOnPopUpClosed(popup);
            }
        }
        // Readiness is tested again after the pop-up closes, and the guide must exist because the
        // benchmark dereferences it.
        return Ready() && parkingjam::HintGuide::instance;
    }
    void Frame() { engine_.StepFrames(1); }

  private:
    static bool Ready() {
        return parkingjam::GameplayHandler::instance &&
               parkingjam::GameplayHandler::instance->swipingEnabled;
    }
    platform::Engine engine_;
};

// Argument 1: the Hint button pressed, frames timed until the hint shows (the level is opened
// anew, untimed, for the next search); 0: the same frames with no search.
void BM_FrameWhileHintSearches(benchmark::State& state) {
    HintScene scene;
    if (!scene.StartLevel()) {
        state.SkipWithError("level not built");
        return;
    }
    const bool searching = state.range(0) == 1;
    double worstMs = 0.0;
    int searches = 0;
    int frames = 0;
    for (auto _ : state) {
        // Fetched again each iteration, as reopening the level can replace the guide; the press
        // below fetches it once more for the same reason.
        auto* hints = parkingjam::HintGuide::instance;
        // True on the first iteration and whenever a search has ended. The first time no hint is
        // shown, so the level opened before the loop is used as it is.
        if (searching && !hints->waiting()) {
            state.PauseTiming();
            if (hints->shown()) {
                scene.StartLevel();
            }
            parkingjam::HintGuide::instance->HintPressed();
            ++searches;
            state.ResumeTiming();
        }
        // The benchmark library reports only an average, so each frame is also timed here to keep
        // the slowest one.
        const auto start = std::chrono::steady_clock::now();
        scene.Frame();
        const std::chrono::duration<double, std::milli> took =
            std::chrono::steady_clock::now() - start;
        worstMs = std::max(worstMs, took.count());
        ++frames;
    }
    state.counters["worst_ms"] = worstMs;
    // With argument 0 no search starts, and the division would be by zero. With argument 1, 300
    // frames over 4 presses give 75; a search still running at the end counts too.
    if (searching) {
        state.counters["frames_per_search"] = static_cast<double>(frames) / searches;
    }
}
BENCHMARK(BM_FrameWhileHintSearches)
    ->ArgName("searching")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond)
    ->MinTime(1.0);

// The search itself, as the worker runs it: the first swipe of a shortest win from the lot
// as dealt.
void BM_SwipeHintHardestBoard(benchmark::State& state) {
    // No HintScene is built here, so the root is set again for when this benchmark runs alone.
    platform::Resources::SetRoot(PARKINGJAM_DATA_DIR);
    const parkingjam::LevelDataReadResult level = parkingjam::LoadLevelData(kHardestAsset);
    if (!level) {
        state.SkipWithError(level.error.c_str());
        return;
    }
    const parkingjam::LotModelResult lot = parkingjam::BuildLotModel(*level.level);
    // Only a boss level passes its move total to the search; other levels pass no value.
    const std::optional<int> moves =
        level.level->isBossLevel ? std::optional<int>(level.level->totalMoves) : std::nullopt;
    // Declared outside the loop because the label reads the last result.
    parkingjam::NextSwipe hint;
    for (auto _ : state) {
        hint = parkingjam::FindSwipeHint(*lot.model, lot.start, moves);
        benchmark::DoNotOptimize(hint);
    }
    state.SetLabel("asset " + std::to_string(kHardestAsset) + ": " +
                   std::to_string(hint.swipesLeft) + " swipes left");
}
BENCHMARK(BM_SwipeHintHardestBoard)->Unit(benchmark::kMillisecond);

}  // namespace
