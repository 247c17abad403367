#pragma once

#include <glm/vec3.hpp>

#include "platform/physics/collider.h"

namespace platform {

// A box collider: centre and size in the object's space; the object's scale stretches it.
class BoxCollider final : public Collider {
  public:
    BoxCollider() : Collider(LocalBox{}) {}
    explicit BoxCollider(const glm::vec3& size, const glm::vec3& center = glm::vec3(0.0f))
        : Collider(LocalBox{center, size}) {}

    [[nodiscard]] const glm::vec3& center() const noexcept { return localBox_.center; }
    void setCenter(const glm::vec3& center) noexcept { localBox_.center = center; }
    [[nodiscard]] const glm::vec3& size() const noexcept { return localBox_.size; }
    void setSize(const glm::vec3& size) noexcept { localBox_.size = size; }
};

}  // namespace platform
