/*
 * Converts level data between JSON text and the settings structs, and falls back to built-in
 * levels where the text cannot be used. Reading goes down from category to level to bottle to
 * colours and layer count; a helper that fails returns false with its reason in `problem`, and
 * callers put the position in front of it. Loading adds the resource read and turns the problems
 * into log lines, kept as data so that one thread can read and another can log. LevelDataOnce
 * holds one flag for the read and one for the logging, so neither is repeated.
 */
#include "watersort/level_data_file.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/core/bounded_json.h"
#include "platform/core/log.h"
#include "platform/core/resources.h"

namespace watersort {
namespace {

using nlohmann::json;

// The order must match kAllCategories, because reader and writer use one index for both arrays.
// The spellings are the keys in the file.
constexpr const char* kCategoryFields[] = {"Easy_levels", "normale_levels", "hard_levels"};

// Field limits: the board shows at most kMaxLevelBottles bottles of kBottleCapacity layers.
constexpr platform::JsonReadLimits kLevelDataLimits{kLevelDataMaxBytes, 16};

// An integer field as int64, range-checked before narrowing; nullopt for anything else (and for
// integers beyond int64, which no field can hold).
std::optional<std::int64_t> WholeNumber(const json& value) {
    // The unsigned test comes first because the library counts unsigned values as integers too.
    // Converted directly, 18446744073709551615 would turn into -1 instead of being refused.
    if (value.is_number_unsigned()) {
        const auto number = value.get<std::uint64_t>();
        if (number > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
            return std::nullopt;
        }
        return static_cast<std::int64_t>(number);
    }
    if (value.is_number_integer()) {
        return value.get<std::int64_t>();
    }
    return std::nullopt;
}

// Colours are read as doubles and checked against 0..1 before they become floats.
bool ReadColours(const json& colours, Bottle& bottle, std::string& problem) {
    // Indexes the array without a size check: ReadBottle has already made sure that it holds
    // kBottleCapacity entries.
    for (int i = 0; i < kBottleCapacity; ++i) {
        const json& c = colours[static_cast<size_t>(i)];
        if (!c.is_array() || c.size() != 4 ||
            !std::all_of(c.begin(), c.end(), [](const json& v) { return v.is_number(); })) {
            problem = "colour " + std::to_string(i) + " must be [r, g, b, a] numbers";
            return false;
        }
        float parts[4];
        for (size_t p = 0; p < 4; ++p) {
            const double v = c[p].get<double>();
            // Written as a negated range test so that NaN would fail as well. Testing the double
            // matters: 1.00000001 is refused here, but as a float it would already have rounded to
            // 1.
            if (!(v >= 0.0 && v <= 1.0)) {
                problem = "colour " + std::to_string(i) + " component " + std::to_string(p) +
                          " is " + platform::JsonExcerpt(c[p]) + ", outside 0..1";
                return false;
            }
            parts[p] = static_cast<float>(v);
        }
        bottle.bottleColors[static_cast<size_t>(i)] = {parts[0], parts[1], parts[2], parts[3]};
    }
    return true;
}

// Layer counts outside 0..kBottleCapacity are clamped, with a warning quoting the value as
// written.
bool ReadLayerCount(const json& node, Bottle& bottle, std::string& problem, std::string& warning) {
    const auto count = node.find("numberOfColorsInBottle");
    // A missing count or a fraction such as 2.0 makes the whole bottle unusable; clamping is for
    // integers alone.
    if (count == node.end() || !count->is_number_integer()) {
        problem = "numberOfColorsInBottle must be an integer";
        return false;
    }
    const std::optional<std::int64_t> n = WholeNumber(*count);
    // The value is known to be an integer, so nullopt here means one above the int64 range, which
    // counts as full. Otherwise 7 becomes 4 and -2 becomes 0, both with a warning, while 3 passes
    // silently.
    bottle.numberOfColorsInBottle =
        n ? static_cast<int>(std::clamp<std::int64_t>(*n, 0, kBottleCapacity)) : kBottleCapacity;
    if (!n || *n != bottle.numberOfColorsInBottle) {
        warning = "numberOfColorsInBottle " + platform::JsonExcerpt(*count) + " clamped to " +
                  std::to_string(bottle.numberOfColorsInBottle);
    }
    return true;
}

// Reads one bottle; answers false with `problem` filled when it cannot be used.
bool ReadBottle(const json& node, Bottle& bottle, std::string& problem, std::string& warning) {
    if (!node.is_object()) {
        problem = "bottle is not an object";
        return false;
    }
    // The name is optional: when it is absent or not a string, the bottle keeps its default name
    // and is still accepted.
    if (auto it = node.find("Bottlename"); it != node.end() && it->is_string()) {
        bottle.Bottlename = it->get<std::string>();
    }
    const auto colours = node.find("bottleColors");
    if (colours == node.end() || !colours->is_array() || colours->size() != kBottleCapacity) {
        problem = "bottleColors must be an array of 4 colours";
        return false;
    }
    // The layer count is read after the colours pass, so `problem` holds the first failure found.
    return ReadColours(*colours, bottle, problem) && ReadLayerCount(node, bottle, problem, warning);
}

bool ReadBottles(const json& bottles, Level& level, std::string& problem,
                 std::vector<std::string>& warnings) {
    // Checked before any bottle is parsed, so an oversized array costs no further work.
    // ReadWinCount also relies on this limit.
    if (bottles.size() > static_cast<size_t>(kMaxLevelBottles)) {
        problem = "numberOfBottlesOnlevel holds " + std::to_string(bottles.size()) +
                  " bottles; the board shows at most " + std::to_string(kMaxLevelBottles);
        return false;
    }
    for (size_t i = 0; i < bottles.size(); ++i) {
        Bottle bottle;
        std::string bottleProblem, warning;
        if (!ReadBottle(bottles[i], bottle, bottleProblem, warning)) {
            // Stops at the first unusable bottle and may leave the level half filled, so a caller
            // must discard the level on false. Positions in messages count from 1.
            problem = "bottle " + std::to_string(i + 1) + ": " + bottleProblem;
            return false;
        }
        if (!warning.empty()) {
            warnings.push_back("bottle " + std::to_string(i + 1) + ": " + warning);
        }
        level.numberOfBottlesOnlevel.push_back(std::move(bottle));
    }
    return true;
}

// The bottles to fill cannot outnumber the bottles; checked on the value as written, so
// 4294967297 is not taken for 1.
bool ReadWinCount(const json& node, size_t bottleCount, Level& level, std::string& problem) {
    const auto win = node.find("Numberofbottles_FilledToWin");
    const std::optional<std::int64_t> n =
        win != node.end() ? WholeNumber(*win) : std::optional<std::int64_t>();
    // A missing field, a non-integer, a number beyond int64 and anything below 1 all end here, and
    // the message quotes the value if there was one.
    if (!n || *n < 1) {
        problem = "Numberofbottles_FilledToWin must be a positive integer" +
                  (win != node.end() ? ", found " + platform::JsonExcerpt(*win) : std::string());
        return false;
    }
    if (*n > static_cast<std::int64_t>(bottleCount)) {
        problem = "Numberofbottles_FilledToWin " + std::to_string(*n) + " is more than the " +
                  std::to_string(bottleCount) + " bottles of the level";
        return false;
    }
    // The narrowing cannot lose anything: the count is at least 1 and at most the number of
    // bottles, which ReadBottles has held to kMaxLevelBottles.
    level.Numberofbottles_FilledToWin = static_cast<int>(*n);
    return true;
}

bool ReadLevel(const json& node, Level& level, std::string& problem,
               std::vector<std::string>& warnings) {
    if (!node.is_object()) {
        problem = "level is not an object";
        return false;
    }
    if (auto it = node.find("level_name"); it != node.end() && it->is_string()) {
        level.level_name = it->get<std::string>();
    }
    const auto bottles = node.find("numberOfBottlesOnlevel");
    if (bottles == node.end() || !bottles->is_array() || bottles->empty()) {
        problem = "numberOfBottlesOnlevel must be a non-empty array";
        return false;
    }
    // ReadBottles must run first, since the win count is judged against an array size that it has
    // already limited. The size equals the bottles stored, because one is added per entry.
    return ReadBottles(*bottles, level, problem, warnings) &&
           ReadWinCount(node, bottles->size(), level, problem);
}

Bottle MakeBottle(int index, const platform::Color& a, const platform::Color& b, int count) {
    Bottle bottle;
    bottle.Bottlename = "bottle" + std::to_string(index);
    // All four layers get a colour whatever the count is; a count of 0 is what makes a bottle
    // empty.
    bottle.bottleColors = {a, a, b, b};
    bottle.numberOfColorsInBottle = count;
    return bottle;
}

// Floats with at most four decimals, so the file stays small and diff-friendly.
void AppendNumber(std::string& out, float value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.4f", static_cast<double>(value));
    std::string text = buffer;
    // The decimal point stops the loop, so zeros before it survive: 0.5 goes from "0.5000" to
    // "0.5", and 1 from "1.0000" to "1." and then, below, to "1".
    while (text.size() > 1 && text.back() == '0') {
        text.pop_back();
    }
    if (text.back() == '.') {
        text.pop_back();
    }
    // A tiny negative value such as -0.00001 prints as "-0.0000" and is trimmed to "-0"; this
    // drops the sign.
    if (text == "-0") {
        text = "0";
    }
    out += text;
}

void AppendBottle(std::string& out, const Bottle& bottle) {
    // The name goes through the JSON library to get its quotes and escapes. dump() throws on text
    // that is not valid UTF-8, so names must be UTF-8.
    out += "{\"Bottlename\": " + json(bottle.Bottlename).dump() + ", \"bottleColors\": [";
    for (int i = 0; i < kBottleCapacity; ++i) {
        const platform::Color& c = bottle.bottleColors[i];
        out += i ? ", [" : "[";
        const float parts[4] = {c.r, c.g, c.b, c.a};
        for (int p = 0; p < 4; ++p) {
            if (p) {
                out += ", ";
            }
            AppendNumber(out, parts[p]);
        }
        out += "]";
    }
    out += "], \"numberOfColorsInBottle\": " + std::to_string(bottle.numberOfColorsInBottle) + "}";
}

}  // namespace

GameLevelSettings DefaultGameLevelSettings() {
    const platform::Color blue = platform::Color::Hex(0x3D7BF2);
    const platform::Color orange = platform::Color::Hex(0xF5962A);
    Level level;
    level.level_name = "level1";
    level.Numberofbottles_FilledToWin = 2;
    // Solved in three pours: the top pair of bottle 1 into the empty bottle 3, the top pair of
    // bottle 2 onto bottle 1, then bottle 3 onto bottle 2. That leaves two bottles of one colour,
    // which is the win count.
    level.numberOfBottlesOnlevel = {MakeBottle(1, blue, orange, 4), MakeBottle(2, orange, blue, 4),
                                    MakeBottle(3, blue, blue, 0)};
    GameLevelSettings settings;
    settings.Easy_levels = {level};
    settings.normale_levels = {level};
    settings.hard_levels = {level};
    return settings;
}

LevelDataReadResult ReadGameLevelSettings(std::string_view text) {
    LevelDataReadResult result;
    const GameLevelSettings fallback = DefaultGameLevelSettings();
    const platform::JsonReadResult read = platform::ReadBoundedJson(text, kLevelDataLimits);
    const json& root = read.value;
    // Text that fails to parse and a root that is not an object end the same way: one problem
    // line, the full default settings and usedFile false.
    if (!read || !root.is_object()) {
        result.problems.push_back(!read ? "level data: " + read.problem
                                        : std::string("level data is not a JSON object"));
        result.settings = fallback;
        result.usedFile = false;
        return result;
    }
    for (size_t c = 0; c < 3; ++c) {
        const LevelsCategories category = kAllCategories[c];
        std::vector<Level>& levels = result.settings.levelsOf(category);
        // Refers into `fallback`, which outlives the loop. front() needs the default settings to
        // hold at least one level in each category.
        const Level& builtIn = fallback.levelsOf(category).front();
        const std::string where = std::string(kCategoryFields[c]);
        const auto list = root.find(kCategoryFields[c]);
        // A lost category costs just itself: the others are still read and usedFile stays true, so
        // the loss is logged later as a warning, not an error.
        if (list == root.end() || !list->is_array() || list->empty()) {
            result.problems.push_back(where + " is missing or empty: using the built-in level");
            levels.push_back(builtIn);
            continue;
        }
        for (size_t i = 0; i < list->size(); ++i) {
            Level level;
            std::string problem;
            std::vector<std::string> warnings;
            const std::string at = where + " level " + std::to_string(i + 1) + ": ";
            if (ReadLevel((*list)[i], level, problem, warnings)) {
                levels.push_back(std::move(level));
            } else {
                result.problems.push_back(at + problem + "; using the built-in level");
                levels.push_back(builtIn);
            }
            // Warnings are added even when the level was replaced, so clamped bottles ahead of the
            // failing one are reported after the failure line.
            for (const std::string& w : warnings) {
                result.problems.push_back(at + w);
            }
        }
    }
    return result;
}

// Lays the text out by hand with one bottle per line, so that a changed bottle shows as one
// changed line. Colours are rounded to four decimals, so reading the text back gives close values,
// not always identical ones.
std::string WriteGameLevelSettings(const GameLevelSettings& settings) {
    std::string out = "{\n";
    for (size_t c = 0; c < 3; ++c) {
        const std::vector<Level>& levels = settings.levelsOf(kAllCategories[c]);
        out += "  \"" + std::string(kCategoryFields[c]) + "\": [";
        for (size_t i = 0; i < levels.size(); ++i) {
            const Level& level = levels[i];
            out += i ? ",\n    {" : "\n    {";
            out += "\"level_name\": " + json(level.level_name).dump() +
                   ", \"Numberofbottles_FilledToWin\": " +
                   std::to_string(level.Numberofbottles_FilledToWin) +
                   ", \"numberOfBottlesOnlevel\": [";
            for (size_t b = 0; b < level.numberOfBottlesOnlevel.size(); ++b) {
                out += "\n      ";
                AppendBottle(out, level.numberOfBottlesOnlevel[b]);
                if (b + 1 < level.numberOfBottlesOnlevel.size()) {
                    out += ",";
                }
            }
            out += "]}";
        }
        // An empty category is written as "[]", which the reader treats as missing and fills with
        // the built-in level.
        out += levels.empty() ? "]" : "\n  ]";
        out += c < 2 ? ",\n" : "\n";
    }
    out += "}\n";
    return out;
}

LevelDataLoad ReadLevelDataResource() {
    using platform::LogLevel;
    LevelDataLoad load;
    const std::optional<std::string> text =
        platform::Resources::LoadText(kLevelDataResource, kLevelDataMaxBytes);
    if (!text) {
        load.settings = DefaultGameLevelSettings();
        load.diagnostics.push_back({LogLevel::Error, "Water Sort level data " +
                                                         std::string(kLevelDataResource) +
                                                         " not found: using the built-in levels"});
        return load;
    }
    LevelDataReadResult read = ReadGameLevelSettings(*text);
    for (const std::string& problem : read.problems) {
        // With usedFile false there is a single problem and it concerns the whole text, hence the
        // error level and the added note about the fallback.
        load.diagnostics.push_back(
            read.usedFile
                ? platform::LogLine{LogLevel::Warning, "Water Sort level data: " + problem}
                : platform::LogLine{LogLevel::Error, "Water Sort level data: " + problem +
                                                         ": using the built-in levels"});
    }
    load.settings = std::move(read.settings);
    return load;
}

void LevelDataOnce::Start(std::launch how) {
    // The first caller decides how the read runs; later calls change nothing. If no thread can be
    // started, std::async throws and the flag stays unset, so a later call may try again. The
    // future is shared because get() on a plain one works just once.
    std::call_once(started_, [&] { load_ = std::async(how, read_).share(); });
}

const GameLevelSettings& LevelDataOnce::Get() {
    // Has no effect after StartInBackground. Otherwise it sets up a deferred read, which get()
    // below runs on the calling thread.
    Start(std::launch::deferred);
    const LevelDataLoad& load = load_.get();
    // Threads that arrive together wait until the first has written the lines, so the log is
    // complete before any of them uses the data.
    std::call_once(logged_, [&] {
        for (const platform::LogLine& line : load.diagnostics) {
            platform::Log::Write(line.level, line.text);
        }
    });
    // The reference points into the future's shared state, so it stays valid while this object
    // lives. An exception from the reader would come out of get() above on every call.
    return load.settings;
}

GameLevelSettings LoadGameLevelSettings() {
    LevelDataLoad load = ReadLevelDataResource();
    for (const platform::LogLine& line : load.diagnostics) {
        platform::Log::Write(line.level, line.text);
    }
    // A member of a local is not moved implicitly on return; without std::move all levels would be
    // copied. Unlike LevelDataOnce, this function reads and logs again on each call.
    return std::move(load.settings);
}

}  // namespace watersort
