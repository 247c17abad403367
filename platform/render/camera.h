#pragma once

#include <cstdint>
#include <string_view>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "platform/core/color.h"
#include "platform/render/camera_view.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/ray.h"

namespace platform {

// A view of the world from its object: placed at the object's position and looking along its
// forward (+z) with its up (+y). Screen points are logical pixels with the origin at the top
// left and y down, and a depth in world units in front of the camera; the conversions below
// are the ones drawing uses.
//
// Cameras draw in ascending depth; each renderer is drawn by the deepest enabled camera whose
// cullingMask has the bit of its object's layer. The main camera's background colour clears
// the screen.
class Camera : public Behaviour {
  public:
    static constexpr std::string_view kMainTag = "MainCamera";

    Projection projection = Projection::Orthographic;
    float orthographicSize = 5.0f;  // half the visible height, world units
    float fieldOfView = 60.0f;      // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    Color backgroundColor = Color::Hex(0x2E3A4F);
    float depth = 0.0f;
    uint32_t cullingMask = 0xFFFFFFFFu;  // bit n: objects on layer n are seen
    // False for cameras that only render pictures (RenderOnceCamera sets it).
    bool rendersToScreen = true;

    Camera();

    [[nodiscard]] bool orthographic() const noexcept {
        return projection == Projection::Orthographic;
    }
    // Width over height of the screen it draws to.
    [[nodiscard]] float aspect() const;

    // The camera frozen for the screen, or for a picture of targetSize pixels.
    [[nodiscard]] CameraView View() const;
    [[nodiscard]] CameraView ViewFor(glm::vec2 targetSize) const;

    // (x, y) screen pixels, z depth.
    [[nodiscard]] glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
    // The world point at screen pixel (x, y) and depth z.
    [[nodiscard]] glm::vec3 ScreenToWorldPoint(const glm::vec3& screen) const;
    // From the near plane through the screen point.
    [[nodiscard]] Ray ScreenPointToRay(glm::vec2 screen) const;

    [[nodiscard]] bool Sees(const SceneObject& object) const noexcept;
    [[nodiscard]] uint64_t creationIndex() const noexcept { return creationIndex_; }

    // The enabled camera tagged "MainCamera", else the first enabled camera; null when none.
    [[nodiscard]] static Camera* main();

  protected:
    void OnEnable() final;
    void OnDisable() final;

  private:
    uint64_t creationIndex_;
};

}  // namespace platform
