#pragma once

#include <vector>

#include <glm/vec2.hpp>

#include "platform/render/camera_view.h"
#include "platform/render/draw_list.h"
#include "platform/render/lighting.h"
#include "platform/render/renderer.h"

namespace platform {

class MeshRenderer;

// The mesh pass of one camera: gathers the triangles of the meshes it sees, drops faces turned
// away, flat-shades the rest, cuts them at the near plane, and paints them back to front
// (lower sortingOrder groups first) as one Triangles command. Highlighted meshes then get an
// outline around their silhouette (exact for the convex unit shapes).
class MeshProjector {
  public:
    MeshProjector(const CameraView& view, const Lighting& lighting);

    void Add(const MeshRenderer& renderer);
    void Emit(DrawList& out);
    [[nodiscard]] size_t triangleCount() const noexcept { return triangles_.size(); }

  private:
    struct Triangle {
        DrawVertex v[3];
        float depth;  // mean depth of the corners, for painting far to near
        int order;
        size_t sequence;  // keeps equal keys in the order they were added
    };
    struct Outline {
        std::vector<glm::vec2> hull;
        RendererHighlight highlight;
    };

    const CameraView& view_;
    glm::vec3 towardLight_;
    float ambient_;
    std::vector<Triangle> triangles_;
    std::vector<Outline> outlines_;
    std::vector<glm::vec3> camera_;  // per-vertex scratch
    std::vector<glm::vec3> world_;
};

}  // namespace platform
