// Cost of a preferences save: set some keys, then Save() (one durable transaction).
#include <benchmark/benchmark.h>

#include <string>

#include "bench/core/bench_folder.h"
#include "platform/core/key_value_store.h"

namespace platform {
namespace {

void BM_KeyValueSetAndSave(benchmark::State& state) {
    const int keysPerSave = static_cast<int>(state.range(0));
    bench::BenchFolder folder;
    KeyValueStore store(folder / "prefs.sqlite");
    for (int key = 0; key < 200; ++key) {
        store.SetString("existing" + std::to_string(key), "some saved progress");
    }
    store.Save();
    int counter = 0;
    for (auto _ : state) {
        for (int key = 0; key < keysPerSave; ++key) {
            store.SetInt("key" + std::to_string(key), ++counter);
        }
        if (!store.Save()) {
            state.SkipWithError("save failed");
            break;
        }
    }
}
// Disk time is spent waiting, not computing: measure wall-clock time.
BENCHMARK(BM_KeyValueSetAndSave)->Arg(1)->Arg(10)->UseRealTime()->Unit(benchmark::kMicrosecond);

void BM_KeyValueSetOnly(benchmark::State& state) {
    bench::BenchFolder folder;
    KeyValueStore store(folder / "prefs.sqlite");
    int counter = 0;
    for (auto _ : state) {
        store.SetInt("score", ++counter);
        benchmark::DoNotOptimize(store.GetInt("score"));
    }
}
BENCHMARK(BM_KeyValueSetOnly)->Unit(benchmark::kNanosecond);

}  // namespace
}  // namespace platform
