#pragma once

#include <memory>
#include <vector>

#include <glm/vec3.hpp>

namespace platform {

// Triangles in an object's local space. Each triangle's normal, cross(b - a, c - a), points
// out of the solid; faces turned away from the camera are not drawn unless doubleSided.
struct Mesh {
    std::vector<glm::vec3> positions;
    std::vector<int> triangles;  // index triples into positions
    bool doubleSided = false;

    // Shared unit shapes centred on the origin; scale the object to size them.
    // A cube of side 1.
    [[nodiscard]] static std::shared_ptr<const Mesh> Box();
    // Radius 0.5 and height 1 along y, with caps.
    [[nodiscard]] static std::shared_ptr<const Mesh> Cylinder();
    // 1 x 1 in the xy plane, facing -z (toward a camera at the default rotation), both sides.
    [[nodiscard]] static std::shared_ptr<const Mesh> Quad();

    // Turns every triangle to face away from the origin; right for shapes that are convex
    // around it.
    void OrientOutward();
};

}  // namespace platform
