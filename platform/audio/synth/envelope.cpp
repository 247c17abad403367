#include "platform/audio/synth/envelope.h"

#include <algorithm>
#include <cmath>

namespace platform::synth {
namespace {

// Exponential fall from 1 to 0 over u in [0, 1], pulled down to exactly 0 at u = 1.
double Fall(double u) {
    u = std::clamp(u, 0.0, 1.0);
    return std::exp(-4.0 * u) * (1.0 - u);
}

// The held part (attack, then decay towards sustain) at t seconds after note-on.
double Held(const Envelope& e, double t) {
    if (t < e.attack) {
        return t / e.attack;
    }
    if (e.decay <= 0.0f) {
        return e.sustain;
    }
    return e.sustain + (1.0 - e.sustain) * Fall((t - e.attack) / e.decay);
}

}  // namespace

float Envelope::Level(double t, double gateSeconds) const {
    if (t < 0.0) {
        return 0.0f;
    }
    if (t < gateSeconds) {
        return static_cast<float>(Held(*this, t));
    }
    if (release <= 0.0f) {
        return 0.0f;
    }
    return static_cast<float>(Held(*this, gateSeconds) * Fall((t - gateSeconds) / release));
}

Envelope Percussive(float attack, float decaySeconds) {
    return Envelope{.attack = attack, .decay = decaySeconds, .sustain = 0.0f, .release = 0.0f};
}

}  // namespace platform::synth
