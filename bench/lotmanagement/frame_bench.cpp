// One frame of Lot Management's largest lot with every point and stand owned and every car of
// the pools driving at once: the frame recorded, then rasterised into a 540 x 960 surface with
// the reference triangle filler and with the current one.
#include <filesystem>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "bench/render/filler_comparison.h"
#include "lotmanagement/car_handler.h"
#include "lotmanagement/destination_handler.h"
#include "lotmanagement/game_controller.h"
#include "lotmanagement/lot_scene.h"
#include "lotmanagement/model/lot_levels.h"
#include "lotmanagement/start_point.h"
#include "lotmanagement/start_stand_handler.h"
#include "platform/audio/audio_output.h"
#include "platform/audio/audio_system.h"
#include "platform/core/device.h"
#include "platform/core/persistent_data.h"
#include "platform/navigation/nav_agent.h"
#include "platform/render/render_system.h"
#include "platform/scene/engine.h"
#include "platform/ui/ui_system.h"
#include "shell/progress/save_data.h"
#include "tests/platform/render/reference_surface_filler.h"

namespace {

using lotmanagement::GameController;

// Owns an engine with the lot scene loaded and keeps plain pointers to the cars in it, so they
// hold only while that scene stays loaded. cars_ and next_ run in parallel: next_[i] is the index
// in bays_ that car i is heading for.
class BusyLotBench {
  public:
    BusyLotBench() {
        const auto folder = std::filesystem::temp_directory_path() / "lotmanagement_frame_bench";
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        // The reset has to come before reachability is set, or it would undo that setting.
        platform::ResetDevice();
        platform::Device().reachability = platform::NetworkReachability::NotReachable;
        platform::PersistentData::SetFolder(folder);
        UseLargestLotFullyOwned();
        engine_.AddSystem(
            std::make_unique<platform::AudioSystem>(std::make_unique<platform::SilentOutput>()));
        auto& ui = engine_.System<platform::UiSystem>();
        auto render = std::make_unique<platform::RenderSystem>();
        // The plain pointer is taken while the unique_ptr still owns the system; after the move
        // into the engine below, render is empty and render_ is the way back to it.
        render_ = render.get();
        render->AddOverlayPainter(platform::UiSystem::kPaintOrder,
                                  [&ui](platform::DrawList& list) { ui.Paint(list); });
        engine_.AddSystem(std::move(render));
        RegisterLotManagementScenes(engine_);
        engine_.LoadSceneNow("LotManagementAStar");
        // TakeEveryCar dereferences the controller and its current level, so both must exist once
        // these frames have run.
        engine_.StepFrames(3);
        TakeEveryCar();
        engine_.StepSeconds(1.0);  // every car on its way
    }
    ~BusyLotBench() { platform::PersistentData::ResetFolderForTesting(); }
    BusyLotBench(const BusyLotBench&) = delete;
    BusyLotBench& operator=(const BusyLotBench&) = delete;

    // Sends every car that has arrived to its next bay, so that all keep driving.
    void Frame() {
        // The step comes first, so a car that arrives in this frame gets its new destination now
        // and starts towards it in the next one.
        engine_.StepFrames(1);
        for (size_t i = 0; i < cars_.size(); ++i) {
            platform::NavAgent* agent = cars_[i]->agent();
            // A car without an agent is passed over. An agent with no path counts as arrived, so
            // it is sent off again instead of standing still.
            if (agent && (agent->reachedEndOfPath() || !agent->hasPath())) {
                // Moves seven bays on and wraps at the end of the list: with 10 bays, a car that
                // reached bay 5 goes to (5 + 7) % 10 = 2.
                next_[i] = (next_[i] + 7) % bays_.size();
                agent->SetDestination(bays_[next_[i]]);
            }
        }
    }
    [[nodiscard]] platform::RenderSystem& render() { return *render_; }
    [[nodiscard]] size_t cars() const { return cars_.size(); }
    [[nodiscard]] size_t moving() const {
        size_t count = 0;
        for (const auto& car : cars_) {
            const platform::NavAgent* agent = car->agent();
            // The conditional applies to the whole && expression, so a car adds 1 only if it has
            // an agent and that agent is faster than 0.01; a smaller drift counts as standing.
            count += agent && glm::length(agent->velocity()) > 0.01f ? 1 : 0;
        }
        return count;
    }

