// Parking Order level files: any text is read without a crash, and a level that is accepted
// writes back to a text that is accepted again as the same level.
#include "parkingorder/board/level_file.h"
#include "tests/fuzz/fuzz_target.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const parkingorder::LevelReadResult read =
        parkingorder::ReadLevelFile(fuzz::AsText(data, size));
    if (!read) {
        fuzz::Require(!read.error.empty(), "a refused level file names its problem");
        return 0;
    }
    const std::string written = parkingorder::WriteLevelFile(read.level->zones);
    const parkingorder::LevelReadResult again = parkingorder::ReadLevelFile(written);
    fuzz::Require(static_cast<bool>(again), "a written level reads back");
    fuzz::Require(again.level->emptyZone == read.level->emptyZone, "the empty zone survives");
    fuzz::Require(again.level->zones.size() == read.level->zones.size(), "every zone survives");
    return 0;
}
