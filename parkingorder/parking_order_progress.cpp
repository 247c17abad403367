/*
 * Maps level numbers to resource names, picks the following level and loads level files, turning
 * failures into messages that name the resource.
 */
#include "parkingorder/parking_order_progress.h"

#include "platform/core/resources.h"

namespace parkingorder {

std::string LevelResourcePath(int level) {
    return "Data" + std::to_string(level);
}

int LevelAfter(int level) {
    const int next = level + 1;
    // The first test sends a negative level to 0 without a resource lookup.
    return next > 0 && platform::Resources::Exists(LevelResourcePath(next)) ? next : 0;
}

LevelReadResult LoadLevelResource(int level) {
    const std::string path = LevelResourcePath(level);
    const auto text =
        level >= 0 ? platform::Resources::LoadText(path, kLevelFileMaxBytes) : std::nullopt;
    if (!text) {
        return {std::nullopt, path + ": no such level file"};
    }
    LevelReadResult result = ReadLevelFile(*text);
    if (!result) {
        result.error = path + ": " + result.error;
    }
    return result;
}

}  // namespace parkingorder
