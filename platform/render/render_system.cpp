/*
 * Builds a frame's draw list from the registered cameras and renderers and hands it to the
 * display. Draw takes pending pictures first, because a capture changes which cameras show on the
 * screen, then records the world, lets the overlay painters add to the same list, and last adds
 * the renderers that lie over the interface. RecordWorld serves both the screen and a picture, and
 * gives each object to a single camera. The registered pointers are not owned: objects must be
 * unregistered before they die, or a later pass over the lists reads freed memory.
 */
#include "platform/render/render_system.h"

#include <algorithm>

#include "platform/render/camera.h"
#include "platform/render/mesh_projector.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/render_once_camera.h"
#include "platform/render/renderer.h"
#include "platform/render/screen.h"

namespace platform {
namespace {

constexpr Color kNoCameraBackground = Color::Black();

// Sorted from lowest depth to highest, with equal depths in creation order, so that DeepestSeeing
// can search from the end for the topmost camera.
std::vector<Camera*> ScreenCameras(const std::vector<Camera*>& all) {
    std::vector<Camera*> screen;
    for (Camera* c : all) {
        if (c->rendersToScreen) {
            screen.push_back(c);
        }
    }
    std::stable_sort(screen.begin(), screen.end(), [](const Camera* a, const Camera* b) {
        return a->depth != b->depth ? a->depth < b->depth : a->creationIndex() < b->creationIndex();
    });
    return screen;
}

// Answers the index of the highest-depth camera that sees the object, or -1. With depths 0, 1 and
// 5 where just the first two see it, the answer is 1.
int DeepestSeeing(const std::vector<Camera*>& byDepth, const SceneObject& o) {
    for (size_t i = byDepth.size(); i-- > 0;) {
        if (byDepth[i]->Sees(o)) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

}  // namespace

RenderSystem::RenderSystem() = default;
RenderSystem::~RenderSystem() = default;

void RenderSystem::Draw() {
    frame_.Clear();
    stats_ = {};
    CapturePictures();
    const Camera* main = mainCamera();
    const std::vector<Camera*> screenCameras = ScreenCameras(cameras_);
    RecordWorld(screenCameras, Screen::size(), main ? main->backgroundColor : kNoCameraBackground,
                frame_);
    PaintOverlays();
    RecordOverInterface(screenCameras, Screen::size(), frame_);
    if (display_) {
        display_->Present(frame_, &images_);
    }
}

void RenderSystem::RecordWorld(const std::vector<Camera*>& cameras, glm::vec2 targetSize,
                               const Color& background, DrawList& out) {
    out.FillRect({0.0f, 0.0f, targetSize.x, targetSize.y}, background);
    if (cameras.empty()) {
        return;
    }
    stats_.cameras += static_cast<int>(cameras.size());
    std::vector<CameraView> views;
    views.reserve(cameras.size());
    for (const Camera* c : cameras) {
        views.push_back(c->ViewFor(targetSize));
    }
    std::vector<std::vector<const MeshRenderer*>> meshes(cameras.size());
    flat_.clear();
    for (Renderer* r : renderers_) {
        // Renderers over the interface are left for RecordOverInterface, so a captured picture
        // does not show them.
        const int seen = r->drawnOverInterface ? -1 : DeepestSeeing(cameras, r->object());
        if (seen < 0) {
            continue;
        }
        if (r->drawsMesh()) {
            // The cast holds only if drawsMesh answers true for nothing but a MeshRenderer.
            meshes[static_cast<size_t>(seen)].push_back(static_cast<const MeshRenderer*>(r));
        } else {
            flat_.push_back({sortingLayers_.IndexOf(r->sortingLayerName), r->sortingOrder,
                             r->creationIndex(), r, static_cast<size_t>(seen)});
        }
    }
    // Meshes are recorded camera by camera before the flat renderers, so flat ones lie over all
    // meshes, whatever their camera.
    for (size_t i = 0; i < cameras.size(); ++i) {
        if (meshes[i].empty()) {
            continue;
        }
        MeshProjector projector(views[i], lighting_);
        for (const MeshRenderer* m : meshes[i]) {
            projector.Add(*m);
        }
        stats_.meshes += static_cast<int>(meshes[i].size());
        stats_.meshTriangles += static_cast<int>(projector.triangleCount());
        projector.Emit(out);
    }
    std::sort(flat_.begin(), flat_.end(), [](const FlatEntry& a, const FlatEntry& b) {
        if (a.layer != b.layer)
            return a.layer < b.layer;
        if (a.order != b.order)
            return a.order < b.order;
        // Creation order settles the remaining ties; std::sort is not stable and could otherwise
        // swap equal entries between frames.
        return a.creation < b.creation;
    });
    for (const FlatEntry& e : flat_) {
        e.renderer->Record(views[e.camera], out);
    }
    stats_.flatRenderers += static_cast<int>(flat_.size());
}

void RenderSystem::RecordOverInterface(const std::vector<Camera*>& cameras, glm::vec2 targetSize,
                                       DrawList& out) {
    for (Renderer* r : renderers_) {
        if (!r->drawnOverInterface || r->drawsMesh()) {
            continue;
        }
        if (const int seen = DeepestSeeing(cameras, r->object()); seen >= 0) {
            r->Record(cameras[static_cast<size_t>(seen)]->ViewFor(targetSize), out);
            ++stats_.flatRenderers;
        }
    }
}

void RenderSystem::RecordCameraView(const Camera& camera, glm::vec2 targetSize, DrawList& out) {
    std::vector<Camera*> only{const_cast<Camera*>(&camera)};
    RecordWorld(only, targetSize, camera.backgroundColor, out);
}

void RenderSystem::CapturePictures() {
    // Capturing disables the camera, which changes cameras_; onceCameras_ stays as it is.
    const std::vector<RenderOnceCamera*> once = onceCameras_;
    for (RenderOnceCamera* r : once) {
        if (Camera* c = r->camera()) {
            c->rendersToScreen = false;  // also for a camera added after its RenderOnceCamera
        }
        // WantsCapture must be false for an object without a camera, as the camera is dereferenced
        // below.
        if (!r->WantsCapture()) {
            continue;
        }
        const glm::ivec2 size = glm::max(r->imageSize, glm::ivec2(1));
        DrawList picture;
        RecordCameraView(*r->camera(), glm::vec2(size), picture);
        images_.SetDrawing(r->imageId(), size, std::move(picture));
        r->Captured();
        ++stats_.pictures;
    }
}

// A painter may add or remove painters while it runs. Changing painters_ then would break the loop
// over it, so both wait in lists until painting_ is false again; an added painter first paints in
// the next pass.
void RenderSystem::PaintOverlays() {
    painting_ = true;
    for (Painter& p : painters_) {
        // One removed earlier in this pass no longer paints, though it is still in painters_.
        if (std::find(paintersToRemove_.begin(), paintersToRemove_.end(), p.id) ==
            paintersToRemove_.end()) {
            p.paint(frame_);
        }
    }
    painting_ = false;
    for (int id : paintersToRemove_) {
        std::erase_if(painters_, [id](const Painter& p) { return p.id == id; });
    }
    paintersToRemove_.clear();
    for (Painter& p : paintersToAdd_) {
        // upper_bound keeps equal orders in order of arrival: adding 20 to 10, 20, 30 gives 10,
        // 20, new 20, 30.
        auto at = std::upper_bound(painters_.begin(), painters_.end(), p.order,
                                   [](int order, const Painter& q) { return order < q.order; });
        painters_.insert(at, std::move(p));
    }
    paintersToAdd_.clear();
}

RenderSystem::OverlayToken RenderSystem::AddOverlayPainter(int order, OverlayPainter painter) {
    Painter p{nextPainterId_++, order, std::move(painter)};
    const OverlayToken token{p.id};
    if (painting_) {
        paintersToAdd_.push_back(std::move(p));
        return token;
    }
    auto at = std::upper_bound(painters_.begin(), painters_.end(), order,
                               [](int o, const Painter& q) { return o < q.order; });
    painters_.insert(at, std::move(p));
    return token;
}

void RenderSystem::RemoveOverlayPainter(OverlayToken token) {
    // One added and removed within the same pass must leave the waiting list, or it would be
    // inserted after its token was given up.
    std::erase_if(paintersToAdd_, [&](const Painter& p) { return p.id == token.id; });
    if (painting_) {
        paintersToRemove_.push_back(token.id);
        return;
    }
    std::erase_if(painters_, [&](const Painter& p) { return p.id == token.id; });
}

// The first registered screen camera with the main tag wins; without one, it is the screen camera
// created first, and null if no camera renders to the screen.
Camera* RenderSystem::mainCamera() const {
    Camera* first = nullptr;
    for (Camera* c : cameras_) {
        if (!c->rendersToScreen) {
            continue;
        }
        if (c->object().CompareTag(Camera::kMainTag)) {
            return c;
        }
        if (!first || c->creationIndex() < first->creationIndex()) {
            first = c;
        }
    }
    return first;
}

// Chooses as the recording does, so the answer is the camera that the object is drawn by.
Camera* RenderSystem::CameraSeeing(const SceneObject& object) const {
    const std::vector<Camera*> screen = ScreenCameras(cameras_);
    const int seen = DeepestSeeing(screen, object);
    return seen < 0 ? nullptr : screen[static_cast<size_t>(seen)];
}

std::optional<glm::vec2> RenderSystem::ScreenPointOf(const SceneObject& object) const {
    const Camera* camera = CameraSeeing(object);
    if (!camera) {
        return std::nullopt;
    }
    const glm::vec3 p = camera->WorldToScreenPoint(object.position());
    // With a perspective camera, a z of 0 or less gives no screen point; an orthographic one is
    // accepted at any z.
    if (!camera->orthographic() && p.z <= 0.0f) {
        return std::nullopt;
    }
    return glm::vec2(p);
}

void RenderSystem::RemoveImage(int id) {
    if (display_) {
        // Called while images_ still holds the picture, since it is gone after Remove.
        display_->DrawBeforeLosing(id);
    }
    images_.Remove(id);
}

void RenderSystem::Register(Renderer& renderer) {
    renderers_.push_back(&renderer);
}
void RenderSystem::Unregister(Renderer& renderer) {
    std::erase(renderers_, &renderer);
}
void RenderSystem::Register(Camera& camera) {
    cameras_.push_back(&camera);
}
void RenderSystem::Unregister(Camera& camera) {
    std::erase(cameras_, &camera);
}
void RenderSystem::Register(RenderOnceCamera& camera) {
    onceCameras_.push_back(&camera);
}
void RenderSystem::Unregister(RenderOnceCamera& camera) {
    std::erase(onceCameras_, &camera);
}

}  // namespace platform
