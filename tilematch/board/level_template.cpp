/*
 * Turns level template JSON into a `LevelTemplate` and back. Reading passes through three stages:
 * bounded parsing, a check of shape and number ranges, and the rules that a playable level must
 * meet. The first problem ends the reading and is returned as text, to which the loader adds the
 * file name. The shape readers report success with nullopt, the rule check with an empty string.
 */
#include "tilematch/board/level_template.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <set>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/core/bounded_json.h"
#include "platform/core/resources.h"

namespace tilematch {

namespace {

using nlohmann::json;
using platform::JsonExcerpt;

// A template nests four deep (root, floors, a floor, a cell).
constexpr platform::JsonReadLimits kTemplateLimits{kTemplateMaxBytes, 6};
// Both the highest item number and the longest list allowed. The message in `ReadTemplate` spells
// out 1..20, so change the two together.
constexpr int kItemKinds = 20;

TemplateReadResult Fail(std::string error) {
    return TemplateReadResult{std::nullopt, std::move(error)};
}

// An integer within [lo, hi], or nullopt.
std::optional<int> IntIn(const json& value, int lo, int hi) {
    // Numbers written with a fraction are rejected, even 3.0.
    if (!value.is_number_integer()) {
        return std::nullopt;
    }
    // The range is tested on 64 bits before narrowing, so 4294967297 is refused instead of
    // wrapping round to 1.
    if (value.is_number_unsigned()) {
        const auto v = value.get<std::uint64_t>();
        return v <= static_cast<std::uint64_t>(std::max(hi, 0)) && static_cast<int>(v) >= lo
                   ? std::optional<int>(static_cast<int>(v))
                   : std::nullopt;
    }
    const auto v = value.get<std::int64_t>();
    return v >= lo && v <= hi ? std::optional<int>(static_cast<int>(v)) : std::nullopt;
}

// Reads a list of small integers into out; false when it is not one.
bool ReadIntList(const json& value, int lo, int hi, std::size_t maxSize, std::vector<int>& out) {
    // The size is checked before any entry is read. After a failure `out` may hold its old content
    // or the entries read so far, so callers must give it up.
    if (!value.is_array() || value.size() > maxSize) {
        return false;
    }
    out.clear();
    for (const json& entry : value) {
        const auto v = IntIn(entry, lo, hi);
        if (!v) {
            return false;
        }
        out.push_back(*v);
    }
    return true;
}

// Returns the problem, or nullopt when all is well. Absent keys leave the values already in
// `config`, so a template may give only some of them.
std::optional<std::string> ReadConfig(const json& value, ConfigLevelGame& config) {
    if (!value.is_object()) {
        return "\"configLevelGame\" must be an object, found " + JsonExcerpt(value);
    }
    if (const auto it = value.find("timeA"); it != value.end()) {
        // The type test must come first, because asking a non-number for a double throws.
        if (!it->is_number() || !std::isfinite(it->get<double>()) || it->get<double>() < 0.0 ||
            it->get<double>() > 600.0) {
            return "\"timeA\" must be a number of seconds from 0 to 600, found " + JsonExcerpt(*it);
        }
        config.timeA = it->get<float>();
    }
    const std::pair<const char*, std::vector<int>*> lists[] = {
        {"listScrore_Stars", &config.listScrore_Stars},
        {"listRewards_CoinValue", &config.listRewards_CoinValue},
        {"listXReward_Value", &config.listXReward_Value},
        {"listXReward_Percent", &config.listXReward_Percent}};
    for (const auto& [name, list] : lists) {
        if (const auto it = value.find(name); it != value.end()) {
            // `ReadIntList` refuses more than four entries, and the size test refuses fewer.
            if (!ReadIntList(*it, 0, 1000, 4, *list) || list->size() != 4) {
                return "\"" + std::string(name) + "\" must be four whole numbers 0..1000, found " +
                       JsonExcerpt(*it);
            }
        }
    }
    // Runs even when the list is absent from the file, so the default has to pass as well. Equal
    // neighbours are accepted: 0, 50, 50, 100 is valid, while 0, 60, 50, 100 is not.
    if (!std::is_sorted(config.listScrore_Stars.begin(), config.listScrore_Stars.end()) ||
        config.listScrore_Stars.back() > 100) {
        return std::string("\"listScrore_Stars\" must rise from 0 to at most 100");
    }
    return std::nullopt;
}

// Accepts just -1, -0.5, 0, 0.5 and 1. Doubling 0.5 gives 1 with no remainder, while 0.25 gives
// 0.5 and is refused. Halves are exact in binary, so the comparison with zero needs no tolerance.
std::optional<float> HalfStep(const json& value) {
    if (!value.is_number() || !std::isfinite(value.get<double>())) {
        return std::nullopt;
    }
    const double v = value.get<double>();
    return std::abs(v) <= 1.0 && std::fmod(std::abs(v) * 2.0, 1.0) == 0.0
               ? std::optional<float>(static_cast<float>(v))
               : std::nullopt;
}

// Appends to `floor.cells`, so the floor must come in empty. `index` serves only to name the floor
// in messages. The offset may be left out, the cells may not, though their list can be empty.
std::optional<std::string> ReadFloor(const json& value, std::size_t index, FloorLayout& floor) {
    const std::string label = "floor " + std::to_string(index) + ": ";
    if (!value.is_object()) {
        return label + "expected an object {\"offset\", \"cells\"}, found " + JsonExcerpt(value);
    }
    if (const auto it = value.find("offset"); it != value.end()) {
        // The shape is tested before indexing, so a wrong type or length ends in the same message
        // as a wrong number.
        const auto x = it->is_array() && it->size() == 2 ? HalfStep((*it)[0]) : std::nullopt;
        const auto y = it->is_array() && it->size() == 2 ? HalfStep((*it)[1]) : std::nullopt;
        if (!x || !y) {
            return label + "\"offset\" must be [x, y] in half cells from -1 to 1, found " +
                   JsonExcerpt(*it);
        }
        floor.offset = {*x, *y};
    }
    const auto cells = value.find("cells");
    // Limits one floor only. The total over all floors is checked in `CheckTemplateRules`.
    if (cells == value.end() || !cells->is_array() || cells->size() > kMaxPositions) {
        return label + "\"cells\" must be a list of at most " + std::to_string(kMaxPositions) +
               " [x, y] cells";
    }
    for (const json& cell : *cells) {
        std::vector<int> xy;
        if (!ReadIntList(cell, -kMaxCellCoordinate, kMaxCellCoordinate, 2, xy) || xy.size() != 2) {
            return label + "cell " + JsonExcerpt(cell) + " is not [x, y] with whole numbers " +
                   std::to_string(-kMaxCellCoordinate) + ".." + std::to_string(kMaxCellCoordinate);
        }
        floor.cells.push_back({xy[0], xy[1]});
    }
    return std::nullopt;
}

// Checks shape and ranges only. The config may be missing, but the item list and the floors are
// required. `level` may be half filled when a problem is returned.
std::optional<std::string> ReadTemplate(const json& root, LevelTemplate& level) {
    if (!root.is_object()) {
        return "expected a JSON object, found " + std::string(root.type_name());
    }
    if (const auto it = root.find("configLevelGame"); it != root.end()) {
        if (auto problem = ReadConfig(*it, level.configLevelGame)) {
            return problem;
        }
    }
    const auto kinds = root.find("listItemDataOnMaps");
    // An empty list passes here and is turned down later by `CheckTemplateRules`.
    if (kinds == root.end() ||
        !ReadIntList(*kinds, 1, kItemKinds, kItemKinds, level.listItemDataOnMaps)) {
        return std::string("\"listItemDataOnMaps\" must be a list of item numbers 1..20");
    }
    const auto floors = root.find("floors");
    if (floors == root.end() || !floors->is_array()) {
        return std::string("\"floors\" must be a list of floors");
    }
    // Tested before the resize, so the file cannot ask for more floors than allowed.
    if (floors->size() > static_cast<std::size_t>(kMaxFloors)) {
        return std::to_string(floors->size()) + " floors; at most " + std::to_string(kMaxFloors);
    }
    level.floors.resize(floors->size());
    for (std::size_t f = 0; f < floors->size(); ++f) {
        if (auto problem = ReadFloor((*floors)[f], f, level.floors[f])) {
            return problem;
        }
    }
    return std::nullopt;
}

bool HasCell(const FloorLayout& floor, TileCell cell) {
    return std::find(floor.cells.begin(), floor.cells.end(), cell) != floor.cells.end();
}

}  // namespace

// Every cell of every floor is one position, so cells at the same coordinates on two floors count
// twice.
std::size_t LevelTemplate::PositionCount() const {
    std::size_t count = 0;
    for (const FloorLayout& floor : floors) {
        count += floor.cells.size();
    }
    return count;
}

// Works on the finished structure and not on JSON, so it can also check a level built in code.
// Returns the first broken rule, or an empty string.
std::string CheckTemplateRules(const LevelTemplate& level, int levelNumber) {
    const auto& kinds = level.listItemDataOnMaps;
    if (kinds.empty()) {
        return "the level uses no item kinds";
    }
    // A set drops repeats: 3, 5, 3 leaves two entries out of three and is refused.
    if (std::set<int>(kinds.begin(), kinds.end()).size() != kinds.size()) {
        return "an item kind is listed twice in \"listItemDataOnMaps\"";
    }
    if (level.floors.empty()) {
        return "the level has no floors";
    }
    for (std::size_t f = 0; f < level.floors.size(); ++f) {
        // Starts afresh for each floor, because tiles on different floors may share a cell.
        std::set<std::pair<int, int>> seen;
        for (const TileCell& c : level.floors[f].cells) {
            if (!seen.insert({c.x, c.y}).second) {
                return "floor " + std::to_string(f) + ": cell (" + std::to_string(c.x) + ", " +
                       std::to_string(c.y) + ") is listed twice";
            }
        }
    }
    const std::size_t n = level.PositionCount();
    // Tiles leave the bar in threes, so 12 positions pass and 14 do not. Zero needs its own test,
    // being a multiple of 3 too.
    if (n == 0 || n % 3 != 0 || n > kMaxPositions) {
        return std::to_string(n) + " positions; the count must be a multiple of 3 from 3 to " +
               std::to_string(kMaxPositions);
    }
    if (levelNumber == 1) {
        // Must come before the loop, which reads `floors[1]`.
        if (level.floors.size() < 2) {
            return "level 1 needs at least two floors for its tutorial tiles";
        }
        for (const TileCell cell : {TileCell{0, 0}, TileCell{-1, 0}, TileCell{-2, 0}}) {
            if (HasCell(level.floors[1], cell)) {
                return "level 1 must leave cell (" + std::to_string(cell.x) +
                       ", 0) of floor 1 free for the tutorial tiles";
            }
        }
    }
    return {};
}

// The order matters: the rules rely on numbers and lists that the shape check has already bounded.
// `levelNumber` is needed only for the extra rules of level 1.
TemplateReadResult ReadLevelTemplate(std::string_view text, int levelNumber) {
    const platform::JsonReadResult read = platform::ReadBoundedJson(text, kTemplateLimits);
    if (!read) {
        return Fail(read.problem);
    }
    LevelTemplate level;
    if (auto problem = ReadTemplate(read.value, level)) {
        return Fail(*problem);
    }
    if (std::string broken = CheckTemplateRules(level, levelNumber); !broken.empty()) {
        return Fail(broken);
    }
    return TemplateReadResult{std::move(level), {}};
}

// Writes without checking the rules. The outer object is put together by hand so that the config,
// the item list and each floor get a line of their own, which keeps the file readable.
std::string WriteLevelTemplate(const LevelTemplate& level) {
    const ConfigLevelGame& c = level.configLevelGame;
    json config = {{"timeA", c.timeA},
                   {"listScrore_Stars", c.listScrore_Stars},
                   {"listRewards_CoinValue", c.listRewards_CoinValue},
                   {"listXReward_Value", c.listXReward_Value},
                   {"listXReward_Percent", c.listXReward_Percent}};
    std::string text = "{\n\"configLevelGame\": " + config.dump() +
                       ",\n\"listItemDataOnMaps\": " + json(level.listItemDataOnMaps).dump() +
                       ",\n\"floors\": [";
    for (std::size_t f = 0; f < level.floors.size(); ++f) {
        const FloorLayout& floor = level.floors[f];
        // Starts as an array so that a floor without cells is written as [] and not as null.
        json cells = json::array();
        for (const TileCell& cell : floor.cells) {
            cells.push_back({cell.x, cell.y});
        }
        json entry = {{"offset", {floor.offset.x, floor.offset.y}}, {"cells", cells}};
        // The comma goes before every floor but the first, so none is left hanging at the end.
        text += (f == 0 ? "\n" : ",\n") + entry.dump();
    }
    return text + "\n]\n}\n";
}

// Gives the path without the "TileMatch/" folder and without an extension: level 7 is
// "DM_Level/Level7".
std::string TemplateResourcePath(int level) {
    return "DM_Level/Level" + std::to_string(level);
}

// The resource is requested without its extension, while messages name the full file, such as
// "TileMatch/DM_Level/Level7.json".
TemplateReadResult LoadLevelTemplate(int level) {
    const std::string path = TemplateResourcePath(level);
    const std::string file = "TileMatch/" + path + ".json";
    const auto text = platform::Resources::LoadText("TileMatch/" + path, kTemplateMaxBytes);
    if (!text) {
        return Fail(file + ": no such level template");
    }
    TemplateReadResult result = ReadLevelTemplate(*text, level);
    // `ReadLevelTemplate` sees only text, so the file name is added to its message here.
    if (!result) {
        result.error = file + ": " + result.error;
    }
    return result;
}

}  // namespace tilematch
