// World positions of the leaves of a scene like a board's: 16 pieces, each a chain of five
// objects (board, row, bottle, band, leaf), read every frame with one piece moved in between.
// The cached world pose against composing the parent chain on every read, as before the cache.
#include <vector>

#include <benchmark/benchmark.h>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/scene/engine.h"

namespace platform {
namespace {

constexpr int kPieces = 16;
constexpr int kDepth = 5;

glm::mat4 ComposedWorld(const SceneObject& o) {
    const glm::mat4 local = glm::translate(glm::mat4(1.0f), o.localPosition()) *
                            glm::mat4_cast(o.localRotation()) *
                            glm::scale(glm::mat4(1.0f), o.localScale());
    return o.parent() ? ComposedWorld(*o.parent()) * local : local;
}

std::vector<SceneObject*> BuildPieces(Engine& engine) {
    SceneObject* board = engine.CreateObject("board");
    board->setLocalScale({0.5f, 0.5f, 1.0f});
    std::vector<SceneObject*> leaves;
    for (int i = 0; i < kPieces; ++i) {
        SceneObject* o = board;
        for (int d = 1; d < kDepth; ++d) {
            o = engine.CreateObject("part", o);
            o->setLocalPosition({static_cast<float>(i), 0.5f * static_cast<float>(d), 0.0f});
            o->setLocalEulerAngles({0.0f, 0.0f, 5.0f * static_cast<float>(d)});
        }
        leaves.push_back(o);
    }
    return leaves;
}

// reads: world positions read per leaf and frame (renderers, colliders, picking).
void WorldReads(benchmark::State& state, bool cached) {
    Engine engine;
    const std::vector<SceneObject*> leaves = BuildPieces(engine);
    const int reads = static_cast<int>(state.range(0));
    float frame = 0.0f;
    for (auto _ : state) {
        SceneObject* moved = leaves[static_cast<size_t>(frame) % leaves.size()]->parent();
        moved->setLocalPosition({frame, 0.0f, 0.0f});
        frame += 1.0f;
        for (SceneObject* leaf : leaves) {
            for (int r = 0; r < reads; ++r) {
                const glm::vec3 p = cached ? leaf->position() : glm::vec3(ComposedWorld(*leaf)[3]);
                benchmark::DoNotOptimize(p);
            }
        }
    }
    state.SetItemsProcessed(state.iterations() * kPieces * reads);
}

void BM_WorldPositionCached(benchmark::State& state) {
    WorldReads(state, true);
}
void BM_WorldPositionComposed(benchmark::State& state) {
    WorldReads(state, false);
}
BENCHMARK(BM_WorldPositionCached)->Arg(1)->Arg(4);
BENCHMARK(BM_WorldPositionComposed)->Arg(1)->Arg(4);

}  // namespace
}  // namespace platform
