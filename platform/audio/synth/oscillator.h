#pragma once

#include <cstdint>
#include <span>

namespace platform::synth {

inline constexpr double kSampleRate = 44'100.0;

enum class Waveform { Sine, Triangle, Square, Saw, Noise };

// One band-limited oscillator running at kSampleRate. Square and saw use PolyBLEP edges so
// high notes stay smooth instead of aliasing into harsh buzz. Noise is white and seeded, so a
// clip renders identically on every run and never touches the game's random sequence.
class Oscillator {
  public:
    explicit Oscillator(Waveform waveform, std::uint32_t noiseSeed = 0x9e37'79b9u,
                        double startPhase = 0.0);

    // The next sample in [-1, 1] at frequencyHz (ignored by noise); advances the phase.
    [[nodiscard]] float Next(double frequencyHz);
    // The next out.size() samples at one frequency, as many calls of Next would give them (to
    // within 1e-7) but with the choice of waveform made once rather than per sample.
    void Fill(double frequencyHz, std::span<float> out);

  private:
    template <typename Shape>
    void FillWith(double dt, std::span<float> out, Shape shape);
    [[nodiscard]] float NextNoise();
    // A sine by rotation: kLanes interleaved phasors, each turned kLanes samples at a time, so
    // a sample costs a few multiplications and no lane waits for another.
    void FillSine(double dt, std::span<float> out);
    void TuneRotation(double dt);

    static constexpr int kLanes = 4;

    Waveform waveform_;
    double phase_;  // cycles, in [0, 1)
    std::uint32_t noiseState_;
    // Rotations for tunedDt_, recomputed only when the frequency moves: by one to kLanes - 1
    // samples (to place the lanes) and by kLanes samples (to advance them).
    double tunedDt_ = -1.0;
    double laneCos_[kLanes] = {};
    double laneSin_[kLanes] = {};
    double strideCos_ = 1.0;
    double strideSin_ = 0.0;
};

// Frequency of a MIDI note number (69 = A4 = 440 Hz).
[[nodiscard]] double NoteHz(double midiNote);

}  // namespace platform::synth
