#pragma once

#include <array>

#include "platform/physics/layer_mask.h"

namespace platform {

// Which layers collide with which; symmetric, everything collides at first.
class LayerCollisionMatrix {
  public:
    LayerCollisionMatrix() { rows_.fill(kAllLayers); }

    void SetIgnored(int a, int b, bool ignore);
    [[nodiscard]] bool Collides(int a, int b) const noexcept {
        return (rows_[static_cast<size_t>(ValidLayer(a))] & LayerBit(b)) != 0;
    }
    // The layers that collide with `layer`.
    [[nodiscard]] LayerMaskBits CollidingWith(int layer) const noexcept {
        return rows_[static_cast<size_t>(ValidLayer(layer))];
    }
    // True when some layer of `a` collides with some layer of `b`.
    [[nodiscard]] bool AnyCollide(LayerMaskBits a, LayerMaskBits b) const noexcept;

  private:
    std::array<LayerMaskBits, kLayerCount> rows_;
};

}  // namespace platform