  private:
    static void UseLargestLotFullyOwned() {
        // The benchmark function is called once or more for every argument in one process. A new
        // SaveData each time keeps the entries pushed below from piling up.
        SaveData::Instance = std::make_shared<SaveData>();
        const std::vector<lotmanagement::LevelInfo>& levels = lotmanagement::LotLevels();
        for (const lotmanagement::LevelInfo& info : levels) {
            // One entry for each level, in level order, holding the full number of stands and then
            // of bays: a level with 3 stands and 12 bays gets {3, 12}.
            SaveData::Instance->ParkingLotLevelData.push_back(
                {static_cast<int>(info.standObjs.size()), static_cast<int>(info.parkObjs.size())});
        }
        // The number of levels, not the last index: with 5 levels this stores 5.
        SaveData::Instance->LotManagementLevel = static_cast<int>(levels.size());
        SaveData::Instance->LotManagementTutorial = 5;
    }

    // Every pooled car leaves the stand handler's care and drives between the lot's bays.
    void TakeEveryCar() {
        GameController& controller = *GameController::Instance();
        const lotmanagement::SceneLevelInfo& level = *controller.current();
        // The bays are gathered before the cars because the loop below takes indices modulo
        // bays_.size(). They keep the order of level.parkObjs, so one index serves both lists.
        for (const auto& point : level.parkObjs) {
            bays_.push_back(point->ParkingPointPos->position());
        }
        size_t serial = 0;
        for (auto* pool : controller.startPointRef->pools()) {
            for (const auto& car : *pool) {
                car->StopAllRoutines();
                car->CarSituationState = lotmanagement::CarSituationStates::Movning;
                // Cars are dealt to the stands in turn, and every five cars the row moves back by
                // 4 along z. In a lot of 5 stands, car 12 starts at stand 2, shifted by -4 * (12 /
                // 5) = -8; the division is a whole-number one.
                const size_t stand = serial % level.standObjs.size();
                car->object().setPosition(level.standObjs[stand]->object().position() +
                                          glm::vec3(0.0f, 0.0f, -4.0f * (serial / 5)));
                cars_.push_back(car.get());
                // Pushed before DriveTo, which reads this car's bay from next_.back().
                next_.push_back(serial % bays_.size());
                car->DriveTo(*level.parkObjs[next_.back()]->ParkingPointPos);
                ++serial;
            }
        }
    }

    platform::Engine engine_;
    platform::RenderSystem* render_ = nullptr;
    std::vector<lotmanagement::CarHandler*> cars_;
    std::vector<glm::vec3> bays_;
    std::vector<size_t> next_;
};

// Triangles of the frame's meshes, anti-aliasing ramps included.
size_t TrianglesIn(const platform::DrawList& frame) {
    // Vertices come three to a triangle, with no sharing between neighbours; commands of other
    // kinds are left out of the count.
    size_t vertices = 0;
    for (const platform::DrawCommand& command : frame.commands()) {
        if (command.kind == platform::DrawKind::Triangles) {
            vertices += command.vertices.size();
        }
    }
    return vertices / 3;
}

// Each frame recorded, then rasterised with the reference filler and the current one.
void BM_BusiestLotFrame(benchmark::State& state) {
    // Built before the timed loop, so loading the scene and the first second of driving stay out
    // of the figures.
    BusyLotBench bench;
    platform::FillerComparison comparison(platform::reference::FillTriangles,
                                          static_cast<int>(state.range(0)));
    size_t moving = 0, frames = 0, triangles = 0;
    for (auto _ : state) {
        comparison.Frame([&] { bench.Frame(); }, bench.render().frame(), &bench.render().images());
        moving += bench.moving();
        triangles += TrianglesIn(bench.render().frame());
        ++frames;
    }
    comparison.Report(state);
    state.counters["cars"] = static_cast<double>(bench.cars());
    // An average over the frames: 40 cars moving in one frame and 44 in the next give 42. The
    // check avoids dividing by zero when no frame ran.
    state.counters["moving"] = frames ? static_cast<double>(moving) / frames : 0.0;
    state.counters["triangles"] = frames ? static_cast<double>(triangles) / frames : 0.0;
}
// The argument: bands (threads) of the current side.
BENCHMARK(BM_BusiestLotFrame)
    ->ArgName("bands")
    ->Arg(1)
    ->Arg(2)
    ->Arg(4)
    ->Unit(benchmark::kMicrosecond)
    ->MinTime(2.0);

}  // namespace
