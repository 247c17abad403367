// Tile Match level templates: any text is read without a crash; a template that is accepted
// keeps the rules, and writes out and reads back as the same template.
#include "tests/fuzz/fuzz_target.h"
#include "tilematch/board/level_template.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    for (const int level : {1, 7}) {
        const tilematch::TemplateReadResult read =
            tilematch::ReadLevelTemplate(fuzz::AsText(data, size), level);
        if (!read) {
            fuzz::Require(!read.error.empty(), "a refused template says why");
            continue;
        }
        fuzz::Require(tilematch::CheckTemplateRules(*read.level, level).empty(),
                      "an accepted template keeps the rules");
        const std::string written = tilematch::WriteLevelTemplate(*read.level);
        const tilematch::TemplateReadResult again = tilematch::ReadLevelTemplate(written, level);
        fuzz::Require(again && tilematch::WriteLevelTemplate(*again.level) == written,
                      "a written template reads back the same");
    }
    return 0;
}
