#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "shell/progress/save_data.h"

// The save file's text form: one pretty-printed JSON object whose keys are the record's fields in
// declaration order. The same writer produces the text that is hashed and the text that is
// written, so an unchanged file reproduces its digest exactly.
[[nodiscard]] std::string SaveDataToJson(const SaveData& record);

// Overwrites `record` key by key from `text`: keys present replace fields, missing keys leave
// them, unknown keys are ignored. Text that is not a JSON object, or a known key holding a value
// of the wrong type (a fraction or an out-of-range number for an int, an array of other than 20
// flags for the task lists), makes the whole text malformed: false is returned and `record` is
// left as it was. Text beyond kSaveFileMaxBytes or nested deeper than the record is refused
// unparsed. When `problem` is given, it receives one line saying what was refused.
[[nodiscard]] bool OverwriteSaveDataFromJson(std::string_view text, SaveData& record,
                                             std::string* problem = nullptr);

// A save file is a few kilobytes; this bounds what a reader of one takes in.
inline constexpr std::size_t kSaveFileMaxBytes = 1u << 20;
