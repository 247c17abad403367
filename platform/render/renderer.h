#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/core/color.h"
#include "platform/render/sorting_layers.h"
#include "platform/scene/behaviour.h"

namespace platform {

class CameraView;
class DrawList;

// How OutlineHighlight marks a renderer while it flashes.
struct RendererHighlight {
    Color tint = Color::White();
    float amount = 0.0f;  // how far the colours move toward tint this frame, 0..1
    Color outlineColor = Color::White();
    float outlineWidth = 0.0f;  // pixels
    // Renderers of one group share one outline (a car made of several boxes); 0: their own.
    uint64_t group = 0;
};

// Something the RenderSystem draws while it is enabled on an active object. 2D renderers are
// drawn in order of sorting layer, then sortingOrder, then creation; meshes (drawsMesh) are
// drawn before all of them, lower sortingOrder groups first.
//
// Each renderer registers itself with the engine's RenderSystem when enabled, creating the
// system if needed; the app adds the RenderSystem before the first frame so that this never
// happens while the engine walks its systems.
class Renderer : public Behaviour {
  public:
    std::string sortingLayerName{SortingLayers::kDefault};
    int sortingOrder = 0;
    // Drawn after the interface, on top of everything (a pointer sprite); render-once pictures
    // leave it out.
    bool drawnOverInterface = false;

    // Order of construction among all renderers and cameras, for stable draw order.
    [[nodiscard]] uint64_t creationIndex() const noexcept { return creationIndex_; }

    void SetHighlight(const std::optional<RendererHighlight>& highlight) { highlight_ = highlight; }
    [[nodiscard]] const std::optional<RendererHighlight>& highlight() const noexcept {
        return highlight_;
    }

    // 2D renderers append their commands in target pixels, projected through view.
    virtual void Record(const CameraView& view, DrawList& out) const = 0;
    [[nodiscard]] virtual bool drawsMesh() const noexcept { return false; }

    // c moved toward the highlight tint, when highlighted.
    [[nodiscard]] Color Tinted(const Color& c) const;

  protected:
    Renderer();
    void OnEnable() final;
    void OnDisable() final;

  private:
    uint64_t creationIndex_;
    std::optional<RendererHighlight> highlight_;
};

// The next number of the shared creation order of renderers and cameras.
[[nodiscard]] uint64_t NextRenderCreationIndex() noexcept;

}  // namespace platform
