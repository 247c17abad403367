/*
 * Converts points between world space, camera space and target pixels. The constructor prepares
 * the inverse rotation, forward axis and focal factor that the conversions share. CameraToScreen
 * and ScreenToWorld undo each other, so a change to one needs its counterpart in the other.
 */
#include "platform/render/camera_view.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "platform/scene/euler.h"

namespace platform {

// The rotation is normalized first because a conjugate is the inverse only for a unit quaternion.
// A target side of at least 1 keeps the aspect from dividing by zero.
CameraView::CameraView(glm::vec3 position, glm::quat rotation, const Lens& lens,
                       glm::vec2 targetSize)
    : position_(position),
      rotation_(glm::normalize(rotation)),
      inverse_(glm::conjugate(rotation_)),
      forward_(rotation_ * kForward),
      lens_(lens),
      size_(std::max(targetSize.x, 1.0f), std::max(targetSize.y, 1.0f)) {
    // Keeps the tangent finite and above zero; 90 degrees gives a focal factor of 1.
    const float fov = std::clamp(lens_.fieldOfView, 1.0f, 179.0f);
    focal_ = 1.0f / std::tan(glm::radians(fov) * 0.5f);
    lens_.orthographicSize = std::max(lens_.orthographicSize, 1e-4f);
}

glm::vec3 CameraView::ToCamera(glm::vec3 world) const {
    return inverse_ * (world - position_);
}

glm::vec3 CameraView::FromCamera(glm::vec3 camera) const {
    return position_ + rotation_ * camera;
}

glm::vec3 CameraView::CameraToScreen(glm::vec3 c) const {
    glm::vec2 ndc;
    if (perspective()) {
        // Avoids dividing by zero; the returned depth is still the original c.z.
        const float z = std::abs(c.z) < 1e-6f ? 1e-6f : c.z;
        ndc = {c.x * focal_ / (aspect() * z), c.y * focal_ / z};
    } else {
        const float half = lens_.orthographicSize;
        ndc = {c.x / (half * aspect()), c.y / half};
    }
    // Flips y: on an 800 by 600 target, ndc (1, 1) becomes pixel (800, 0).
    return {(ndc.x + 1.0f) * 0.5f * size_.x, (1.0f - ndc.y) * 0.5f * size_.y, c.z};
}

glm::vec3 CameraView::ScreenToWorld(glm::vec3 s) const {
    const glm::vec2 ndc{2.0f * s.x / size_.x - 1.0f, 1.0f - 2.0f * s.y / size_.y};
    glm::vec3 c;
    if (perspective()) {
        c = {ndc.x * aspect() * s.z / focal_, ndc.y * s.z / focal_, s.z};
    } else {
        const float half = lens_.orthographicSize;
        c = {ndc.x * half * aspect(), ndc.y * half, s.z};
    }
    return FromCamera(c);
}

Ray CameraView::ScreenPointToRay(glm::vec2 screen) const {
    const glm::vec3 origin = ScreenToWorld({screen.x, screen.y, lens_.nearClip});
    if (!perspective()) {
        return {origin, forward_};
    }
    return {origin, glm::normalize(origin - position_)};
}

float CameraView::PixelsPerUnit(float depth) const {
    if (perspective()) {
        // At height 600, focal factor 1 and depth 10, one unit spans 30 pixels.
        return size_.y * focal_ / (2.0f * std::max(depth, 1e-4f));
    }
    return size_.y / (2.0f * lens_.orthographicSize);
}

}  // namespace platform
