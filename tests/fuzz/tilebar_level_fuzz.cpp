// Tile-bar level templates: any text is read without a crash; an accepted template deals its
// placeholders exactly, and writes out and reads back as the same template.
#include "tests/fuzz/fuzz_target.h"
#include "tilematch/tilebar/model/bar_level.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const tilematch::tilebar::BarLevelRead read =
        tilematch::tilebar::ReadBarLevel(fuzz::AsText(data, size));
    if (!read) {
        fuzz::Require(!read.error.empty(), "a refused template says why");
        return 0;
    }
    fuzz::Require(tilematch::tilebar::DealCountProblem(*read.level).empty(),
                  "an accepted template fills its placeholders exactly");
    const std::string written = tilematch::tilebar::WriteBarLevel(*read.level);
    const tilematch::tilebar::BarLevelRead again = tilematch::tilebar::ReadBarLevel(written);
    fuzz::Require(again && tilematch::tilebar::WriteBarLevel(*again.level) == written,
                  "a written template reads back the same");
    return 0;
}
