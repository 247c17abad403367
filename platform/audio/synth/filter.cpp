/*
 * Filters audio in place with coefficients that depend on cutoff and resonance. Process retunes
 * only when the cutoff changes, then Run updates the two state values and hands its taps to the
 * chosen mode. That state carries over between calls, so one filter serves one continuous signal.
 */
#include "platform/audio/synth/filter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/audio/synth/oscillator.h"

namespace platform::synth {

void StateVariableFilter::Tune(double cutoffHz) {
    // Remembers the cutoff as asked, not as clamped; otherwise a request outside the range would
    // differ on every call and retune each time.
    tunedHz_ = cutoffHz;
    // The tangent grows without bound towards half the sample rate, so the cutoff stops at 19845
    // Hz.
    const double fc = std::clamp(cutoffHz, 10.0, kSampleRate * 0.45);
    const double g = std::tan(std::numbers::pi * fc / kSampleRate);
    k_ = 1.0 / std::max(resonance_, 0.05f);
    a1_ = 1.0 / (1.0 + g * (g + k_));
    a2_ = g * a1_;
    a3_ = g * a2_;
}

template <typename Output>
void StateVariableFilter::Run(std::span<float> samples, Output output) {
    for (float& sample : samples) {
        const double input = sample;
        const double v3 = input - ic2_;
        const double v1 = a1_ * ic1_ + a2_ * v3;
        const double v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
        ic1_ = 2.0 * v1 - ic1_;
        ic2_ = 2.0 * v2 - ic2_;
        sample = static_cast<float>(output(input, v1, v2));
    }
}

void StateVariableFilter::Process(std::span<float> samples, double cutoffHz) {
    if (cutoffHz != tunedHz_) {
        Tune(cutoffHz);
    }
    const double k = k_;
    switch (mode_) {
        case FilterMode::Lowpass:
            Run(samples, [](double, double, double v2) { return v2; });
            return;
        case FilterMode::Bandpass:
            // Unity at the centre; resonance narrows it.
            Run(samples, [k](double, double v1, double) { return k * v1; });
            return;
        case FilterMode::Highpass:
            Run(samples, [k](double in, double v1, double v2) { return in - k * v1 - v2; });
            return;
    }
}

float StateVariableFilter::Process(float input, double cutoffHz) {
    Process(std::span<float>(&input, 1), cutoffHz);
    return input;
}

}  // namespace platform::synth
