/*
 * Turns a table of per-level solutions into JSON text and reads such text back. Writing walks the
 * table in its map order, so equal tables give equal text. Reading goes through the bounded
 * parser, then key by key; the first failure stops it with a message and no table, so callers get
 * a complete table or none.
 */
#include "tools/parkingjam_levels/solutions_file.h"

#include <charconv>

#include <nlohmann/json.hpp>

#include "platform/core/bounded_json.h"

namespace parkingjam::levels {

namespace {

using nlohmann::json;

constexpr platform::JsonReadLimits kSolutionLimits{4u << 20, 5};

// from_chars skips no spaces and takes no plus sign, and the end check refuses leftovers: "12"
// gives 12, while "12a", "", "-3" and a number too large for int give nothing.
std::optional<int> IndexOfKey(const std::string& key) {
    int value = 0;
    const auto [end, ec] = std::from_chars(key.data(), key.data() + key.size(), value);
    if (ec != std::errc() || end != key.data() + key.size() || value < 0) {
        return std::nullopt;
    }
    return value;
}

// The order of the tests matters: the array's shape is known before item[0] is read, and the
// unsigned type before the number is. An index of 1000 passes, 1001 and -1 do not.
std::optional<Swipe> ReadSwipe(const json& item) {
    if (!item.is_array() || item.size() != 2 || !item[0].is_number_unsigned() ||
        item[0].get<std::uint64_t>() > 1000 || !item[1].is_string()) {
        return std::nullopt;
    }
    const std::string direction = item[1].get<std::string>();
    if (direction != "forward" && direction != "backward") {
        return std::nullopt;
    }
    return Swipe{static_cast<int>(item[0].get<std::uint64_t>()),
                 direction == "forward" ? SwipeDirection::Forward : SwipeDirection::Backward};
}

// Returns the problem, or an empty string on success. A bad swipe late in the list leaves the
// earlier ones in `out`, which the caller drops with the whole table.
std::string ReadEntry(const json& entry, LevelSolution& out) {
    if (!entry.is_object()) {
        return "is not an object";
    }
    const auto optimal = entry.find("optimalSwipes");
    const auto swipes = entry.find("swipes");
    if (optimal == entry.end() || !optimal->is_number_unsigned() ||
        optimal->get<std::uint64_t>() > 100000) {
        return "optimalSwipes is missing or not a count";
    }
    if (swipes == entry.end() || !swipes->is_array()) {
        return "swipes is missing or not an array";
    }
    out.optimalSwipes = static_cast<int>(optimal->get<std::uint64_t>());
    for (size_t i = 0; i < swipes->size(); ++i) {
        const std::optional<Swipe> s = ReadSwipe((*swipes)[i]);
        if (!s) {
            return "swipe " + std::to_string(i) +
                   " is not [vehicleIndex, \"forward\"|\"backward\"]";
        }
        out.swipes.push_back(*s);
    }
    return {};
}

}  // namespace

std::string WriteSolutions(const SolutionTable& table) {
    std::string out = "{\n";
    size_t written = 0;
    for (const auto& [index, solution] : table) {
        json swipes = json::array();
        for (const Swipe& s : solution.swipes) {
            swipes.push_back(json::array(
                {s.vehicle, s.direction == SwipeDirection::Forward ? "forward" : "backward"}));
        }
        json entry = json::object();
        entry["optimalSwipes"] = solution.optimalSwipes;
        entry["swipes"] = std::move(swipes);
        out += "  \"" + std::to_string(index) + "\": " + entry.dump();
        // The count goes up before the comparison, so with three levels the first two lines end in
        // a comma and the last does not.
        out += ++written < table.size() ? ",\n" : "\n";
    }
    return out + "}\n";
}

SolutionsReadResult ReadSolutions(std::string_view text) {
    const platform::JsonReadResult read = platform::ReadBoundedJson(text, kSolutionLimits);
    if (!read) {
        return {std::nullopt, read.problem};
    }
    if (!read.value.is_object()) {
        return {std::nullopt, "expected a JSON object of levels"};
    }
    SolutionTable table;
    for (const auto& [key, entry] : read.value.items()) {
        const std::optional<int> index = IndexOfKey(key);
        if (!index) {
            return {std::nullopt,
                    "key \"" + platform::PrintableExcerpt(key, 24) + "\" is not a level index"};
        }
        if (std::string problem = ReadEntry(entry, table[*index]); !problem.empty()) {
            return {std::nullopt, "level " + key + ": " + problem};
        }
    }
    return {std::move(table), {}};
}

}  // namespace parkingjam::levels
