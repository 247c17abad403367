#pragma once

#include <cstdint>

#include <glm/vec2.hpp>

#include "platform/physics/geometry/oriented_box_2d.h"
#include "platform/scene/behaviour.h"

namespace platform {

class PhysicsWorld2D;

// A rectangle in the object's own (x, y) plane: its offset and full size before scaling.
struct LocalRect {
    glm::vec2 offset{0.0f};
    glm::vec2 size{1.0f};
};

// An area in the screen (x, y) plane for point hit tests and trigger overlaps. The object's
// position, scale and rotation about z place it. While enabled on an active object it takes part;
// disabling it or deactivating or destroying its object ends its overlaps with exits.
class Collider2D : public Behaviour {
  public:
    Collider2D();
    ~Collider2D() override;

    [[nodiscard]] bool isTrigger() const noexcept { return isTrigger_; }
    void setIsTrigger(bool trigger) noexcept { isTrigger_ = trigger; }

    [[nodiscard]] virtual LocalRect localRect() const = 0;
    // The area in world space now.
    [[nodiscard]] OrientedBox2D WorldBox() const;
    [[nodiscard]] bool OverlapPoint(const glm::vec2& point) const;
    // Creation order: overlaps are keyed and ordered by it.
    [[nodiscard]] uint64_t serial() const noexcept { return serial_; }

  protected:
    void OnEnable() final;
    void OnDisable() final;
    void OnDestroy() final;

  private:
    PhysicsWorld2D* world_ = nullptr;
    uint64_t serial_;
    bool isTrigger_ = false;
};

}  // namespace platform
