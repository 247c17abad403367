#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "platform/scene/ray.h"

namespace platform {

enum class Projection { Orthographic, Perspective };

// What a camera shows, frozen for one target size (the screen, or a picture). Every conversion
// between world points and target pixels goes through here, for drawing and picking alike.
// Target pixels have their origin at the top left with y down; "depth" is the distance in
// front of the camera along its forward axis, in world units. Camera space has x right, y up
// and z forward (the camera looks along its object's +z).
class CameraView {
  public:
    struct Lens {
        Projection projection = Projection::Orthographic;
        float orthographicSize = 5.0f;  // half the visible height, world units
        float fieldOfView = 60.0f;      // vertical, degrees
        float nearClip = 0.3f;
        float farClip = 1000.0f;
    };

    CameraView(glm::vec3 position, glm::quat rotation, const Lens& lens, glm::vec2 targetSize);

    [[nodiscard]] glm::vec3 ToCamera(glm::vec3 world) const;
    [[nodiscard]] glm::vec3 FromCamera(glm::vec3 camera) const;
    // (x, y) in target pixels and z = depth. Perspective points need depth > 0.
    [[nodiscard]] glm::vec3 CameraToScreen(glm::vec3 camera) const;
    [[nodiscard]] glm::vec3 WorldToScreen(glm::vec3 world) const {
        return CameraToScreen(ToCamera(world));
    }
    // The world point seen at target pixel (x, y) at depth z.
    [[nodiscard]] glm::vec3 ScreenToWorld(glm::vec3 screen) const;
    // From the near plane through the pixel, unit direction.
    [[nodiscard]] Ray ScreenPointToRay(glm::vec2 screen) const;
    // How many target pixels one world unit spans at this depth.
    [[nodiscard]] float PixelsPerUnit(float depth) const;

    [[nodiscard]] bool perspective() const noexcept {
        return lens_.projection == Projection::Perspective;
    }
    [[nodiscard]] const Lens& lens() const noexcept { return lens_; }
    [[nodiscard]] glm::vec3 position() const noexcept { return position_; }
    [[nodiscard]] glm::vec3 forward() const noexcept { return forward_; }
    [[nodiscard]] glm::vec2 targetSize() const noexcept { return size_; }
    [[nodiscard]] float aspect() const noexcept { return size_.x / size_.y; }

  private:
    glm::vec3 position_;
    glm::quat rotation_;
    glm::quat inverse_;
    glm::vec3 forward_;
    Lens lens_;
    glm::vec2 size_;
    float focal_;  // 1 / tan(fov / 2)
};

}  // namespace platform
