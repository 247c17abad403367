#pragma once

#include <span>

namespace platform::synth {

enum class FilterMode { Lowpass, Bandpass, Highpass };

// A state-variable filter (trapezoidal form): stable while its cutoff sweeps, which is what
// makes the whooshes and screeches. resonance is Q: 0.707 is flat for low- and highpass, higher
// is peakier; the bandpass passes its centre at unity gain and narrows as Q rises.
class StateVariableFilter {
  public:
    explicit StateVariableFilter(FilterMode mode, float resonance = 0.707f)
        : mode_(mode), resonance_(resonance) {}

    // Filters one sample with the cutoff at cutoffHz (clamped below Nyquist).
    [[nodiscard]] float Process(float input, double cutoffHz);
    // Filters samples in place, all at one cutoff: the same as Process on each in turn.
    void Process(std::span<float> samples, double cutoffHz);

  private:
    void Tune(double cutoffHz);
    // Advances the filter by one input; Output picks the mode's response from its taps.
    template <typename Output>
    void Run(std::span<float> samples, Output output);

    FilterMode mode_;
    float resonance_;
    double ic1_ = 0.0;
    double ic2_ = 0.0;
    // Coefficients for tunedHz_, recomputed only when the cutoff moves.
    double tunedHz_ = -1.0;
    double k_ = 0.0;
    double a1_ = 0.0;
    double a2_ = 0.0;
    double a3_ = 0.0;
};

}  // namespace platform::synth
