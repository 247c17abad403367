#pragma once

// Where a Parking Jam level stands in the world. Every position in a level asset uses these
// conventions, and the scene builds its lot, road and camera from the same numbers:
//
// - Units are metres; y is up, the ground is y = 0. A vehicle's or barrier's position is the
//   centre of its footprint on the ground.
// - The lot is centred on the world origin without rotation or scale: x in [-halfWidth,
//   +halfWidth] (screen right is +x), z in [-halfDepth, +halfDepth] (screen up is +z). The
//   camera looks from the -z side, tilted down.
// - Walls are the lot's edges: wall 0 on +z, 1 on -z, 2 on -x, 3 on +x. They are kerbs, not
//   solid: a vehicle leaves the lot over any edge whose way is clear. A side that must be
//   closed is closed with barriers.
// - Yaw is the Euler y angle in degrees; a vehicle's forward is (sin yaw, 0, cos yaw): 0 faces
//   +z, 90 faces +x, 180 faces -z, 270 (or -90) faces -x. Its length runs along forward, its
//   width across.
// - The road runs round the lot kRoadOffset beyond the walls, clockwise seen from above: lane 0
//   is the +z/+x corner, 1 the -z/+x corner, 2 the -z/-x corner, and lane 3 the exit up the -x
//   side, kExitBeyond past the top road, behind the gate.
// - Pedestrians walk on the walkway, a strip kWalkwayDepth deep along the -z edge inside the
//   lot, where no vehicle or barrier stands.

#include <array>

#include <glm/vec3.hpp>

namespace parkingjam {

// Distance of the road's centre line (and of every exit point) beyond its wall: the vehicle's
// FrontBackpointDistance.
inline constexpr float kRoadOffset = 3.0f;
// Side offset of a back exit point: the vehicle's BackPointReverseDistance.
inline constexpr float kBackPointSideOffset = 1.75f;
inline constexpr float kRoadWidth = 2.3f;
inline constexpr float kExitBeyond = 9.0f;
// Levels are laid out on a grid of square cells this wide, starting at the lot's -x/-z corner.
inline constexpr float kCellSize = 0.6f;
inline constexpr float kWalkwayDepth = 1.2f;
// How many environment patches there are; a level's envPatchIndex is below this.
inline constexpr int kEnvPatchCount = 3;
// Variants of the environment inside one patch; envNum and currentEnv name one of them.
inline constexpr int kEnvVariantCount = 10;

struct LotGeometry {
    float halfWidth = 3.6f;
    float halfDepth = 5.4f;

    [[nodiscard]] int CellsAcross() const noexcept;  // along x
    [[nodiscard]] int CellsDeep() const noexcept;    // along z
    // The wall k, as a point on the middle of its edge.
    [[nodiscard]] glm::vec3 Wall(int k) const;
    [[nodiscard]] glm::vec3 Lane(int k) const;
    // Heading (yaw, degrees) of travel along the leg that ends at lane k.
    [[nodiscard]] static float LaneYaw(int k);
    // The gate across the exit lane, just past the top road.
    [[nodiscard]] glm::vec3 Gate() const;
    // Whether a point lies inside the lot (edges included).
    [[nodiscard]] bool Contains(float x, float z) const noexcept;
};

// The lot of an environment patch; an index out of range gives patch 0's lot.
[[nodiscard]] const LotGeometry& LotOfPatch(int envPatchIndex);

}  // namespace parkingjam
