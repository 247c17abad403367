// One frame of Parking Jam's heaviest level (level 60: 18 vehicles, 8 barriers of which three
// spin or swing, 2 walking pedestrians) while vehicles drive out along its proven solution: the
// frame stepped with physics and recorded, then rasterised into a 540 x 960 surface with the
// reference triangle filler and with the current one.
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/render/filler_comparison.h"
#include "parkingjam/gameplay_handler.h"
#include "parkingjam/movement_script.h"
#include "parkingjam/parkingjam_scenes.h"
#include "platform/audio/audio_output.h"
#include "platform/audio/audio_system.h"
#include "platform/core/device.h"
#include "platform/core/key_value_store.h"
#include "platform/core/persistent_data.h"
#include "platform/core/resources.h"
#include "platform/input/input_system.h"
#include "platform/physics/physics_world.h"
#include "platform/render/render_system.h"
#include "platform/scene/engine.h"
#include "platform/ui/ui_system.h"
#include "shell/progress/save_data.h"
#include "shell/progress/tarn_save_load.h"
#include "tests/parkingjam/scene/proven_swipes.h"
#include "tests/platform/render/reference_surface_filler.h"

namespace {

using parkingjam::GameplayHandler;
using parkingjam::MovementScript;

constexpr int kHeaviestAsset = 59;

class DriveBench {
  public:
    // hammerArmed: every vehicle flashes with its outline, as while the hammer waits for a press.
    explicit DriveBench(bool hammerArmed = false) : hammerArmed_(hammerArmed), solution_() {
        const auto folder = std::filesystem::temp_directory_path() / "parkingjam_frame_bench";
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
        render_ = render.get();
        render->AddOverlayPainter(platform::UiSystem::kPaintOrder,
                                  [&ui](platform::DrawList& list) { ui.Paint(list); });
        engine_.AddSystem(std::move(render));
        solution_ = parkingjam::testing::ProvenSwipes(kHeaviestAsset);
        RegisterParkingJamScenes(engine_);
        engine_.scenes().Register("MainMenu", -1, nullptr);
        StartLevel();
    }
    ~DriveBench() {
        platform::Prefs::Close();
        platform::PersistentData::ResetFolderForTesting();
    }
    DriveBench(const DriveBench&) = delete;
    DriveBench& operator=(const DriveBench&) = delete;

    // Sends the next vehicle of the solution on its way once the last one has stopped or left
    // the lot; starts the level again when the solution is played out.
    void StartDrive() {
        for (int i = 0; i < 600 && Driving(); ++i) {
            engine_.StepFrames(1);
        }
        if (next_ >= solution_.size()) {
            StartLevel();
        }
        const parkingjam::Swipe& swipe = solution_[next_++];
        const bool forward = swipe.direction == parkingjam::SwipeDirection::Forward;
        MovementScript* vehicle = vehicles_[static_cast<size_t>(swipe.vehicle)];
        vehicle->MoveForward = forward;
        vehicle->MoveBackward = !forward;
        vehicle->startMoving = true;
        driving_ = vehicle;
    }
    [[nodiscard]] bool Driving() const {
        return driving_ && driving_->startMoving && !driving_->boundaryFlag;
    }
    void Frame() { engine_.StepFrames(1); }
    [[nodiscard]] platform::RenderSystem& render() { return *render_; }
    [[nodiscard]] size_t Vehicles() const { return vehicles_.size(); }
    [[nodiscard]] bool HasSolution() const { return !solution_.empty() && !vehicles_.empty(); }

    // Enters the level again; the slowest of its frames until swipes are taken, in seconds.
    double EnterLevel() { return StartLevel(); }

  private:
    double StartLevel() {
        Tarn_SaveLoad::EnsureProgressLoaded();
        SaveData::Instance->ParkingLevel = kHeaviestAsset + 1;
        Tarn_SaveLoad::SaveProgress();
        engine_.LoadSceneNow("ParkingJam");
        double slowest = 0.0;
        for (int i = 0;
             i < 240 && !(GameplayHandler::instance && GameplayHandler::instance->swipingEnabled);
             ++i) {
            const auto start = std::chrono::steady_clock::now();
            engine_.StepFrames(1);
            const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
            slowest = std::max(slowest, took.count());
        }
        engine_.StepFrames(2);
        vehicles_.clear();
        if (platform::SceneObject* container = engine_.Find("Level/Vehicles")) {
            for (const auto& child : container->children()) {
                if (auto* script = child->GetBehaviour<MovementScript>()) {
                    vehicles_.push_back(script);
                }
            }
        }
        next_ = 0;
        driving_ = nullptr;
        if (hammerArmed_ && GameplayHandler::instance) {
            SaveData::Instance->HammerPowerUps = 1;
            GameplayHandler::instance->HammerPowerUp();
        }
        return slowest;
    }

    bool hammerArmed_ = false;
    platform::Engine engine_;
    platform::RenderSystem* render_ = nullptr;
    std::vector<parkingjam::Swipe> solution_;
    std::vector<MovementScript*> vehicles_;
    MovementScript* driving_ = nullptr;
    size_t next_ = 0;
};

// Each frame stepped and recorded, then rasterised with the reference filler and the current
// one.
void FrameDriving(benchmark::State& state, bool hammerArmed) {
    DriveBench bench(hammerArmed);
    if (!bench.HasSolution()) {
        state.SkipWithError("level or solution missing");
        return;
    }
    platform::FillerComparison comparison(platform::reference::FillTriangles,
                                          static_cast<int>(state.range(0)));
    bench.StartDrive();
    for (auto _ : state) {
        if (!bench.Driving()) {
            state.PauseTiming();
            bench.StartDrive();
            state.ResumeTiming();
        }
        comparison.Frame([&] { bench.Frame(); }, bench.render().frame(), &bench.render().images());
    }
    comparison.Report(state);
    size_t triangles = 0;
    for (const platform::DrawCommand& command : bench.render().frame().commands()) {
        triangles += command.vertices.size() / 3;
    }
    state.counters["commands"] = static_cast<double>(bench.render().frame().commands().size());
    state.counters["triangles"] = static_cast<double>(triangles);
    state.SetLabel(std::to_string(bench.Vehicles()) + " vehicles");
}
void BM_FrameDrivingSideBySide(benchmark::State& state) {
    FrameDriving(state, false);
}

// The same frames with the hammer armed: every vehicle in the lot flashing with its outline.
void BM_FrameHammerArmed(benchmark::State& state) {
    FrameDriving(state, true);
}

// The level entered again, from loading the scene to the first swipe taken: every frame of the
// paced build (the vehicles one a frame) with its set-up, drawn but not rasterised.
void BM_EnterHeaviestLevel(benchmark::State& state) {
    DriveBench bench;
    double slowest = 0.0;
    for (auto _ : state) {
        slowest = std::max(slowest, bench.EnterLevel());
    }
    state.counters["slowest_frame_ms"] = slowest * 1000.0;
    state.SetLabel(std::to_string(bench.Vehicles()) + " vehicles");
}
BENCHMARK(BM_EnterHeaviestLevel)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The argument: bands (threads) of the current side.
BENCHMARK(BM_FrameHammerArmed)
    ->ArgName("bands")
    ->Arg(1)
    ->Arg(4)
    ->Unit(benchmark::kMicrosecond)
    ->MinTime(2.0);
BENCHMARK(BM_FrameDrivingSideBySide)
    ->ArgName("bands")
    ->Arg(1)
    ->Arg(2)
    ->Arg(4)
    ->Unit(benchmark::kMicrosecond)
    ->MinTime(2.0);

}  // namespace
