#include <random>
#include <vector>

#include <benchmark/benchmark.h>
#include <glm/geometric.hpp>

#include "bench/physics/parking_lot_scene.h"
#include "platform/physics/physics.h"
#include "platform/scene/engine.h"

namespace platform::bench {
namespace {

constexpr double kStep = 0.02;

// The lot after a second of driving, so cars are spread out and some are pressed together.
struct DrivenLot {
    DrivenLot() {
        BuildParkingLot(engine);
        engine.StepFrames(50, kStep);
    }
    Engine engine;
};

// One engine frame of 0.02 s: the cars' OnPhysicsStep, then one physics step with its events.
void BM_PhysicsStep(benchmark::State& state) {
    DrivenLot lot;
    for (auto _ : state) {
        lot.engine.StepFrames(1, kStep);
    }
}
BENCHMARK(BM_PhysicsStep)->Unit(benchmark::kMicrosecond);

// The physics step alone: synchronise, simulate, write back, deliver events.
void BM_SimulateStep(benchmark::State& state) {
    DrivenLot lot;
    PhysicsWorld& world = lot.engine.System<PhysicsWorld>();
    for (auto _ : state) {
        world.Simulate(static_cast<float>(kStep));
    }
}
BENCHMARK(BM_SimulateStep)->Unit(benchmark::kMicrosecond);

struct Ray {
    glm::vec3 origin;
    glm::vec3 direction;
};

std::vector<Ray> LookAheadRays() {
    std::mt19937 random(11);
    std::uniform_real_distribution<float> inside(-19.0f, 19.0f);
    std::uniform_real_distribution<float> turn(-1.0f, 1.0f);
    std::vector<Ray> rays(1000);
    for (Ray& r : rays) {
        r.origin = {inside(random), 0.5f, inside(random)};
        r.direction = glm::normalize(glm::vec3(turn(random), 0.0f, turn(random)) + 1e-3f);
    }
    return rays;
}

// 1,000 rays across the lot (8 m each), as pedestrians look ahead.
void BM_Raycast1000(benchmark::State& state) {
    DrivenLot lot;
    const std::vector<Ray> rays = LookAheadRays();
    int hits = 0;
    for (auto _ : state) {
        for (const Ray& r : rays) {
            hits += Physics::Raycast(r.origin, r.direction, 8.0f).has_value();
        }
    }
    benchmark::DoNotOptimize(hits);
    state.counters["hits/iteration"] = benchmark::Counter(hits, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_Raycast1000)->Unit(benchmark::kMicrosecond);

// The same rays with automatic synchronisation off and one SyncTransforms() before them.
void BM_Raycast1000SyncedOnce(benchmark::State& state) {
    DrivenLot lot;
    const std::vector<Ray> rays = LookAheadRays();
    Physics::SetAutoSyncTransforms(false);
    int hits = 0;
    for (auto _ : state) {
        Physics::SyncTransforms();
        for (const Ray& r : rays) {
            hits += Physics::Raycast(r.origin, r.direction, 8.0f).has_value();
        }
    }
    benchmark::DoNotOptimize(hits);
}
BENCHMARK(BM_Raycast1000SyncedOnce)->Unit(benchmark::kMicrosecond);

// 1,000 picking rays straight down from a camera above the lot.
void BM_PickRaycast1000(benchmark::State& state) {
    DrivenLot lot;
    std::vector<Ray> rays = LookAheadRays();
    for (Ray& r : rays) {
        r.origin.y = 30.0f;
        r.direction = {0.0f, -1.0f, 0.0f};
    }
    for (auto _ : state) {
        for (const Ray& r : rays) {
            benchmark::DoNotOptimize(Physics::Raycast(r.origin, r.direction));
        }
    }
}
BENCHMARK(BM_PickRaycast1000)->Unit(benchmark::kMicrosecond);

// A box sweep and an overlap test, once each, as a pedestrian's look-ahead does.
void BM_BoxCastAndOverlap(benchmark::State& state) {
    DrivenLot lot;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Physics::BoxCast({0, 0.5f, 0}, {0.3f, 0.5f, 0.3f}, {1, 0, 0},
                                                  glm::quat(1, 0, 0, 0), 10.0f));
        benchmark::DoNotOptimize(Physics::OverlapBox({5, 0.5f, 5}, {2, 0.5f, 2}));
    }
}
BENCHMARK(BM_BoxCastAndOverlap)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace platform::bench
