/*
 * Looks up a curve's value by binary search over its sorted keys, giving 0 for a curve without
 * keys.
 */
#include "watersort/curve.h"

#include <algorithm>

namespace watersort {

float Curve::Evaluate(float time) const noexcept {
    if (keys_.empty()) {
        return 0.0f;
    }
    if (time <= keys_.front().time) {
        return keys_.front().value;
    }
    if (time >= keys_.back().time) {
        return keys_.back().value;
    }
    // The checks above leave a key on both sides. Between keys (0, 0) and (2, 10), time 0.5 gives
    // 2.5.
    const auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                                       [](float t, const Key& k) { return t < k.time; });
    const Key& b = *next;
    const Key& a = *(next - 1);
    const float span = b.time - a.time;
    return span <= 0.0f ? b.value : a.value + (b.value - a.value) * (time - a.time) / span;
}

}  // namespace watersort
