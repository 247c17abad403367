/*
 * Answers overlap, ray and sweep questions about rotated boxes. Overlap and sweep share one walk
 * over the separating axes: convex boxes are apart exactly when their projections on at least one
 * of these axes are apart. The ray test instead moves into the box's own space and treats it as
 * three pairs of parallel faces. Ray and sweep both narrow an interval of travel distance and
 * report where it begins.
 */
#include "platform/physics/geometry/box_queries.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/geometric.hpp>

namespace platform {
namespace {

constexpr float kInfinity = std::numeric_limits<float>::infinity();
constexpr float kParallel = 1e-9f;

// Projected radius of a box onto a unit axis.
float Reach(const std::array<glm::vec3, 3>& axes, const glm::vec3& half, const glm::vec3& axis) {
    // Each half extent adds its share whatever the axis's sign: halves of 2 and 1 in a plane, seen
    // along its diagonal, reach 0.707 * 2 + 0.707 * 1, about 2.12.
    return half.x * std::abs(glm::dot(axes[0], axis)) + half.y * std::abs(glm::dot(axes[1], axis)) +
           half.z * std::abs(glm::dot(axes[2], axis));
}

// The 15 candidate separating axes of two boxes; degenerate edge crossings are skipped.
template <class Visit>
bool ForEachSeparatingAxis(const std::array<glm::vec3, 3>& a, const std::array<glm::vec3, 3>& b,
                           Visit&& visit) {
    for (const glm::vec3& axis : a) {
        if (!visit(axis)) {
            return false;
        }
    }
    for (const glm::vec3& axis : b) {
        if (!visit(axis)) {
            return false;
        }
    }
    for (const glm::vec3& ea : a) {
        for (const glm::vec3& eb : b) {
            const glm::vec3 cross = glm::cross(ea, eb);
            const float length = glm::length(cross);
            // Nearly parallel edges give a cross product too short to yield a dependable
            // direction, and the face axes already cover that case.
            if (length > 1e-5f && !visit(cross / length)) {
                return false;
            }
        }
    }
    return true;
}

glm::vec3 ClosestPointInBox(const OrientedBox& box, const glm::vec3& point) {
    // The conjugate undoes the rotation only if the quaternion has unit length. A point inside the
    // box comes back unchanged, apart from rounding.
    const glm::vec3 local = glm::conjugate(box.rotation) * (point - box.center);
    return box.center + box.rotation * glm::clamp(local, -box.halfExtents, box.halfExtents);
}

// True when no axis separates the boxes by `depth` or more (a negative depth allows a gap).
bool NoAxisSeparates(const OrientedBox& a, const OrientedBox& b, float depth) {
    const auto axesA = AxesOf(a);
    const auto axesB = AxesOf(b);
    const glm::vec3 between = b.center - a.center;
    return ForEachSeparatingAxis(axesA, axesB, [&](const glm::vec3& axis) {
        const float reach = Reach(axesA, a.halfExtents, axis) + Reach(axesB, b.halfExtents, axis);
        // Unit cubes whose centres are 1 apart have a reach of 1, so with the overlap tolerance 1
        // < 0.99999 fails and touching does not count.
        return std::abs(glm::dot(between, axis)) < reach - depth;
    });
}

}  // namespace

bool BoxesOverlap(const OrientedBox& a, const OrientedBox& b) {
    return NoAxisSeparates(a, b, kOverlapTolerance);
}

bool BoxesWithin(const OrientedBox& a, const OrientedBox& b, float gap) {
    // The gap applies per axis, not to the straight distance: aligned unit cubes offset by 1.008
    // on x, y and z are about 0.014 apart, yet lie within a gap of 0.01.
    return NoAxisSeparates(a, b, -gap);
}

std::optional<BoxHit> RayIntersectBox(const OrientedBox& box, const glm::vec3& origin,
                                      const glm::vec3& direction, float maxDistance) {
    const glm::quat toLocal = glm::conjugate(box.rotation);
    // Rotation keeps lengths, so distances found in box space hold for the world ray too.
    const glm::vec3 o = toLocal * (origin - box.center);
    const glm::vec3 d = toLocal * direction;
    float enter = -kInfinity;
    float exit = kInfinity;
    int enterAxis = -1;
    float enterSide = 0.0f;
    for (int i = 0; i < 3; ++i) {
        const float h = box.halfExtents[i];
        // A ray parallel to two faces never crosses them: it misses if it starts outside them,
        // otherwise this axis sets no limit.
        if (std::abs(d[i]) < kParallel) {
            if (std::abs(o[i]) > h) {
                return std::nullopt;
            }
            continue;
        }
        // With h = 1, a start at 3 and direction -1, near is 4 and far is 2; the swap gives entry
        // at 2 through the upper face.
        float near = (-h - o[i]) / d[i];
        float far = (h - o[i]) / d[i];
        float side = -1.0f;  // moving up the axis, the ray enters through the lower face
        if (near > far) {
            std::swap(near, far);
            side = 1.0f;
        }
        // The ray is inside the box only once it is between all three pairs of faces, so the
        // latest entry counts and its axis gives the normal.
        if (near > enter) {
            enter = near;
            enterAxis = i;
            enterSide = side;
        }
        exit = std::min(exit, far);
    }
    // Starting inside, the entry lies behind the origin.
    if (enterAxis < 0 || enter > exit || enter < 0.0f || enter > maxDistance) {
        return std::nullopt;
    }
    glm::vec3 localNormal{0.0f};
    localNormal[enterAxis] = enterSide;
    return BoxHit{enter, origin + direction * enter, box.rotation * localNormal};
}

std::optional<BoxHit> SweepBox(const OrientedBox& moving, const glm::vec3& direction,
                               float maxDistance, const OrientedBox& target) {
    const auto axesM = AxesOf(moving);
    const auto axesT = AxesOf(target);
    const glm::vec3 between = target.center - moving.center;
    float enter = -kInfinity;
    float exit = kInfinity;
    glm::vec3 normal{0.0f};
    // On each axis the projections overlap while |p - t v| < reach; intersect those intervals.
    const bool meets = ForEachSeparatingAxis(axesM, axesT, [&](const glm::vec3& axis) {
        const float reach = Reach(axesM, moving.halfExtents, axis) +
                            Reach(axesT, target.halfExtents, axis) - kOverlapTolerance;
        const float p = glm::dot(between, axis);
        const float v = glm::dot(direction, axis);
        // Without movement along this axis the projections stay as they are, so a gap here rules
        // out a hit at any distance.
        if (std::abs(v) < kParallel) {
            return std::abs(p) < reach;
        }
        // With p = 5, reach = 2 and v = 1, the projections overlap from 3 to 7.
        float first = (p - reach) / v;
        float last = (p + reach) / v;
        if (first > last) {
            std::swap(first, last);
        }
        if (first > enter) {
            enter = first;
            normal = v > 0.0f ? -axis : axis;
        }
        exit = std::min(exit, last);
        // An empty interval means the boxes never overlap on all axes at once, which ends the walk
        // early.
        return enter < exit;
    });
    if (!meets || enter < 0.0f || enter > maxDistance) {
        return std::nullopt;
    }
    // The moving box's feature facing the target, averaged over tied vertices.
    glm::vec3 lead = moving.center + direction * enter;
    for (int i = 0; i < 3; ++i) {
        const float facing = -glm::dot(axesM[i], normal);
        // An axis square to the normal adds nothing, which keeps the point centred: for a face-on
        // hit along x, only the x half extent is added and the point is the middle of the front
        // face.
        if (std::abs(facing) > 1e-4f) {
            lead += axesM[i] * (facing > 0.0f ? moving.halfExtents[i] : -moving.halfExtents[i]);
        }
    }
    // The leading point may lie beside a smaller target, so it is pulled to the nearest point of
    // that box.
    return BoxHit{enter, ClosestPointInBox(target, lead), normal};
}

}  // namespace platform
