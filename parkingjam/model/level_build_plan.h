#pragma once

// What a level generator builds from a level asset, as data: the environment patch and which
// of its variants show, each vehicle with its direction flag, the first level's tutorial, the
// barriers, the pedestrians with their named route points, and the counts handed to the level
// state. The scene's generators (LevelGeneration, GenerateLevel) spawn exactly this; the two
// differ only in how the variant is chosen.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "parkingjam/model/level_data.h"
#include "parkingjam/model/lot_geometry.h"

namespace parkingjam {

enum class GeneratorKind {
    LevelGeneration,  // the variant follows the player's chosen environment (currentEnv)
    GenerateLevel,    // the variant follows the asset's envNum; the other nine are destroyed
};

// MovementScript's four forward-direction flags.
enum class ForwardFlag { PositiveZ, NegativeZ, PositiveX, NegativeX };

// The flag the generator sets for a vehicle's Euler angles (degrees), compared in order with
// the engine's vector equality (squared distance below 1e-10): (0, 0, 0) +Z; (0, -180, 0) or
// (0, 180, 0) -Z; (0, 90, 0) or (0, -270, 0) +X; (0, 270, 0) or (0, -90, 0) -X. Any other angle
// sets none and the template keeps its own flags.
[[nodiscard]] std::optional<ForwardFlag> ForwardFlagOf(const glm::vec3& eulerDegrees);

// What happens to child k (0..9) of the spawned patch.
enum class VariantAction { Leave, Activate, Destroy };

struct EnvironmentPlan {
    int patchIndex = 0;  // into patchTemplatesArr and camPlacementsArr
    std::array<VariantAction, kEnvVariantCount> variants{};
    // The variant child whose decoration child is activated, and which one: 1 for a car-out
    // level, 0 for a boss level; none for other levels.
    std::optional<int> decorationVariant;
    int decorationChild = 0;
};

struct VehicleSpawn {
    int templateIndex = 0;
    glm::vec3 position{0.0f};
    glm::vec3 euler{0.0f};
    std::optional<ForwardFlag> flag;
};

struct HurdleSpawn {
    int templateIndex = 0;
    glm::vec3 position{0.0f};
    glm::vec3 euler{0.0f};
    glm::vec3 scale{1.0f};
};

// An empty scene object under the pedestrian's second child.
struct RoutePoint {
    std::string name;  // "WP" followed by its place in the route
    glm::vec3 position{0.0f};
    glm::vec3 euler{0.0f};
};

struct CharacterSpawn {
    int templateIndex = 0;
    glm::vec3 position{0.0f};
    glm::vec3 euler{0.0f};
    // Given to the route behaviour of the template's first child (Waypoints, else Waypoints1);
    // a template without either gets no route objects.
    std::vector<RoutePoint> route;
};

// Written on the level state at the end of the build.
struct LevelHandOver {
    int totalVehicles = 0;
    int totalMoves = 0;
    bool isBossLevel = false;
    bool setsCharacters = false;  // characters := the pedestrians' container
    bool showsMovesText = false;  // the boss move counter is shown with totalMoves
};

struct LevelBuildPlan {
    EnvironmentPlan environment;
    std::vector<VehicleSpawn> vehicles;  // spawned one by one, in asset order
    // Asset 0 only: the tutorial is spawned and given the first three vehicles.
    bool tutorial = false;
    std::vector<HurdleSpawn> hurdles;
    std::vector<CharacterSpawn> characters;
    LevelHandOver handOver;
};

// The build of asset `levelIndex` (already chosen by the lookup) by a generator of `kind`;
// `currentEnv` is the record's chosen environment, read by LevelGeneration only. The level is
// expected to have passed ReadLevelData's rules.
[[nodiscard]] LevelBuildPlan PlanLevelBuild(const LevelData& level, int levelIndex,
                                            GeneratorKind kind, int currentEnv);

}  // namespace parkingjam
