/*
 * Derives wall, lane and gate points from a lot's half sizes, and holds the table of lots by
 * patch.
 */
#include "parkingjam/model/lot_geometry.h"

#include <cmath>

namespace parkingjam {

namespace {

// Lots grow with the patch, so later levels have room for more vehicles.
constexpr std::array<LotGeometry, kEnvPatchCount> kLots{
    LotGeometry{3.0f, 4.8f}, LotGeometry{3.6f, 5.4f}, LotGeometry{4.2f, 6.0f}};

}  // namespace

// Rounded, as a float quotient can land just below the whole number and truncation would lose a
// cell: 2 * 4.2 / 0.6 gives 14.
int LotGeometry::CellsAcross() const noexcept {
    return static_cast<int>(std::lround(2.0f * halfWidth / kCellSize));
}

int LotGeometry::CellsDeep() const noexcept {
    return static_cast<int>(std::lround(2.0f * halfDepth / kCellSize));
}

// The checked at() throws std::out_of_range for k outside 0..3, negative values included.
glm::vec3 LotGeometry::Wall(int k) const {
    const std::array<glm::vec3, 4> walls{glm::vec3{0, 0, halfDepth}, glm::vec3{0, 0, -halfDepth},
                                         glm::vec3{-halfWidth, 0, 0}, glm::vec3{halfWidth, 0, 0}};
    return walls.at(static_cast<size_t>(k));
}

glm::vec3 LotGeometry::Lane(int k) const {
    const float right = halfWidth + kRoadOffset, left = -halfWidth - kRoadOffset;
    const float top = halfDepth + kRoadOffset, bottom = -halfDepth - kRoadOffset;
    const std::array<glm::vec3, 4> lanes{glm::vec3{right, 0, top}, glm::vec3{right, 0, bottom},
                                         glm::vec3{left, 0, bottom},
                                         glm::vec3{left, 0, top + kExitBeyond}};
    return lanes.at(static_cast<size_t>(k));
}

float LotGeometry::LaneYaw(int k) {
    constexpr std::array<float, 4> yaws{90.0f, 180.0f, 270.0f, 0.0f};
    return yaws.at(static_cast<size_t>(k));
}

// With half sizes 3.6 and 5.4 the gate is at (-6.6, 0, 10.6), short of lane 3 at z 17.4.
glm::vec3 LotGeometry::Gate() const {
    return {-halfWidth - kRoadOffset, 0, halfDepth + kRoadOffset + 2.2f};
}

// The small slack keeps points on the edge inside despite float rounding.
bool LotGeometry::Contains(float x, float z) const noexcept {
    return std::abs(x) <= halfWidth + 1e-4f && std::abs(z) <= halfDepth + 1e-4f;
}

// The reference points into a constant table, so it stays valid.
const LotGeometry& LotOfPatch(int envPatchIndex) {
    const bool inRange = envPatchIndex >= 0 && envPatchIndex < kEnvPatchCount;
    return kLots[static_cast<size_t>(inRange ? envPatchIndex : 0)];
}

}  // namespace parkingjam
