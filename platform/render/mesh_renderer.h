#pragma once

#include <memory>

#include "platform/core/color.h"
#include "platform/render/mesh.h"
#include "platform/render/renderer.h"

namespace platform {

// A flat-shaded solid for 3D scenes, drawn with the object's transform. Meshes are painted
// back to front per camera; sortingOrder puts whole groups first (ground and roads below the
// cars standing on them, whatever their distance).
class MeshRenderer : public Renderer {
  public:
    std::shared_ptr<const Mesh> mesh = Mesh::Box();
    Color color = Color::White();
    // Light the surface gives off itself: added to the shaded colour, whatever the lighting.
    Color emissionColor = Color(0.0f, 0.0f, 0.0f, 1.0f);

    [[nodiscard]] bool drawsMesh() const noexcept override { return true; }
    // Meshes are recorded by the render system's mesh pass, not one by one.
    void Record(const CameraView&, DrawList&) const override {}
};

}  // namespace platform
