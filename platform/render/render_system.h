#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/render/display.h"
#include "platform/render/draw_list.h"
#include "platform/render/image_store.h"
#include "platform/render/lighting.h"
#include "platform/render/sorting_layers.h"
#include "platform/scene/engine_system.h"

namespace platform {

class Camera;
class RenderOnceCamera;
class Renderer;
class SceneObject;

// Draws the world each frame, in the Draw phase, into one DrawList in logical screen pixels:
//   1. the main camera's background colour over the whole screen;
//   2. per screen camera in ascending depth, the meshes it sees, back to front;
//   3. every 2D renderer (sprites, lines, particles) by sorting layer, order in the layer and
//      creation, projected through the camera that sees it;
//   4. the overlay painters by ascending order (the interface paints its canvases here);
//   5. the 2D renderers drawn over the interface, in the order they were enabled.
// The list stays readable after the frame (tests check what would be drawn). With a Display
// attached it is then handed to it, which draws it when it changed and someone looks (see
// Display); without one nothing is rasterised.
class RenderSystem : public EngineSystem {
  public:
    using OverlayPainter = std::function<void(DrawList&)>;
    struct OverlayToken {
        int id = 0;
    };
    struct FrameStats {
        int cameras = 0;
        int meshes = 0;
        int meshTriangles = 0;
        int flatRenderers = 0;
        int pictures = 0;  // render-once captures made this frame
    };

    RenderSystem();
    ~RenderSystem() override;
    RenderSystem(const RenderSystem&) = delete;
    RenderSystem& operator=(const RenderSystem&) = delete;

    [[nodiscard]] int order() const override { return system_order::kRender; }
    void Draw() override;

    [[nodiscard]] SortingLayers& sortingLayers() noexcept { return sortingLayers_; }
    [[nodiscard]] Lighting& lighting() noexcept { return lighting_; }
    [[nodiscard]] ImageStore& images() noexcept { return images_; }
    // Removes a picture; a frame recorded but not yet drawn that shows it is drawn first, so
    // what the screen shows stays what it was.
    void RemoveImage(int id);

    void AttachDisplay(std::unique_ptr<Display> display) { display_ = std::move(display); }
    // A frame the display took but has not drawn yet is drawn first, while its pictures exist.
    [[nodiscard]] std::unique_ptr<Display> DetachDisplay() {
        if (display_) {
            display_->Settle();
        }
        return std::move(display_);
    }
    [[nodiscard]] Display* display() const noexcept { return display_.get(); }

    // The last frame's commands.
    [[nodiscard]] const DrawList& frame() const noexcept { return frame_; }
    [[nodiscard]] const FrameStats& stats() const noexcept { return stats_; }

    // Painters run every frame after the world, lower order first (equal orders in the order
    // they were added). A painter removed while painters run does not run again, even later in
    // the same pass; one added while they run starts with the next frame.
    OverlayToken AddOverlayPainter(int order, OverlayPainter painter);
    void RemoveOverlayPainter(OverlayToken token);

    // Enabled cameras, in registration order.
    [[nodiscard]] const std::vector<Camera*>& cameras() const noexcept { return cameras_; }
    [[nodiscard]] Camera* mainCamera() const;
    // The deepest screen camera whose culling mask includes the object's layer.
    [[nodiscard]] Camera* CameraSeeing(const SceneObject& object) const;
    // Where the object's position appears on screen through the camera that sees it; nullopt
    // when no camera sees it or it is behind that camera.
    [[nodiscard]] std::optional<glm::vec2> ScreenPointOf(const SceneObject& object) const;

    // What camera alone sees (background, meshes, 2D renderers), in pixels of targetSize.
    void RecordCameraView(const Camera& camera, glm::vec2 targetSize, DrawList& out);

    // Called by the behaviours themselves when they are enabled and disabled.
    void Register(Renderer& renderer);
    void Unregister(Renderer& renderer);
    void Register(Camera& camera);
    void Unregister(Camera& camera);
    void Register(RenderOnceCamera& camera);
    void Unregister(RenderOnceCamera& camera);

  private:
    struct Painter {
        int id;
        int order;
        OverlayPainter paint;
    };

    // cameras sorted by ascending depth; renderers go to the deepest one that sees them.
    void RecordWorld(const std::vector<Camera*>& cameras, glm::vec2 targetSize,
                     const Color& background, DrawList& out);
    void CapturePictures();
    void PaintOverlays();
    void RecordOverInterface(const std::vector<Camera*>& cameras, glm::vec2 targetSize,
                             DrawList& out);

    SortingLayers sortingLayers_;
    Lighting lighting_;
    ImageStore images_;
    std::unique_ptr<Display> display_;
    DrawList frame_;
    FrameStats stats_;
    std::vector<Renderer*> renderers_;
    std::vector<Camera*> cameras_;
    std::vector<RenderOnceCamera*> onceCameras_;
    std::vector<Painter> painters_;
    std::vector<Painter> paintersToAdd_;
    std::vector<int> paintersToRemove_;
    bool painting_ = false;
    int nextPainterId_ = 1;
    // Scratch reused every frame.
    struct FlatEntry {
        int layer;
        int order;
        uint64_t creation;
        Renderer* renderer;
        size_t camera;
    };
    std::vector<FlatEntry> flat_;
};

}  // namespace platform
