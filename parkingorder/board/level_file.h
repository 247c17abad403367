#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace parkingorder {

// Zone indices stay below this: road pairs are keyed as 10 * i + j.
inline constexpr int kMaxZones = 10;
// A level is a few hundred bytes; a file far larger is refused unread.
inline constexpr std::size_t kLevelFileMaxBytes = 64u * 1024u;

// One element of a level file: the car that starts in the zone ("" or any non-colour name for
// none) and the zones it is joined to, as written.
struct LevelZoneEntry {
    std::string car;
    std::vector<int> links;
};

// A level file that passed every rule: at most kMaxZones zones, item types as the format says,
// every link names an existing other zone, exactly one zone without a car.
struct LevelFile {
    std::vector<LevelZoneEntry> zones;
    int emptyZone = 0;
};

// Either the level or one line saying what is wrong and where ("zone 3: ...").
struct LevelReadResult {
    std::optional<LevelFile> level;
    std::string error;

    [[nodiscard]] explicit operator bool() const noexcept { return level.has_value(); }
};

// Parses and checks the text of a level file: a JSON array with one [car, [links...]] element
// per zone in zone-index order. Never throws.
[[nodiscard]] LevelReadResult ReadLevelFile(std::string_view text);

// The file text for a level, one zone per line.
[[nodiscard]] std::string WriteLevelFile(const std::vector<LevelZoneEntry>& zones);

}  // namespace parkingorder
