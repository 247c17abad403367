#pragma once

#include <initializer_list>
#include <utility>
#include <vector>

namespace platform::synth {

// A value that moves over a note: breakpoints at normalised times 0..1, joined by exponential
// segments when both ends are positive (even steps in pitch or cutoff, which is how sweeps
// sound natural) and by straight lines otherwise. Before the first and after the last
// breakpoint the value holds.
class Curve {
  public:
    Curve(double constant) : points_{{0.0, constant}} {}  // NOLINT: a number is a flat curve
    Curve(std::initializer_list<std::pair<double, double>> points) : points_(points) {}

    // From `from` at the start to `to` at the end.
    [[nodiscard]] static Curve Sweep(double from, double to) { return {{0.0, from}, {1.0, to}}; }

    [[nodiscard]] double At(double normalisedTime) const;

  private:
    std::vector<std::pair<double, double>> points_;
};

}  // namespace platform::synth
