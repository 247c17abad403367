/*
 * Turns a level template from JSON text into a BarLevel and back, checks its tile counts, and lays
 * out the shuffled kinds to deal. Reading goes through ReadDocument, whose helpers fill the level
 * in place and return a problem line, empty meaning success; the first problem ends the read and
 * the half-filled level is dropped. A level from ReadBarLevel has paired kind and amount lists and
 * as many tiles as placeholders, but whether its kinds form triples is left to TripleCountProblem.
 */
#include "tilematch/tilebar/model/bar_level.h"

#include <cmath>
#include <map>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/core/bounded_json.h"

namespace tilematch::tilebar {

namespace {

using nlohmann::json;

constexpr int kMaxPlaceholders = 400;
constexpr float kMaxReach = 4000.0f;

std::optional<glm::vec2> ReadPoint(const json& value) {
    if (!value.is_array() || value.size() != 2 || !value[0].is_number() || !value[1].is_number()) {
        return std::nullopt;
    }
    const glm::vec2 p{value[0].get<float>(), value[1].get<float>()};
    if (!std::isfinite(p.x) || !std::isfinite(p.y) || std::abs(p.x) > kMaxReach ||
        std::abs(p.y) > kMaxReach) {
        return std::nullopt;
    }
    return p;
}

std::string ReadFloors(const json& doc, BarLevel& level) {
    const auto floors = doc.find("floors");
    if (floors == doc.end() || !floors->is_array()) {
        return "\"floors\" is not a list";
    }
    int count = 0;
    for (const json& floor : *floors) {
        // For a floor that is not an object, places is only a filler; the first test below stops
        // before it is dereferenced.
        const auto places = floor.is_object() ? floor.find("placeholders") : floor.end();
        if (!floor.is_object() || places == floor.end() || !places->is_array()) {
            return "a floor has no \"placeholders\" list";
        }
        BarFloor& read = level.floors.emplace_back();
        for (const json& place : *places) {
            const std::optional<glm::vec2> p = ReadPoint(place);
            if (!p) {
                return "a placeholder is not [x, y] within reach: " + platform::JsonExcerpt(place);
            }
            // The count runs across floors and is tested before storing: floors of 250 and 151
            // placeholders fail at the last point, the 401st.
            if (++count > kMaxPlaceholders) {
                return "more than " + std::to_string(kMaxPlaceholders) + " placeholders";
            }
            read.placeholders.push_back(*p);
        }
    }
    return {};
}

std::string ReadIntList(const json& doc, const char* key, int lo, int hi, std::vector<int>& out) {
    const auto list = doc.find(key);
    if (list == doc.end() || !list->is_array()) {
        return std::string("\"") + key + "\" is not a list";
    }
    for (const json& value : *list) {
        // The range is tested as long long so that 4294967297 is refused rather than narrowed to
        // 1. A number written 3.0 is a float to the parser and is refused too.
        if (!value.is_number_integer() || value.get<long long>() < lo ||
            value.get<long long>() > hi) {
            return std::string("\"") + key + "\" holds " + platform::JsonExcerpt(value) +
                   ", not a whole number " + std::to_string(lo) + ".." + std::to_string(hi);
        }
        out.push_back(value.get<int>());
    }
    return {};
}

std::string ReadDocument(const json& doc, BarLevel& level) {
    if (!doc.is_object()) {
        return "the template is not an object";
    }
    std::string problem = ReadFloors(doc, level);
    if (problem.empty()) {
        problem = ReadIntList(doc, "TypeOfLevel", 1, kBarKindCount, level.TypeOfLevel);
    }
    if (problem.empty()) {
        problem = ReadIntList(doc, "TileAmount", 0, kMaxPlaceholders, level.TileAmount);
    }
    // Both lists are later walked by one index, so entry i of one must have its partner in the
    // other.
    if (problem.empty() && level.TypeOfLevel.size() != level.TileAmount.size()) {
        problem = "\"TypeOfLevel\" and \"TileAmount\" differ in length";
    }
    return problem.empty() ? DealCountProblem(level) : problem;
}

}  // namespace

std::string BarLevelResourcePath(int number) {
    return "TileBar/Level/Level" + std::to_string(number);
}

int PlaceholderCount(const BarLevel& level) {
    int count = 0;
    for (const BarFloor& floor : level.floors) {
        count += static_cast<int>(floor.placeholders.size());
    }
    return count;
}

int TileAmountSum(const BarLevel& level) {
    int sum = 0;
    for (const int amount : level.TileAmount) {
        sum += amount;
    }
    return sum;
}

BarLevelRead ReadBarLevel(std::string_view text) {
    platform::JsonReadResult parsed = platform::ReadBoundedJson(text, {1u << 18, 8});
    if (!parsed) {
        return {std::nullopt, parsed.problem};
    }
    BarLevel level;
    std::string problem = ReadDocument(parsed.value, level);
    if (!problem.empty()) {
        return {std::nullopt, std::move(problem)};
    }
    return {std::move(level), {}};
}

// Does no checking of its own: a level with unequal counts is written as it is, and ReadBarLevel
// would refuse the text.
std::string WriteBarLevel(const BarLevel& level) {
    // Made as an array from the start because a default json is null: a level without floors must
    // give [], which ReadFloors accepts as a list.
    json floors = json::array();
    for (const BarFloor& floor : level.floors) {
        json places = json::array();
        for (const glm::vec2 p : floor.placeholders) {
            places.push_back({p.x, p.y});
        }
        floors.push_back({{"placeholders", std::move(places)}});
    }
    return json{{"floors", std::move(floors)},
                {"TypeOfLevel", level.TypeOfLevel},
                {"TileAmount", level.TileAmount}}
        .dump();
}

std::string DealCountProblem(const BarLevel& level) {
    const int places = PlaceholderCount(level);
    const int tiles = TileAmountSum(level);
    if (places > tiles) {
        return std::to_string(places) + " placeholders but only " + std::to_string(tiles) +
               " tiles to deal";
    }
    if (places < tiles) {
        return std::to_string(tiles) + " tiles to deal but only " + std::to_string(places) +
               " placeholders";
    }
    return {};
}

// Entries of the same kind are added up first, so kind 4 listed with 2 and again with 1 passes
// with 3. The map is ordered, so the lowest offending kind is the one reported.
std::string TripleCountProblem(const BarLevel& level) {
    std::map<int, int> totals;
    for (size_t i = 0; i < level.TypeOfLevel.size() && i < level.TileAmount.size(); ++i) {
        totals[level.TypeOfLevel[i]] += level.TileAmount[i];
    }
    for (const auto& [kind, total] : totals) {
        if (total % 3 != 0) {
            return "kind " + std::to_string(kind) + " has " + std::to_string(total) +
                   " tiles, not a multiple of 3";
        }
    }
    return {};
}

// Amounts must not be negative, since each is cast to an unsigned count. Kinds {5, 7} with amounts
// {3, 3} start as 5 5 5 7 7 7 before the shuffle.
std::vector<int> ShuffledKinds(const BarLevel& level, const DrawIndex& draw) {
    std::vector<int> kinds;
    for (size_t i = 0; i < level.TypeOfLevel.size() && i < level.TileAmount.size(); ++i) {
        kinds.insert(kinds.end(), static_cast<size_t>(level.TileAmount[i]), level.TypeOfLevel[i]);
    }
    const int count = static_cast<int>(kinds.size());
    for (int i = 0; i < count; ++i) {
        // The draw may return i itself, which leaves the tile in its place, and must stay below
        // count because the result is used directly as an index.
        std::swap(kinds[static_cast<size_t>(i)], kinds[static_cast<size_t>(draw(i, count))]);
    }
    return kinds;
}

}  // namespace tilematch::tilebar
