/*
 * Keeps one bit row per layer, where bit b of row a says that a and b collide.
 */
#include "platform/physics/layer_collision_matrix.h"

#include <bit>
#include <string>

#include "platform/core/log.h"

namespace platform {

void LayerCollisionMatrix::SetIgnored(int a, int b, bool ignore) {
    if (a < 0 || a >= kLayerCount || b < 0 || b >= kLayerCount) {
        LogError("layer collision: layers must be 0..31, got " + std::to_string(a) + " and " +
                 std::to_string(b));
        return;
    }
    auto& rowA = rows_[static_cast<size_t>(a)];
    auto& rowB = rows_[static_cast<size_t>(b)];
    if (ignore) {
        // Both rows change together, or Collides(a, b) and Collides(b, a) would disagree.
        rowA &= ~(1u << b);
        rowB &= ~(1u << a);
    } else {
        rowA |= 1u << b;
        rowB |= 1u << a;
    }
}

bool LayerCollisionMatrix::AnyCollide(LayerMaskBits a, LayerMaskBits b) const noexcept {
    while (a != 0) {
        const int layer = std::countr_zero(a);
        if ((rows_[static_cast<size_t>(layer)] & b) != 0) {
            return true;
        }
        // Clears the lowest set bit, so the loop runs once per layer in the mask: 0b0110 becomes
        // 0b0100, then 0.
        a &= a - 1;
    }
    return false;
}

}  // namespace platform
