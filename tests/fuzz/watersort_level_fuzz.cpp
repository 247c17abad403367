// Water Sort level settings: any text is read without a crash and never leaves a category
// empty; what was read writes out and reads back without new problems.
#include "tests/fuzz/fuzz_target.h"
#include "watersort/level_data_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const watersort::LevelDataReadResult read =
        watersort::ReadGameLevelSettings(fuzz::AsText(data, size));
    for (const watersort::LevelsCategories category : watersort::kAllCategories) {
        fuzz::Require(!read.settings.levelsOf(category).empty(), "no category is left empty");
    }
    const std::string written = watersort::WriteGameLevelSettings(read.settings);
    const watersort::LevelDataReadResult again = watersort::ReadGameLevelSettings(written);
    fuzz::Require(again.usedFile, "written settings are usable");
    return 0;
}
