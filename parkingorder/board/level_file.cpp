/*
 * Turns level text into a checked LevelFile, and zone entries back into text. ReadLevelFile runs
 * its checks from the outside in: size and nesting, then the top-level array and its length, then
 * each element through ReadEntry, and last the one-empty-zone rule, which needs all cars read. The
 * first problem found ends the read and becomes the error text, so a partly filled level is not
 * handed out. ParkingBoard::FromLevel indexes zones by these links without checking them and so
 * depends on the range checks made here.
 */
#include "parkingorder/board/level_file.h"

#include <cstdint>

#include <nlohmann/json.hpp>

#include "parkingorder/board/zone.h"
#include "platform/core/bounded_json.h"

namespace parkingorder {

namespace {

using nlohmann::json;
using platform::JsonExcerpt;

// A level nests three levels deep; anything far beyond is not a level.
constexpr platform::JsonReadLimits kLevelLimits{kLevelFileMaxBytes, 8};

LevelReadResult Fail(std::string error) {
    return LevelReadResult{std::nullopt, std::move(error)};
}

std::string ZoneLabel(size_t index) {
    return "zone " + std::to_string(index) + ": ";
}

// Reads one element into entry, or answers what is wrong with it.
std::optional<std::string> ReadEntry(const json& element, size_t index, size_t zoneCount,
                                     LevelZoneEntry& entry) {
    // The size is checked before element[0] and element[1] are used, because indexing a const json
    // array does no bounds check of its own.
    if (!element.is_array() || element.size() != 2) {
        return ZoneLabel(index) + "expected a two-item array [car, [links]], found " +
               JsonExcerpt(element);
    }
    const json& car = element[0];
    // A null car passes both branches and leaves entry.car as the empty string, which later counts
    // as an empty zone.
    if (car.is_string()) {
        entry.car = car.get<std::string>();
    } else if (!car.is_null()) {
        return ZoneLabel(index) + "item 0 (the car) must be a string, found " + JsonExcerpt(car);
    }
    const json& links = element[1];
    if (!links.is_array()) {
        return ZoneLabel(index) + "item 1 (the links) must be an array of zone indices, found " +
               JsonExcerpt(links);
    }
    for (const json& link : links) {
        // A number written as 2.0 is a float to the JSON library and is refused here, even though
        // its value is whole.
        if (!link.is_number_integer()) {
            return ZoneLabel(index) + "link " + JsonExcerpt(link) + " is not an integer zone index";
        }
        // Range-checked before narrowing, so 18446744073709551615 is not read as -1.
        const bool inRange = link.is_number_unsigned() ? link.get<std::uint64_t>() < kMaxZones
                                                       : link.get<std::int64_t>() >= 0 &&
                                                             link.get<std::int64_t>() < kMaxZones;
        if (!inRange) {
            return ZoneLabel(index) + "link " + JsonExcerpt(link) +
                   " is outside the zone indices 0.." + std::to_string(kMaxZones - 1);
        }
        const auto target = link.get<std::int64_t>();
        // The check above uses the fixed limit, this one the actual level: in a six-zone level,
        // link 7 passes the first and fails here.
        if (static_cast<size_t>(target) >= zoneCount) {
            return ZoneLabel(index) + "link to zone " + std::to_string(target) +
                   ", but the level has only " + std::to_string(zoneCount) + " zones";
        }
        if (static_cast<size_t>(target) == index) {
            return ZoneLabel(index) + "is joined to itself";
        }
        // Links are kept as written, including repeats and roads listed from one side only;
        // ParkingBoard::FromLevel evens them out.
        entry.links.push_back(static_cast<int>(target));
    }
    return std::nullopt;
}

// A misspelt car reads as an empty zone; when that breaks the one-empty-zone rule, the name is
// the likelier fault, so it leads the diagnostic ("zone 2: unknown car name \"Purpel\"; ").
std::string UnknownCarNames(const LevelFile& level, const std::vector<int>& emptyZones) {
    // Stays empty when the zones simply name no car, so the list of valid names is added only if
    // some name was not recognised.
    std::string names;
    for (int e : emptyZones) {
        const std::string& car = level.zones[static_cast<size_t>(e)].car;
        if (!car.empty()) {
            names += ZoneLabel(static_cast<size_t>(e)) + "unknown car name \"" +
                     platform::PrintableExcerpt(car, 24) + "\"; ";
        }
    }
    return names.empty() ? names : names + "cars are Blue, Red, Yellow, Green, Pink; ";
}

}  // namespace

LevelReadResult ReadLevelFile(std::string_view text) {
    const platform::JsonReadResult read = platform::ReadBoundedJson(text, kLevelLimits);
    if (!read) {
        return Fail(read.problem);
    }
    const json& root = read.value;
    if (!root.is_array()) {
        return Fail("expected a JSON array of zones, found " + std::string(root.type_name()));
    }
    // Exactly kMaxZones zones are allowed, since ten zones have indices 0..9.
    if (root.size() > static_cast<size_t>(kMaxZones)) {
        return Fail(std::to_string(root.size()) + " zones; zone indices must stay below " +
                    std::to_string(kMaxZones));
    }
    LevelFile level;
    // Sized up front so that ReadEntry fills each entry in place and the position in zones is the
    // zone index.
    level.zones.resize(root.size());
    std::vector<int> empty;
    for (size_t i = 0; i < root.size(); ++i) {
        if (auto problem = ReadEntry(root[i], i, root.size(), level.zones[i])) {
            return Fail(*problem);
        }
        // Tests the template rather than the string, so an unrecognised name counts as empty just
        // like "".
        if (getCar(level.zones[i].car) == kNoCarTemplate) {
            empty.push_back(static_cast<int>(i));
        }
    }
    // An empty array also ends here, with zero empty zones and no zone list in the message.
    if (empty.size() != 1) {
        std::string which;
        for (int e : empty) {
            // The first index opens the bracket and later ones add commas: zones 2 and 4 give "
            // (zones 2, 4", closed when the message is built.
            which += (which.empty() ? " (zones " : ", ") + std::to_string(e);
        }
        return Fail(UnknownCarNames(level, empty) +
                    "a level needs exactly one empty zone, this one has " +
                    std::to_string(empty.size()) + (which.empty() ? "" : which + ")"));
    }
    level.emptyZone = empty.front();
    return LevelReadResult{std::move(level), {}};
}

// Writes the entries without checking them, so text made from a bad level is only refused when
// ReadLevelFile reads it. A zone without a car is written as "", not null.
std::string WriteLevelFile(const std::vector<LevelZoneEntry>& zones) {
    std::string text = "[\n";
    for (size_t i = 0; i < zones.size(); ++i) {
        json element = json::array({zones[i].car, zones[i].links});
        // One compact element per line, such as ["Blue",[1,5]]. The last line gets no comma,
        // because JSON does not allow a trailing one.
        text += "  " + element.dump() + (i + 1 < zones.size() ? ",\n" : "\n");
    }
    return text + "]\n";
}

}  // namespace parkingorder
