// The progress save file: any text either overwrites the record or leaves it exactly as it
// was, and an accepted record writes out to a text that reads back to the same record.
#include "shell/progress/save_data.h"
#include "shell/progress/save_data_json.h"
#include "tests/fuzz/fuzz_target.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const SaveData untouched;
    SaveData record;
    if (!OverwriteSaveDataFromJson(fuzz::AsText(data, size), record)) {
        fuzz::Require(record == untouched, "a refused save file leaves the record as it was");
        return 0;
    }
    SaveData again;
    fuzz::Require(OverwriteSaveDataFromJson(SaveDataToJson(record), again),
                  "a written save file reads back");
    fuzz::Require(again == record, "a written save file reads back to the same record");
    return 0;
}
