/*
 * Finds the first breakpoint at or after u and interpolates from the one before it; an empty curve
 * reads as 0.
 */
#include "platform/audio/synth/curve.h"

#include <cmath>

namespace platform::synth {

double Curve::At(double u) const {
    if (points_.empty()) {
        return 0.0;
    }
    if (u <= points_.front().first) {
        return points_.front().second;
    }
    for (std::size_t i = 1; i < points_.size(); ++i) {
        const auto [t1, v1] = points_[i];
        if (u > t1) {
            continue;
        }
        const auto [t0, v0] = points_[i - 1];
        const double k = t1 > t0 ? (u - t0) / (t1 - t0) : 1.0;
        if (v0 > 0.0 && v1 > 0.0) {
            // Equal steps of k multiply by equal ratios: halfway from 400 to 100 is 200, not 250.
            return v0 * std::pow(v1 / v0, k);
        }
        return v0 + (v1 - v0) * k;
    }
    return points_.back().second;
}

}  // namespace platform::synth
