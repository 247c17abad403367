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

double TriangleOfCycles(double t) {
    return t < 0.5 ? 4.0 * t - 1.0 : 3.0 - 4.0 * t;
}

double SquareOfCycles(double t, double dt) {
    double shifted = t + 0.5;
    shifted -= std::floor(shifted);
    return (t < 0.5 ? 1.0 : -1.0) + PolyBlep(t, dt) - PolyBlep(shifted, dt);
}

double SawOfCycles(double t, double dt) {
    return 2.0 * t - 1.0 - PolyBlep(t, dt);
}

// Phase advance per sample: at most half a cycle, which is Nyquist.
double CyclesPerSample(double frequencyHz) {
    constexpr double kSamplePeriod = 1.0 / kSampleRate;
    return std::min(std::fabs(frequencyHz) * kSamplePeriod, 0.5);
}

}  // namespace

Oscillator::Oscillator(Waveform waveform, std::uint32_t noiseSeed, double startPhase)
    : waveform_(waveform),
      phase_(startPhase - std::floor(startPhase)),
      noiseState_(noiseSeed == 0 ? 1u : noiseSeed) {}

float Oscillator::NextNoise() {
    // xorshift32: fast, seeded, identical everywhere.
    noiseState_ ^= noiseState_ << 13;
    noiseState_ ^= noiseState_ >> 17;
    noiseState_ ^= noiseState_ << 5;
    return static_cast<float>(static_cast<double>(noiseState_) / 2147483647.5 - 1.0);
}

float Oscillator::Next(double frequencyHz) {
    float value = 0.0f;
    Fill(frequencyHz, std::span<float>(&value, 1));
    return value;
}

template <typename Shape>
void Oscillator::FillWith(double dt, std::span<float> out, Shape shape) {
    for (float& sample : out) {
        sample = static_cast<float>(shape(phase_, dt));
        Step(dt);
    }
}

void Oscillator::Fill(double frequencyHz, std::span<float> out) {
    const double dt = CyclesPerSample(frequencyHz);
    switch (waveform_) {
        case Waveform::Sine:
            FillWith(dt, out, [](double t, double) { return SineOfCycles(t); });
            return;
        case Waveform::Triangle:
            FillWith(dt, out, [](double t, double) { return TriangleOfCycles(t); });
            return;
        case Waveform::Square:
            FillWith(dt, out, SquareOfCycles);
            return;
        case Waveform::Saw:
            FillWith(dt, out, SawOfCycles);
            return;
        case Waveform::Noise:
            for (float& sample : out) {
                sample = NextNoise();
                Step(dt);
            }
            return;
    }
}

double NoteHz(double midiNote) {
    return 440.0 * std::pow(2.0, (midiNote - 69.0) / 12.0);
}

}  // namespace platform::synth
