/*
 * Stores a rectangle as offset and size and hands it to the Collider2D interface through
 * localRect. The setters only change the fields, so a new value shows at the next localRect call.
 */
#pragma once

#include <glm/vec2.hpp>

#include "platform/physics/collider_2d.h"

namespace platform {

// A rectangle collider: offset and size in the object's (x, y) plane.
class BoxCollider2D final : public Collider2D {
  public:
    BoxCollider2D() = default;
    explicit BoxCollider2D(const glm::vec2& size, const glm::vec2& offset = glm::vec2(0.0f))
        : offset_(offset), size_(size) {}

    [[nodiscard]] const glm::vec2& offset() const noexcept { return offset_; }
    void setOffset(const glm::vec2& offset) noexcept { offset_ = offset; }
    [[nodiscard]] const glm::vec2& size() const noexcept { return size_; }
    void setSize(const glm::vec2& size) noexcept { size_ = size; }

    [[nodiscard]] LocalRect localRect() const override { return {offset_, size_}; }

  private:
    glm::vec2 offset_{0.0f};
    // A default-made collider is a 1 by 1 square with no offset.
    glm::vec2 size_{1.0f};
};

}  // namespace platform
