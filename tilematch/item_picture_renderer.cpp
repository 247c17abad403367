/*
 * Projects the object's origin and its unit x and y axes to the screen and derives the centre,
 * size and rotation of one image command from them, so the object's own scale and turn and the
 * camera's zoom all reach the picture.
 */
#include "tilematch/item_picture_renderer.h"

#include <cmath>
#include <numbers>

#include <glm/geometric.hpp>

#include "platform/render/camera_view.h"
#include "platform/render/draw_list.h"
#include "platform/scene/scene_object.h"

namespace tilematch {

void ItemPictureRenderer::Record(const platform::CameraView& view, platform::DrawList& out) const {
    if (imageId < 0) {
        return;
    }
    const platform::SceneObject& o = object();
    const glm::vec3 origin = o.TransformPoint({0.0f, 0.0f, 0.0f});
    const glm::vec2 centre = glm::vec2(view.WorldToScreen(origin));
    const glm::vec2 ex =
        glm::vec2(view.WorldToScreen(o.TransformPoint({1.0f, 0.0f, 0.0f}))) - centre;
    const glm::vec2 ey =
        glm::vec2(view.WorldToScreen(o.TransformPoint({0.0f, 1.0f, 0.0f}))) - centre;
    // If a unit axis spans 50 pixels, a size of 2 gives 100. An object scaled to zero ends below
    // half a pixel and is skipped.
    const glm::vec2 pixels{size.x * glm::length(ex), size.y * glm::length(ey)};
    if (pixels.x < 0.5f || pixels.y < 0.5f) {
        return;
    }
    auto& cmd = out.AddImage(
        imageId, {centre.x - pixels.x * 0.5f, centre.y - pixels.y * 0.5f, pixels.x, pixels.y},
        Tinted(tint));
    // Screen y points down, so the angle of the x axis on screen is clockwise.
    cmd.rotationDegrees = std::atan2(ex.y, ex.x) * 180.0f / std::numbers::pi_v<float>;
}

}  // namespace tilematch
