/*
 * Turns meshes into flat-shaded triangles in screen pixels, painted back to front with soft outer
 * edges, and draws convex outlines around highlighted ones. Add takes a mesh through world and
 * camera space, keeps the faces turned to the viewer and appends to triangles_, rims_ and
 * outlines_, which gather over all meshes. Emit sorts the triangles and writes everything to the
 * draw list, so it comes once, after the last Add. The other arrays are per-mesh scratch that Add
 * refills before OutsideView and SmoothSilhouette read them.
 */
#include "platform/render/mesh_projector.h"

#include "platform/render/render_quality.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "platform/render/mesh_renderer.h"

namespace platform {
namespace {

constexpr float kFeather = 0.5f;  // half the width of the anti-aliasing ramp, pixels
// How far past the target's edges a mesh's corners may all lie and still be drawn: its smoothed
// silhouette reaches at most a pixel beyond the true edge.
constexpr float kCullMargin = 2.0f;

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
        // Drops the last point while it makes no left turn toward the next one, which also removes
        // duplicates and points along a straight edge.
        while (k >= 2 && cross(hull[k - 2], hull[k - 1], p[i]) <= 0.0f)
            --k;
        hull[k++] = p[i];
    }
    for (size_t i = p.size() - 1, t = k + 1; i > 0; --i) {
        while (k >= t && cross(hull[k - 2], hull[k - 1], p[i - 1]) <= 0.0f)
            --k;
        hull[k++] = p[i - 1];
    }
    // The second pass ends on the starting point again, so that copy is cut off. Corners all on
    // one line leave two points, which Emit skips.
    hull.resize(k - 1);
    return hull;
}

}  // namespace

