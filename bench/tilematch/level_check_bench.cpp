// The level tool's work for one template: its rules checked and 100 deals played with the
// strategy (the full check does this for each of the 1,000 templates).
#include <benchmark/benchmark.h>

#include "platform/core/text_file.h"
#include "tilematch/board/level_template.h"
#include "tools/tilematch_levels/level_checker.h"

namespace {

void BM_PlayLevelDeals(benchmark::State& state) {
    const int level = static_cast<int>(state.range(0));
    const auto text =
        platform::ReadTextFile(std::string(TILEMATCH_DATA_DIR) + "/TileMatch/DM_Level/Level" +
                               std::to_string(level) + ".json");
    const tilematch::TemplateReadResult read =
        tilematch::ReadLevelTemplate(text.value_or(""), level);
    if (!read) {
        state.SkipWithError(read.error.c_str());
        return;
    }
    tilematch::levels::LevelReport report;
    for (auto _ : state) {
        report =
            tilematch::levels::PlayLevel(*read.level, level, tilematch::levels::kDealsPerLevel);
        benchmark::DoNotOptimize(report.won);
    }
    state.SetLabel(std::to_string(report.tiles) + " tiles, " +
                   std::to_string(static_cast<int>(report.Share())) + "% won");
}
BENCHMARK(BM_PlayLevelDeals)
    ->ArgName("level")
    ->Arg(20)
    ->Arg(500)
    ->Arg(980)
    ->Unit(benchmark::kMillisecond);

}  // namespace
