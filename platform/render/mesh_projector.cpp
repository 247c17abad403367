#include "platform/render/mesh_projector.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "platform/render/mesh_renderer.h"

namespace platform {
namespace {

// Andrew's monotone chain; the outline of the projected corners.
std::vector<glm::vec2> ConvexHull(std::vector<glm::vec2> p) {
    std::sort(p.begin(), p.end(),
              [](glm::vec2 a, glm::vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    if (p.size() < 3) {
        return p;
    }
    auto cross = [](glm::vec2 o, glm::vec2 a, glm::vec2 b) {
        return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
    };
    std::vector<glm::vec2> hull(2 * p.size());
    size_t k = 0;
    for (size_t i = 0; i < p.size(); ++i) {
        while (k >= 2 && cross(hull[k - 2], hull[k - 1], p[i]) <= 0.0f)
            --k;
        hull[k++] = p[i];
    }
    for (size_t i = p.size() - 1, t = k + 1; i > 0; --i) {
        while (k >= t && cross(hull[k - 2], hull[k - 1], p[i - 1]) <= 0.0f)
            --k;
        hull[k++] = p[i - 1];
    }
    hull.resize(k - 1);
    return hull;
}

}  // namespace

MeshProjector::MeshProjector(const CameraView& view, const Lighting& lighting)
    : view_(view),
      towardLight_(glm::length(lighting.direction) > 0.0f ? -glm::normalize(lighting.direction)
                                                          : glm::vec3(0.0f, 1.0f, 0.0f)),
      ambient_(std::clamp(lighting.ambient, 0.0f, 1.0f)) {}

void MeshProjector::Add(const MeshRenderer& renderer) {
    const Mesh* mesh = renderer.mesh.get();
    if (!mesh || mesh->positions.empty()) {
        return;
    }
    const SceneObject& o = renderer.object();
    const glm::vec3 origin = o.TransformPoint({0.0f, 0.0f, 0.0f});
    const glm::vec3 ax = o.TransformPoint({1.0f, 0.0f, 0.0f}) - origin;
    const glm::vec3 ay = o.TransformPoint({0.0f, 1.0f, 0.0f}) - origin;
    const glm::vec3 az = o.TransformPoint({0.0f, 0.0f, 1.0f}) - origin;
    world_.clear();
    camera_.clear();
    for (const glm::vec3& p : mesh->positions) {
        world_.push_back(origin + ax * p.x + ay * p.y + az * p.z);
        camera_.push_back(view_.ToCamera(world_.back()));
    }
    const Color base = renderer.Tinted(renderer.color);
    const float nearZ = view_.lens().nearClip;
    const float farZ = view_.lens().farClip;
    const auto& tri = mesh->triangles;
    for (size_t t = 0; t + 2 < tri.size(); t += 3) {
        const size_t ia = static_cast<size_t>(tri[t]);
        const size_t ib = static_cast<size_t>(tri[t + 1]);
        const size_t ic = static_cast<size_t>(tri[t + 2]);
        glm::vec3 normal = glm::cross(world_[ib] - world_[ia], world_[ic] - world_[ia]);
        const float area = glm::length(normal);
        if (area < 1e-12f) {
            continue;
        }
        normal /= area;
        const glm::vec3 toViewer =
            view_.perspective() ? view_.position() - world_[ia] : -view_.forward();
        if (glm::dot(normal, toViewer) <= 0.0f) {
            if (!mesh->doubleSided) {
                continue;
            }
            normal = -normal;
        }
        const float lit = std::max(0.0f, glm::dot(normal, towardLight_));
        const float shade = ambient_ + (1.0f - ambient_) * lit;
        const Color colour{base.r * shade, base.g * shade, base.b * shade, base.a};

        // Keep the part in front of the near plane (Sutherland-Hodgman against one plane).
        const glm::vec3 corners[3] = {camera_[ia], camera_[ib], camera_[ic]};
        if (corners[0].z > farZ && corners[1].z > farZ && corners[2].z > farZ) {
            continue;
        }
        glm::vec3 kept[4];
        int count = 0;
        for (int i = 0; i < 3; ++i) {
            const glm::vec3& a = corners[i];
            const glm::vec3& b = corners[(i + 1) % 3];
            const bool aIn = a.z >= nearZ;
            const bool bIn = b.z >= nearZ;
            if (aIn) {
                kept[count++] = a;
            }
            if (aIn != bIn) {
                kept[count++] = a + (b - a) * ((nearZ - a.z) / (b.z - a.z));
            }
        }
        if (count < 3) {
            continue;
        }
        const float depth = (corners[0].z + corners[1].z + corners[2].z) / 3.0f;
        glm::vec2 screen[4];
        for (int i = 0; i < count; ++i) {
            screen[i] = glm::vec2(view_.CameraToScreen(kept[i]));
        }
        for (int i = 1; i + 1 < count; ++i) {
            Triangle out{{{screen[0], colour}, {screen[i], colour}, {screen[i + 1], colour}},
                         depth,
                         renderer.sortingOrder,
                         triangles_.size()};
            triangles_.push_back(out);
        }
    }
    const auto& highlight = renderer.highlight();
    if (highlight && highlight->outlineWidth > 0.0f) {
        std::vector<glm::vec2> corners;
        for (const glm::vec3& c : camera_) {
            if (c.z >= nearZ) {
                corners.push_back(glm::vec2(view_.CameraToScreen(c)));
            }
        }
        outlines_.push_back({ConvexHull(std::move(corners)), *highlight});
    }
}

void MeshProjector::Emit(DrawList& out) {
    if (!triangles_.empty()) {
        std::sort(triangles_.begin(), triangles_.end(), [](const Triangle& a, const Triangle& b) {
            if (a.order != b.order)
                return a.order < b.order;
            if (a.depth != b.depth)
                return a.depth > b.depth;
            return a.sequence < b.sequence;
        });
        std::vector<DrawVertex> vertices;
        vertices.reserve(triangles_.size() * 3);
        for (const Triangle& t : triangles_) {
            vertices.insert(vertices.end(), std::begin(t.v), std::end(t.v));
        }
        out.AddTriangles(std::move(vertices));
    }
    for (Outline& o : outlines_) {
        if (o.hull.size() >= 3) {
            out.StrokePolyline(std::move(o.hull), o.highlight.outlineWidth,
                               o.highlight.outlineColor, true);
        }
    }
}

}  // namespace platform
