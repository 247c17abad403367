#pragma once

// A Parking Jam level asset and its JSON form, data/ParkingJam/LevelData<index>.json: one
// object with the fields below, in this order. 3-vectors are objects {"x": .., "y": .., "z": ..}.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec3.hpp>

namespace parkingjam {

// A pedestrian's walking route: world positions and Euler angles (degrees) of its points.
struct WaypointInfo {
    int waypointsCount = 0;
    std::vector<glm::vec3> waypointPOSArr;
    std::vector<glm::vec3> waypointROTArr;

    bool operator==(const WaypointInfo&) const = default;
};

struct LevelData {
    bool dataAlreadyStored = false;
    std::string gridSize;
    int envPatchIndex = 0;
    int envNum = 0;
    bool hasCharactersInIt = false;
    bool isCarOutLevel = false;
    bool isBossLevel = false;
    int totalMoves = 0;
    glm::vec3 CameraPosition{0.0f};
    glm::vec3 CameraRotation{0.0f};
    std::vector<int> vehicleTemplateIndexArr;
    std::vector<glm::vec3> vehiclePOSArr;
    std::vector<glm::vec3> vehicleROTArr;
    std::vector<int> hurdleTemplateIndexArr;
    std::vector<glm::vec3> hurdlePOSArr;
    std::vector<glm::vec3> hurdleROTArr;
    std::vector<glm::vec3> hurdleSCLArr;
    std::vector<int> characterTemplateIndexArr;
    std::vector<glm::vec3> characterPOSArr;
    std::vector<glm::vec3> characterROTArr;
    std::vector<WaypointInfo> characterWPArr;

    [[nodiscard]] std::size_t VehicleCount() const noexcept { return vehiclePOSArr.size(); }
    bool operator==(const LevelData&) const = default;
};

// A level asset is a few kilobytes; a file far larger is refused unread.
inline constexpr std::size_t kLevelDataMaxBytes = 256u * 1024u;

// The resource path of level asset `index`: "ParkingJam/LevelData<index>".
[[nodiscard]] std::string LevelDataResource(int index);

// Either the level or one line naming the fault ("vehiclePOSArr has 3 entries, ...").
struct LevelDataReadResult {
    std::optional<LevelData> level;
    std::string error;

    [[nodiscard]] explicit operator bool() const noexcept { return level.has_value(); }
};

// Parses and checks the text of a level asset. Refuses text that does not parse, a field of the
// wrong type, a non-finite number, arrays of one group that disagree in length, a template or
// patch index out of range, a route whose count disagrees with its arrays, a level without
// vehicles, and a negative move budget. Absent fields keep their defaults. Never throws.
[[nodiscard]] LevelDataReadResult ReadLevelData(std::string_view text);

// The rules ReadLevelData applies after parsing, for levels built in code; empty when kept.
[[nodiscard]] std::string LevelDataProblem(const LevelData& level);

// The JSON text of a level, fields in order, one array entry a line.
[[nodiscard]] std::string WriteLevelData(const LevelData& level);

// Level asset `index` from the data folder, or the diagnostic naming the file and the fault
// ("ParkingJam/LevelData7.json: missing", "ParkingJam/LevelData7.json: vehicleROTArr ...").
[[nodiscard]] LevelDataReadResult LoadLevelData(int index);

}  // namespace parkingjam
