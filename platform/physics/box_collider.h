#pragma once

#include <glm/vec3.hpp>

#include "platform/physics/collider.h"

namespace platform {

// A box collider: centre and size in the object's space; the object's scale stretches it.
class BoxCollider final : public Collider {
  public:
    BoxCollider() = default;
    explicit BoxCollider(const glm::vec3& size, const glm::vec3& center = glm::vec3(0.0f))
        : center_(center), size_(size) {}

    [[nodiscard]] const glm::vec3& center() const noexcept { return center_; }
    void setCenter(const glm::vec3& center) noexcept { center_ = center; }
    [[nodiscard]] const glm::vec3& size() const noexcept { return size_; }
    void setSize(const glm::vec3& size) noexcept { size_ = size; }

    [[nodiscard]] LocalBox localBox() const override { return {center_, size_}; }

  private:
    glm::vec3 center_{0.0f};
    glm::vec3 size_{1.0f};
};

}  // namespace platform
