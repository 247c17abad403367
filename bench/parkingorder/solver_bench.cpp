// The breadth-first solver over the shipped level files.

#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include <benchmark/benchmark.h>

#include "parkingorder/board/parking_board.h"
#include "parkingorder/board/solver.h"

namespace {

// Reads Data0.json, Data1.json and so on until a file fails to open. A gap in the numbering
// therefore ends the list early, and a missing folder gives an empty one.
std::vector<std::string> ShippedTexts() {
    std::vector<std::string> texts;
    for (int n = 0;; ++n) {
        std::ifstream in(std::filesystem::path(PARKINGORDER_LEVEL_DIR) /
                         ("Data" + std::to_string(n) + ".json"));
        if (!in) {
            return texts;
        }
        std::ostringstream text;
        text << in.rdbuf();
        texts.push_back(text.str());
    }
}

// Keeps the order of the file numbers, so back() is the board with the highest number.
std::vector<parkingorder::ParkingBoard> ShippedBoards() {
    std::vector<parkingorder::ParkingBoard> boards;
    for (const std::string& text : ShippedTexts()) {
        boards.push_back(
            parkingorder::ParkingBoard::FromLevel(*parkingorder::ReadLevelFile(text).level));
    }
    return boards;
}

// Solves every shipped level once per iteration.
void BM_SolveAllShippedLevels(benchmark::State& state) {
    // Built before the timed loop, so that reading and parsing the files stay out of the solver's
    // figures.
    const auto boards = ShippedBoards();
    if (boards.empty()) {
        state.SkipWithError("no level files found");
        return;
    }
    for (auto _ : state) {
        for (const auto& board : boards) {
            // Keeps the result in use, so the optimiser cannot drop the solve.
            benchmark::DoNotOptimize(parkingorder::SolveBoard(board));
        }
    }
    state.counters["levels"] = static_cast<double>(boards.size());
    // An item is one board: 3 iterations over 60 boards count as 180 items.
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * boards.size()));
}
BENCHMARK(BM_SolveAllShippedLevels)->Unit(benchmark::kMillisecond);

// The last (hardest) level alone.
void BM_SolveHardestLevel(benchmark::State& state) {
    const auto boards = ShippedBoards();
    // Must come before back(), which is undefined on an empty vector.
    if (boards.empty()) {
        state.SkipWithError("no level files found");
        return;
    }
    const auto& board = boards.back();
    for (auto _ : state) {
        benchmark::DoNotOptimize(parkingorder::SolveBoard(board));
    }
}
BENCHMARK(BM_SolveHardestLevel)->Unit(benchmark::kMicrosecond);

// Reading and checking every shipped file, as the game does once per level.
void BM_ReadAllShippedLevels(benchmark::State& state) {
    // The files are loaded once up front, so the loop times ReadLevelFile on text in memory, not
    // disk access.
    const auto texts = ShippedTexts();
    for (auto _ : state) {
        for (const std::string& text : texts) {
            benchmark::DoNotOptimize(parkingorder::ReadLevelFile(text));
        }
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * texts.size()));
}
BENCHMARK(BM_ReadAllShippedLevels)->Unit(benchmark::kMicrosecond);

}  // namespace