// towardLight_ points against the light's travel at unit length. A zero direction cannot be
// normalised and falls back to straight up. Ambient is clamped so that shade in Add stays within
// 0..1.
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
    // An affine transform is fixed by its origin and the images of the three unit axes, so four
    // TransformPoint calls serve any number of corners.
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
    // A highlighted mesh goes on even when off screen, because its corners still shape the outline
    // it may share with its group.
    if (!renderer.highlight() && OutsideView()) {
        return;
    }
    const Color base = renderer.Tinted(renderer.color);
    const float nearZ = view_.lens().nearClip;
    const float farZ = view_.lens().farClip;
    const auto& tri = mesh->triangles;

    // Faces turned toward the camera, and how many of them use each edge: an edge used once
    // is on the silhouette.
    visible_.clear();
    edges_.clear();
    for (size_t t = 0; t + 2 < tri.size(); t += 3) {
        const size_t ia = static_cast<size_t>(tri[t]);
        const size_t ib = static_cast<size_t>(tri[t + 1]);
        const size_t ic = static_cast<size_t>(tri[t + 2]);
        // Taken in world space, so the object's scale and rotation count. Its length is twice the
        // face's area; a face with almost none has no usable normal and is skipped.
        glm::vec3 normal = glm::cross(world_[ib] - world_[ia], world_[ic] - world_[ia]);
        const float area = glm::length(normal);
        if (area < 1e-12f) {
            continue;
        }
        normal /= area;
        // Under perspective the direction to the viewer differs from face to face; otherwise it is
        // the same for all. Only the sign of the dot product matters, so it is not normalised.
        const glm::vec3 toViewer =
            view_.perspective() ? view_.position() - world_[ia] : -view_.forward();
        if (glm::dot(normal, toViewer) <= 0.0f) {
            if (!mesh->doubleSided) {
                continue;
            }
            normal = -normal;
        }
        visible_.push_back({t, normal});
        for (int k = 0; k < 3; ++k) {
            const int u = tri[t + static_cast<size_t>(k)];
            const int v = tri[t + static_cast<size_t>((k + 1) % 3)];
            // The smaller index goes first so that both faces name a shared edge alike. Matching
            // is by index, not position: corners duplicated at one place make separate edges, each
            // able to count as silhouette.
            edges_.push_back({std::min(u, v), std::max(u, v)});
        }
    }
    std::sort(edges_.begin(), edges_.end());
    // Needs edges_ sorted. For a cube with eight shared corners and three faces showing, the 18
    // entries hold three diagonals and three inner edges twice each and the six outer edges once.
    auto onSilhouette = [&](int u, int v) {
        const std::pair<int, int> key{std::min(u, v), std::max(u, v)};
        const auto range = std::equal_range(edges_.begin(), edges_.end(), key);
        return range.second - range.first == 1;
    };

    // When every visible corner is in front of the near plane (the usual case), the mesh's
    // silhouette is smoothed: its corners move half a pixel inward and a one-pixel ramp of
    // opacity runs from there outward, centred on the true edge like the 2D shapes' rims. A low
    // quality profile skips the smoothing: every face takes the plain clipped path.
    bool whole = RenderQuality().smoothMeshEdges;
    // A single visible corner nearer than the near plane sends the whole mesh, not just that face,
    // down the clipping path.
    for (const VisibleFace& face : visible_) {
        for (int k = 0; k < 3; ++k) {
            whole =
                whole &&
                camera_[static_cast<size_t>(tri[face.first + static_cast<size_t>(k)])].z >= nearZ;
        }
    }
    screen_.assign(camera_.size(), glm::vec2(0.0f));
    inward_.assign(camera_.size(), glm::vec2(0.0f));
    if (whole) {
        for (size_t i = 0; i < camera_.size(); ++i) {
            if (camera_[i].z >= nearZ) {
                screen_[i] = glm::vec2(view_.CameraToScreen(camera_[i]));
            }
        }
        SmoothSilhouette(tri, onSilhouette);
    }

    for (const VisibleFace& face : visible_) {
        const size_t t = face.first;
        const int index[3] = {tri[t], tri[t + 1], tri[t + 2]};
        const float lit = std::max(0.0f, glm::dot(face.normal, towardLight_));
        // With ambient 0.5, a face 60 degrees off the light has lit = 0.5 and shade 0.5 + 0.5 *
        // 0.5 = 0.75.
        const float shade = ambient_ + (1.0f - ambient_) * lit;
        const Color colour{base.r * shade, base.g * shade, base.b * shade, base.a};
        const glm::vec3 corners[3] = {camera_[static_cast<size_t>(index[0])],
                                      camera_[static_cast<size_t>(index[1])],
                                      camera_[static_cast<size_t>(index[2])]};
        // Faces are not cut at the far plane: one that lies only partly beyond it is drawn in
        // full.
        if (corners[0].z > farZ && corners[1].z > farZ && corners[2].z > farZ) {
            continue;
        }
        const float depth = (corners[0].z + corners[1].z + corners[2].z) / 3.0f;
        if (whole) {
            // rims_ is shared by all faces; each triangle remembers the run it adds, six vertices
            // per silhouette edge, so sorting can reorder triangles without moving rims.
            const size_t firstRim = rims_.size();
            glm::vec2 inset[3];
            for (int k = 0; k < 3; ++k) {
                const size_t i = static_cast<size_t>(index[k]);
                // Corners off the silhouette have a zero inward_ and stay put. Faces sharing a
                // corner shift it equally, so no crack opens between them.
                inset[k] = screen_[i] + inward_[i] * kFeather;
            }
            for (int k = 0; k < 3; ++k) {
                const int u = index[k];
                const int v = index[(k + 1) % 3];
                if (onSilhouette(u, v)) {
                    const size_t su = static_cast<size_t>(u);
                    const size_t sv = static_cast<size_t>(v);
                    AddRim(inset[k], inset[(k + 1) % 3], screen_[sv] - inward_[sv] * kFeather,
                           screen_[su] - inward_[su] * kFeather, colour);
                }
            }
            triangles_.push_back({{{inset[0], colour}, {inset[1], colour}, {inset[2], colour}},
                                  depth,
                                  renderer.sortingOrder,
                                  triangles_.size(),
                                  firstRim,
                                  rims_.size() - firstRim});
            continue;
        }
        // Keep the part in front of the near plane (Sutherland-Hodgman against one plane).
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
                // The crossing lies where z equals nearZ: from a.z = 1 to b.z = 0 with nearZ =
                // 0.25 the fraction is 0.75. One end in and one out means the depths differ, so
                // the divisor is not zero.
                kept[count++] = a + (b - a) * ((nearZ - a.z) / (b.z - a.z));
            }
        }
        if (count < 3) {
            continue;
        }
        glm::vec2 screen[4];
        for (int i = 0; i < count; ++i) {
            screen[i] = glm::vec2(view_.CameraToScreen(kept[i]));
        }
        // Four corners fan into (0, 1, 2) and (0, 2, 3); both take the uncut face's depth and so
        // sort next to each other.
        for (int i = 1; i + 1 < count; ++i) {
            triangles_.push_back(
                {{{screen[0], colour}, {screen[i], colour}, {screen[i + 1], colour}},
                 depth,
                 renderer.sortingOrder,
                 triangles_.size(),
                 rims_.size(),
                 0});
        }
    }
    const auto& highlight = renderer.highlight();
    if (highlight && highlight->outlineWidth > 0.0f) {
        Outline* outline = nullptr;
        for (Outline& o : outlines_) {
            // Group 0 means no group, so each such mesh gets its own outline. Within a group the
            // width and colour come from the mesh added first.
            if (highlight->group != 0 && o.highlight.group == highlight->group) {
                outline = &o;
            }
        }
        if (!outline) {
            outlines_.push_back({{}, *highlight});
            outline = &outlines_.back();
        }
        for (const glm::vec3& c : camera_) {
            if (c.z >= nearZ) {
                outline->corners.push_back(glm::vec2(view_.CameraToScreen(c)));
            }
        }
    }
}

