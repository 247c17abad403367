#pragma once

// Recording a hand-built level into its asset (SpawnScriptableLevel's rules, without its waits):
// what the designer placed under the level's containers replaces the asset's arrays.

#include <optional>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "parkingjam/model/level_data.h"

namespace parkingjam {

// A child of a container: its marker's templateIndex and its world pose.
struct PlacedObject {
    int templateIndex = 0;
    glm::vec3 position{0.0f};
    glm::vec3 euler{0.0f};
    glm::vec3 scale{1.0f};  // read for barriers only
};

struct PlacedCharacter {
    PlacedObject placed;
    // CharacterInfo._waypointInfo: absent when its first child has no route behaviour.
    std::optional<WaypointInfo> route;
};

// The hand-built level as LevelFunctionality describes it.
struct HandBuiltLevel {
    std::vector<PlacedObject> vehicles;  // the children of vehiclesContainer, in order
    int totalVehicles = 0;
    std::vector<PlacedObject> hurdles;  // the children of hurldesParentObj
    // The children of `characters`; nullopt when the level has no pedestrian group.
    std::optional<std::vector<PlacedCharacter>> characters;
};

struct RecordResult {
    bool recorded = false;  // false: the asset was already stored and is unchanged
    // Non-empty when totalVehicles names more vehicles than the container holds: only those
    // held are recorded.
    std::string problem;
};

// Records `built` into `asset` unless asset.dataAlreadyStored. Pedestrians (when the group is
// set): hasCharactersInIt := true and the three arrays and characterWPArr are replaced, a
// pedestrian without a route getting an empty one. Vehicles: the first totalVehicles children.
// Barriers: every child, with its scale. Never sets dataAlreadyStored (the designer does).
RecordResult RecordHandBuiltLevel(const HandBuiltLevel& built, LevelData& asset);

}  // namespace parkingjam
