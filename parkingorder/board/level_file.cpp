#include "parkingorder/board/level_file.h"

#include <nlohmann/json.hpp>

#include "parkingorder/board/zone.h"

namespace parkingorder {

namespace {

using nlohmann::json;

LevelReadResult Fail(std::string error) {
    return LevelReadResult{std::nullopt, std::move(error)};
}

std::string ZoneLabel(size_t index) {
    return "zone " + std::to_string(index) + ": ";
}

// Reads one element into entry, or answers what is wrong with it.
std::optional<std::string> ReadEntry(const json& element, size_t index, size_t zoneCount,
                                     LevelZoneEntry& entry) {
    if (!element.is_array() || element.size() != 2) {
        return ZoneLabel(index) + "expected a two-item array [car, [links]], found " +
               element.dump();
    }
    const json& car = element[0];
    if (car.is_string()) {
        entry.car = car.get<std::string>();
    } else if (!car.is_null()) {
        return ZoneLabel(index) + "item 0 (the car) must be a string, found " + car.dump();
    }
    const json& links = element[1];
    if (!links.is_array()) {
        return ZoneLabel(index) + "item 1 (the links) must be an array of zone indices, found " +
               links.dump();
    }
    for (const json& link : links) {
        if (!link.is_number_integer()) {
            return ZoneLabel(index) + "link " + link.dump() + " is not an integer zone index";
        }
        const auto target = link.get<long long>();
        if (target < 0 || target >= kMaxZones) {
            return ZoneLabel(index) + "link " + std::to_string(target) +
                   " is outside the zone indices 0.." + std::to_string(kMaxZones - 1);
        }
        if (static_cast<size_t>(target) >= zoneCount) {
            return ZoneLabel(index) + "link to zone " + std::to_string(target) +
                   ", but the level has only " + std::to_string(zoneCount) + " zones";
        }
        if (static_cast<size_t>(target) == index) {
            return ZoneLabel(index) + "is joined to itself";
        }
        entry.links.push_back(static_cast<int>(target));
    }
    return std::nullopt;
}

}  // namespace

LevelReadResult ReadLevelFile(std::string_view text) {
    const json root = json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (root.is_discarded()) {
        return Fail("not valid JSON");
    }
    if (!root.is_array()) {
        return Fail("expected a JSON array of zones, found " + std::string(root.type_name()));
    }
    if (root.size() > static_cast<size_t>(kMaxZones)) {
        return Fail(std::to_string(root.size()) + " zones; zone indices must stay below " +
                    std::to_string(kMaxZones));
    }
    LevelFile level;
    level.zones.resize(root.size());
    std::vector<int> empty;
    for (size_t i = 0; i < root.size(); ++i) {
        if (auto problem = ReadEntry(root[i], i, root.size(), level.zones[i])) {
            return Fail(*problem);
        }
        if (getCar(level.zones[i].car) == kNoCarTemplate) {
            empty.push_back(static_cast<int>(i));
        }
    }
    if (empty.size() != 1) {
        std::string which;
        for (int e : empty) {
            which += (which.empty() ? " (zones " : ", ") + std::to_string(e);
        }
        return Fail("a level needs exactly one empty zone, this one has " +
                    std::to_string(empty.size()) + (which.empty() ? "" : which + ")"));
    }
    level.emptyZone = empty.front();
    return LevelReadResult{std::move(level), {}};
}

std::string WriteLevelFile(const std::vector<LevelZoneEntry>& zones) {
    std::string text = "[\n";
    for (size_t i = 0; i < zones.size(); ++i) {
        json element = json::array({zones[i].car, zones[i].links});
        text += "  " + element.dump() + (i + 1 < zones.size() ? ",\n" : "\n");
    }
    return text + "]\n";
}

}  // namespace parkingorder
