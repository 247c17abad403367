#include "platform/audio/synth/oscillator.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform::synth {
namespace {

// Smooths a unit step at phase 0 spread over one sample of width dt.
double PolyBlep(double t, double dt) {
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

// sin(2 pi t) for t in [0, 1): folded onto [-pi/2, pi/2] and a ninth-order polynomial there;
// within 4e-6 of the true value (far below 16-bit resolution) at a fraction of std::sin's cost.
double SineOfCycles(double t) {
    double x = t < 0.25 ? t : (t < 0.75 ? 0.5 - t : t - 1.0);
    x *= 2.0 * std::numbers::pi;
    const double x2 = x * x;
    return x * (1.0 + x2 * (-1.0 / 6 + x2 * (1.0 / 120 + x2 * (-1.0 / 5040 + x2 / 362880))));
}

}  // namespace

Oscillator::Oscillator(Waveform waveform, std::uint32_t noiseSeed, double startPhase)
    : waveform_(waveform),
      phase_(startPhase - std::floor(startPhase)),
      noiseState_(noiseSeed == 0 ? 1u : noiseSeed) {}

float Oscillator::Next(double frequencyHz) {
    constexpr double kSamplePeriod = 1.0 / kSampleRate;
    const double dt = std::min(std::fabs(frequencyHz) * kSamplePeriod, 0.5);
    const double t = phase_;
    double value = 0.0;
    switch (waveform_) {
        case Waveform::Sine:
            value = SineOfCycles(t);
            break;
        case Waveform::Triangle:
            value = t < 0.5 ? 4.0 * t - 1.0 : 3.0 - 4.0 * t;
            break;
        case Waveform::Square: {
            double shifted = t + 0.5;
            shifted -= std::floor(shifted);
            value = (t < 0.5 ? 1.0 : -1.0) + PolyBlep(t, dt) - PolyBlep(shifted, dt);
            break;
        }
        case Waveform::Saw:
            value = 2.0 * t - 1.0 - PolyBlep(t, dt);
            break;
        case Waveform::Noise:
            // xorshift32: fast, seeded, identical everywhere.
            noiseState_ ^= noiseState_ << 13;
            noiseState_ ^= noiseState_ >> 17;
            noiseState_ ^= noiseState_ << 5;
            value = static_cast<double>(noiseState_) / 2147483647.5 - 1.0;
            break;
    }
    phase_ += dt;
    if (phase_ >= 1.0) {
        phase_ -= 1.0;
    }
    return static_cast<float>(value);
}

double NoteHz(double midiNote) {
    return 440.0 * std::pow(2.0, (midiNote - 69.0) / 12.0);
}

}  // namespace platform::synth