bool MeshProjector::OutsideView() const {
    // Every corner behind the near plane, or every corner beyond the same edge of the target:
    // nothing of the mesh can reach a pixel. Corners behind the camera flip on screen, so a
    // mesh with some of them is kept.
    const float nearZ = view_.lens().nearClip;
    const glm::vec2 size = view_.targetSize();
    bool allBehind = true;
    bool anyBehind = false;
    bool left = true, right = true, above = true, below = true;
    for (const glm::vec3& c : camera_) {
        if (c.z < nearZ) {
            anyBehind = true;
            continue;
        }
        allBehind = false;
        const glm::vec3 s = view_.CameraToScreen(c);
        // Each flag survives only if all corners lie past that one edge; a mesh with corners
        // beyond both left and right may cross the target and is kept.
        left = left && s.x < -kCullMargin;
        right = right && s.x > size.x + kCullMargin;
        above = above && s.y < -kCullMargin;
        below = below && s.y > size.y + kCullMargin;
    }
    return allBehind || (!anyBehind && (left || right || above || below));
}

template <class OnSilhouette>
void MeshProjector::SmoothSilhouette(const std::vector<int>& tri,
                                     const OnSilhouette& onSilhouette) {
    // Sum, per corner, the inward normals of the silhouette edges meeting there, then turn the
    // sum into a mitre (unit distance from each edge), clamped at sharp corners.
    std::fill(inward_.begin(), inward_.end(), glm::vec2(0.0f));
    normalCount_.assign(inward_.size(), 0);
    std::vector<glm::vec2>& first = firstNormal_;
    first.assign(inward_.size(), glm::vec2(0.0f));
    for (const VisibleFace& face : visible_) {
        for (int k = 0; k < 3; ++k) {
            const int u = tri[face.first + static_cast<size_t>(k)];
            const int v = tri[face.first + static_cast<size_t>((k + 1) % 3)];
            const int w = tri[face.first + static_cast<size_t>((k + 2) % 3)];
            if (!onSilhouette(u, v)) {
                continue;
            }
            const glm::vec2 a = screen_[static_cast<size_t>(u)];
            const glm::vec2 b = screen_[static_cast<size_t>(v)];
            const float length = glm::distance(a, b);
            if (length < 1e-4f) {
                continue;
            }
            // Perpendicular to the edge at unit length, then flipped toward the third corner: for
            // a = (0, 0), b = (10, 0) and w = (5, 5) it starts as (0, -1) and becomes (0, 1).
            glm::vec2 n{(b.y - a.y) / length, -(b.x - a.x) / length};
            if (glm::dot(n, screen_[static_cast<size_t>(w)] - a) < 0.0f) {
                n = -n;
            }
            for (int corner : {u, v}) {
                const size_t c = static_cast<size_t>(corner);
                if (normalCount_[c] == 0) {
                    first[c] = n;
                }
                inward_[c] += n;
                ++normalCount_[c];
            }
        }
    }
    for (size_t c = 0; c < inward_.size(); ++c) {
        if (normalCount_[c] == 0) {
            continue;
        }
        const glm::vec2 n1 = first[c];
        const glm::vec2 sum = inward_[c];
        // At a right angle with normals (1, 0) and (0, 1) the sum is (1, 1) and along is 1, so m
        // is (1, 1), one unit from each edge. Nearly opposite normals bring along close to 0,
        // where dividing would blow up, so the first normal is used.
        const float along = glm::dot(sum, n1);
        // For two normals, sum / (n1 . sum) lies one unit from both edges.
        glm::vec2 m = normalCount_[c] == 1 || along < 1e-3f ? n1 : sum / along;
        const float length = glm::length(m);
        // Two edges meeting at less than 60 degrees would need more than 2 units. The cap holds
        // the shift to 2 * kFeather = 1 pixel each way, which kCullMargin counts on.
        if (length > 2.0f) {
            m *= 2.0f / length;
        }
        inward_[c] = m;
    }
}

