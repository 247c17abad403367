#pragma once

#include <vector>

#include <glm/vec2.hpp>

#include "platform/render/camera_view.h"
#include "platform/render/draw_list.h"
#include "platform/render/lighting.h"
#include "platform/render/renderer.h"

namespace platform {

class MeshRenderer;

// The mesh pass of one camera: gathers the triangles of the meshes it sees (a mesh wholly off
// the target is skipped), drops faces turned away, flat-shades the rest, cuts them at the near
// plane, and paints them back to front (lower sortingOrder groups first) as one Triangles command.
// A mesh's silhouette (edges not shared by two of its visible faces) gets a one-pixel ramp of
// opacity centred on the edge, so solids look as smooth as the 2D shapes. Highlighted meshes then
// get one outline per highlight group around the hull of their corners (exact for convex shapes).
class MeshProjector {
  public:
    MeshProjector(const CameraView& view, const Lighting& lighting);

    void Add(const MeshRenderer& renderer);
    void Emit(DrawList& out);
    [[nodiscard]] size_t triangleCount() const noexcept { return triangles_.size(); }

  private:
    // A visible face piece with the anti-aliasing ramps of its silhouette edges.
    struct Triangle {
        DrawVertex v[3];
        float depth;  // mean depth of the corners, for painting far to near
        int order;
        size_t sequence;  // keeps equal keys in the order they were added
        size_t firstRim;  // rim triangles in rims_, painted right after this one
        size_t rimCount;
    };
    struct Outline {
        std::vector<glm::vec2> corners;
        RendererHighlight highlight;
    };
    // Whether the corners just moved to camera space leave the mesh wholly out of sight.
    [[nodiscard]] bool OutsideView() const;
    template <class OnSilhouette>
    void SmoothSilhouette(const std::vector<int>& triangles, const OnSilhouette& onSilhouette);
    void AddRim(glm::vec2 insetA, glm::vec2 insetB, glm::vec2 outerB, glm::vec2 outerA,
                const Color& colour);

    const CameraView& view_;
    glm::vec3 towardLight_;
    float ambient_;
    std::vector<Triangle> triangles_;
    std::vector<DrawVertex> rims_;
    std::vector<Outline> outlines_;
    // Scratch reused for each mesh.
    struct VisibleFace {
        size_t first;  // index of the face's first corner in Mesh::triangles
        glm::vec3 normal;
    };
    std::vector<glm::vec3> camera_;
    std::vector<glm::vec3> world_;
    std::vector<VisibleFace> visible_;
    std::vector<std::pair<int, int>> edges_;
    std::vector<glm::vec2> screen_;  // corners on screen
    std::vector<glm::vec2> inward_;  // mitre into the mesh at silhouette corners, else 0
    std::vector<glm::vec2> firstNormal_;
    std::vector<int> normalCount_;
};

}  // namespace platform
