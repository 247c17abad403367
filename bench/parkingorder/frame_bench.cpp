// One frame of Parking Order's last level (six zones, the most any level has) while a car
// drives: the frame recorded, then rasterised into a 540 x 960 surface with the reference
// triangle filler and with the current one.
#include <filesystem>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "bench/render/filler_comparison.h"
#include "parkingorder/game_manager_parking_order.h"
#include "parkingorder/parking_order_progress.h"
#include "parkingorder/parking_order_scenes.h"
#include "platform/audio/audio_output.h"
#include "platform/audio/audio_system.h"
#include "platform/core/device.h"
#include "platform/core/key_value_store.h"
#include "platform/core/resources.h"
#include "platform/input/input_system.h"
#include "platform/render/camera.h"
#include "platform/render/render_system.h"
#include "platform/scene/engine.h"
#include "platform/ui/ui_system.h"
#include "tests/platform/render/reference_surface_filler.h"

namespace {

using parkingorder::GameManager_ParkingOrder;

constexpr int kLastLevel = 59;

class DriveBench {
  public:
    DriveBench() {
        const auto folder = std::filesystem::temp_directory_path() / "parkingorder_frame_bench";
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        platform::ResetDevice();
        platform::Prefs::Open(folder / "prefs.sqlite");
        platform::Resources::SetRoot(PARKINGORDER_LEVEL_DIR);
        engine_.AddSystem(
            std::make_unique<platform::AudioSystem>(std::make_unique<platform::SilentOutput>()));
        auto& ui = engine_.System<platform::UiSystem>();
        auto render = std::make_unique<platform::RenderSystem>();
        render_ = render.get();
        render->AddOverlayPainter(platform::UiSystem::kPaintOrder,
                                  [&ui](platform::DrawList& list) { ui.Paint(list); });
        engine_.AddSystem(std::move(render));
        input_ = &engine_.System<platform::InputSystem>();
        RegisterParkingOrderScenes(engine_);
        StartLevel();
    }
    ~DriveBench() { platform::Prefs::Close(); }
    DriveBench(const DriveBench&) = delete;
    DriveBench& operator=(const DriveBench&) = delete;

    // Taps the first car that may drive into the gap, once the last drive is over; starts the
    // level again when it is solved.
    void StartDrive() {
        for (int i = 0; i < 600 && Manager()._moving; ++i) {
            engine_.StepFrames(1);
        }
        if (Manager()._complete) {
            StartLevel();
        }
        for (int zone = 0; zone < static_cast<int>(Manager().CarZone.size()); ++zone) {
            if (Manager().CarZone[static_cast<size_t>(zone)] && Manager().checkCanMove(zone)) {
                Tap(Manager().ZonePosition(zone));
                return;
            }
        }
    }
    [[nodiscard]] bool Driving() { return Manager()._moving; }
    void Frame() { engine_.StepFrames(1); }
    [[nodiscard]] platform::RenderSystem& render() { return *render_; }
    [[nodiscard]] size_t Zones() { return Manager().CarZone.size(); }

  private:
    static GameManager_ParkingOrder& Manager() { return *GameManager_ParkingOrder::Instance(); }

    void StartLevel() {
        platform::Prefs::SetInt(parkingorder::kLevelKey, kLastLevel);
        engine_.LoadSceneNow("gameplay");
        engine_.StepFrames(3);
    }
    void Tap(const glm::vec3& world) {
        const glm::vec3 s = platform::Camera::main()->WorldToScreenPoint(world);
        input_->QueuePointerDown({s.x, s.y});
        engine_.StepFrames(1);
        input_->QueuePointerUp({s.x, s.y});
        engine_.StepFrames(1);
    }

    platform::Engine engine_;
    platform::RenderSystem* render_ = nullptr;
    platform::InputSystem* input_ = nullptr;
};

// Each frame recorded, then rasterised with the reference filler and the current one.
void BM_FrameDrivingSideBySide(benchmark::State& state) {
    DriveBench bench;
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
    state.SetLabel(std::to_string(bench.Zones()) + " zones");
}
// The argument: bands (threads) of the current side.
BENCHMARK(BM_FrameDrivingSideBySide)
    ->ArgName("bands")
    ->Arg(1)
    ->Arg(2)
    ->Arg(4)
    ->Unit(benchmark::kMicrosecond)
    ->MinTime(2.0);

}  // namespace
