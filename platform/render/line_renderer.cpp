/*
 * Projects the line's points to the screen in order, adding up its world length on the way, then
 * records one stroked polyline with optional colours per point.
 */
#include "platform/render/line_renderer.h"

#include <glm/geometric.hpp>

#include "platform/render/camera_view.h"
#include "platform/render/draw_list.h"

namespace platform {

void LineRenderer::Record(const CameraView& view, DrawList& out) const {
    if (points.size() < 2) {
        return;
    }
    std::vector<glm::vec2> screen;
    screen.reserve(points.size());
    std::vector<float> along(points.size(), 0.0f);
    const float nearZ = view.lens().nearClip;
    glm::vec3 previous{0.0f};
    for (size_t i = 0; i < points.size(); ++i) {
        const glm::vec3 world = useWorldSpace ? points[i] : object().TransformPoint(points[i]);
        const glm::vec3 s = view.WorldToScreen(world);
        // Nothing is recorded before this loop ends, so leaving here drops the whole line, not
        // just one segment.
        if (view.perspective() && s.z < nearZ) {
            return;  // lines crossing behind the camera are not drawn
        }
        screen.push_back({s.x, s.y});
        along[i] = i == 0 ? 0.0f : along[i - 1] + glm::distance(previous, world);
        previous = world;
    }
    const glm::vec3 middle = useWorldSpace ? points[points.size() / 2]
                                           : object().TransformPoint(points[points.size() / 2]);
    const float pixels = width * view.PixelsPerUnit(view.ToCamera(middle).z);
    DrawCommand& cmd = out.StrokePolyline(std::move(screen), pixels, Tinted(color), loop);
    cmd.roundCaps = roundCaps;
    if (endColor) {
        // Points at lengths 0, 1 and 4 get fractions 0, 0.25 and 1. A line without length divides
        // by 1, which gives each point the start colour.
        const float total = along.back() > 0.0f ? along.back() : 1.0f;
        const Color start = Tinted(color);
        const Color end = Tinted(*endColor);
        cmd.pointColors.reserve(along.size());
        for (float d : along) {
            cmd.pointColors.push_back(Color::Lerp(start, end, d / total));
        }
    }
}

}  // namespace platform
