/*
 * Builds each of three unit shapes once, on the first call of Box, Cylinder or Quad, and then
 * hands the same read-only mesh to every caller. The box and the cylinder list their faces in any
 * winding and leave it to OrientOutward to settle it, so positions and triangles must be complete
 * before that call.
 */
#include "platform/render/mesh.h"

#include <cmath>
#include <numbers>
#include <utility>

#include <glm/geometric.hpp>

namespace platform {
namespace {

std::shared_ptr<const Mesh> MakeBox() {
    auto mesh = std::make_shared<Mesh>();
    for (int i = 0; i < 8; ++i) {
        mesh->positions.push_back(
            {(i & 1) ? 0.5f : -0.5f, (i & 2) ? 0.5f : -0.5f, (i & 4) ? 0.5f : -0.5f});
    }
    // Corner i has x from bit 0, y from bit 1, z from bit 2; each face is two triangles.
    const int faces[6][4] = {{0, 1, 3, 2}, {4, 5, 7, 6}, {0, 1, 5, 4},
                             {2, 3, 7, 6}, {0, 2, 6, 4}, {1, 3, 7, 5}};
    for (const auto& f : faces) {
        mesh->triangles.insert(mesh->triangles.end(), {f[0], f[1], f[2], f[0], f[2], f[3]});
    }
    // Opposite faces are listed with the same winding, so one of each pair needs turning: 0, 1, 3
    // has its normal toward +z but lies at z = -0.5.
    mesh->OrientOutward();
    return mesh;
}

std::shared_ptr<const Mesh> MakeCylinder() {
    constexpr int kSides = 24;
    auto mesh = std::make_shared<Mesh>();
    for (int i = 0; i < kSides; ++i) {
        const float a = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / kSides;
        const float x = 0.5f * std::cos(a);
        const float z = 0.5f * std::sin(a);
        mesh->positions.push_back({x, -0.5f, z});
        mesh->positions.push_back({x, 0.5f, z});
    }
    const int bottomCentre = static_cast<int>(mesh->positions.size());
    mesh->positions.push_back({0.0f, -0.5f, 0.0f});
    mesh->positions.push_back({0.0f, 0.5f, 0.0f});
    for (int i = 0; i < kSides; ++i) {
        const int j = (i + 1) % kSides;
        // Ring corners alternate bottom and top, so side i starts at 2i and 2i + 1; the last side,
        // 23, wraps to j = 0 and joins 46 and 47 to 0 and 1.
        const int b0 = 2 * i, t0 = 2 * i + 1, b1 = 2 * j, t1 = 2 * j + 1;
        mesh->triangles.insert(mesh->triangles.end(), {b0, t0, t1, b0, t1, b1});
        mesh->triangles.insert(mesh->triangles.end(), {bottomCentre, b0, b1});
        mesh->triangles.insert(mesh->triangles.end(), {bottomCentre + 1, t0, t1});
    }
    mesh->OrientOutward();
    return mesh;
}

// The winding is set by hand because the quad's plane passes through the origin, where
// OrientOutward's dot product is 0 and picks no side.
std::shared_ptr<const Mesh> MakeQuad() {
    auto mesh = std::make_shared<Mesh>();
    mesh->positions = {
        {-0.5f, -0.5f, 0.0f}, {0.5f, -0.5f, 0.0f}, {0.5f, 0.5f, 0.0f}, {-0.5f, 0.5f, 0.0f}};
    // Normal toward -z: cross((1,0,0), (1,1,0)) is +z, so the second and third swap.
    mesh->triangles = {0, 2, 1, 0, 3, 2};
    mesh->doubleSided = true;
    return mesh;
}

}  // namespace

void Mesh::OrientOutward() {
    for (size_t t = 0; t + 2 < triangles.size(); t += 3) {
        const glm::vec3 a = positions[static_cast<size_t>(triangles[t])];
        const glm::vec3 b = positions[static_cast<size_t>(triangles[t + 1])];
        const glm::vec3 c = positions[static_cast<size_t>(triangles[t + 2])];
        // The triangle's centroid stands for the outward direction; swapping two corners reverses
        // the normal.
        if (glm::dot(glm::cross(b - a, c - a), (a + b + c) / 3.0f) < 0.0f) {
            std::swap(triangles[t + 1], triangles[t + 2]);
        }
    }
}

std::shared_ptr<const Mesh> Mesh::Box() {
    static const std::shared_ptr<const Mesh> box = MakeBox();
    return box;
}

std::shared_ptr<const Mesh> Mesh::Cylinder() {
    static const std::shared_ptr<const Mesh> cylinder = MakeCylinder();
    return cylinder;
}

std::shared_ptr<const Mesh> Mesh::Quad() {
    static const std::shared_ptr<const Mesh> quad = MakeQuad();
    return quad;
}

}  // namespace platform
