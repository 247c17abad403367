// Parking Jam level assets and the level tool's solutions file: any text is read without a
// crash, a refused text names its fault on one line, and an accepted level writes back to a
// text that reads as the same level.
#include "parkingjam/model/level_data.h"
#include "tests/fuzz/fuzz_target.h"
#include "tools/parkingjam_levels/solutions_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = fuzz::AsText(data, size);
    const parkingjam::LevelDataReadResult read = parkingjam::ReadLevelData(text);
    if (!read) {
        fuzz::Require(!read.error.empty(), "a refused level names its fault");
        fuzz::Require(read.error.find('\n') == std::string::npos, "the fault is one line");
    } else {
        const parkingjam::LevelDataReadResult again =
            parkingjam::ReadLevelData(parkingjam::WriteLevelData(*read.level));
        fuzz::Require(static_cast<bool>(again), "a written level reads back");
        fuzz::Require(again.level->VehicleCount() == read.level->VehicleCount(),
                      "every vehicle survives");
        fuzz::Require(again.level->characterWPArr.size() == read.level->characterWPArr.size(),
                      "every route survives");
    }
    const parkingjam::levels::SolutionsReadResult solutions =
        parkingjam::levels::ReadSolutions(text);
    fuzz::Require(solutions.table.has_value() || !solutions.error.empty(),
                  "a refused solutions file names its fault");
    return 0;
}