void MeshProjector::AddRim(glm::vec2 insetA, glm::vec2 insetB, glm::vec2 outerB, glm::vec2 outerA,
                           const Color& colour) {
    const Color gone = colour.WithAlpha(0.0f);
    const DrawVertex quad[6] = {{insetA, colour}, {insetB, colour}, {outerB, gone},
                                {insetA, colour}, {outerB, gone},   {outerA, gone}};
    rims_.insert(rims_.end(), std::begin(quad), std::end(quad));
}

void MeshProjector::Emit(DrawList& out) {
    if (!triangles_.empty()) {
        // Lower sorting orders come first, then farther faces, so nearer ones paint over them.
        // std::sort is not stable; the unique sequence settles ties by the order of adding.
        std::sort(triangles_.begin(), triangles_.end(), [](const Triangle& a, const Triangle& b) {
            if (a.order != b.order)
                return a.order < b.order;
            if (a.depth != b.depth)
                return a.depth > b.depth;
            return a.sequence < b.sequence;
        });
        std::vector<DrawVertex> vertices;
        vertices.reserve(triangles_.size() * 3 + rims_.size());
        for (const Triangle& t : triangles_) {
            // Each rim follows its own triangle, so faces painted later still cover it.
            vertices.insert(vertices.end(), std::begin(t.v), std::end(t.v));
            const auto rim = rims_.begin() + static_cast<std::ptrdiff_t>(t.firstRim);
            vertices.insert(vertices.end(), rim, rim + static_cast<std::ptrdiff_t>(t.rimCount));
        }
        out.AddTriangles(std::move(vertices));
    }
    // Outlines come after the triangles and so lie on top of them.
    for (Outline& o : outlines_) {
        std::vector<glm::vec2> hull = ConvexHull(std::move(o.corners));
        if (hull.size() >= 3) {
            out.StrokePolyline(std::move(hull), o.highlight.outlineWidth, o.highlight.outlineColor,
                               true);
        }
    }
}

}  // namespace platform
