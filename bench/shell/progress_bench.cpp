// Cost of the progress store with a full record (30 lot levels, six vehicles, six trails).
// SaveProgress should be dominated by the one durable file replacement; the digest copy, the two
// serialisations and the hash together should stay well under 0.2 ms.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/core/bench_folder.h"
#include "platform/core/persistent_data.h"
#include "shell/progress/save_data_json.h"
#include "shell/progress/tarn_save_load.h"
#include "tests/shell/progress/filled_record.h"

namespace {

class FullRecord {
  public:
    FullRecord() {
        platform::PersistentData::SetFolder(folder_ / "data");
        SaveData::Instance = std::make_shared<SaveData>(shell_testing::FilledRecord());
    }
    ~FullRecord() {
        SaveData::Instance.reset();
        platform::PersistentData::ResetFolderForTesting();
    }

  private:
    platform::bench::BenchFolder folder_;
};

void BM_SaveProgress(benchmark::State& state) {
    FullRecord record;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Tarn_SaveLoad::SaveProgress());
    }
}
BENCHMARK(BM_SaveProgress)->Unit(benchmark::kMicrosecond)->UseRealTime();

// Everything SaveProgress does except writing the file.
void BM_SaveProgressWithoutFile(benchmark::State& state) {
    FullRecord record;
    for (auto _ : state) {
        SaveData& live = *SaveData::Instance;
        live.hashOfSaveData = Tarn_SaveLoad::HashGenerator(Tarn_SaveLoad::SaveObjectJSON());
        benchmark::DoNotOptimize(SaveDataToJson(live));
    }
}
BENCHMARK(BM_SaveProgressWithoutFile)->Unit(benchmark::kMicrosecond);

void BM_LoadProgress(benchmark::State& state) {
    FullRecord record;
    Tarn_SaveLoad::SaveProgress();
    for (auto _ : state) {
        Tarn_SaveLoad::LoadProgress();
        benchmark::DoNotOptimize(SaveData::Instance->Coins);
    }
}
BENCHMARK(BM_LoadProgress)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
