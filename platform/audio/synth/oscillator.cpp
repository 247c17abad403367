#include "platform/audio/synth/oscillator.h"

#include <algorithm>
#include <array>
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

// x wrapped into [0, 1) for 0 <= x < 2^31; cheaper than std::floor, and vectorises.
double Wrapped(double x) {
    return x - static_cast<double>(static_cast<std::int32_t>(x));
}

// sin(2 pi t) for t in [0, 1): folded onto [-pi/2, pi/2] and a 13th-order polynomial there,
// within 1e-8 of the true value. A rotation starts from it, so every sample of the rotation
// inherits its error.
double FineSineOfCycles(double t) {
    double x = t < 0.25 ? t : (t < 0.75 ? 0.5 - t : t - 1.0);
    x *= 2.0 * std::numbers::pi;
    const double x2 = x * x;
    constexpr double kC3 = -1.0 / 6;
    constexpr double kC5 = 1.0 / 120;
    constexpr double kC7 = -1.0 / 5040;
    constexpr double kC9 = 1.0 / 362880;
    constexpr double kC11 = -1.0 / 39916800;
    constexpr double kC13 = 1.0 / 6227020800;
    return x * (1.0 + x2 * (kC3 + x2 * (kC5 + x2 * (kC7 + x2 * (kC9 + x2 * (kC11 + x2 * kC13))))));
}

double FineCosineOfCycles(double t) {
    const double shifted = t + 0.25;
    return FineSineOfCycles(shifted >= 1.0 ? shifted - 1.0 : shifted);
}

// Samples per restart of a rotation from the phase: rounding drift stays below 1e-14.
constexpr std::size_t kRotationRun = 64;

double TriangleOfCycles(double t) {
    return 1.0 - 4.0 * std::fabs(t - 0.5);
}

// Samples are shaped a fixed-size chunk at a time: a loop of known length is one the compiler
// turns into vector instructions.
constexpr std::size_t kChunk = 16;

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

void Oscillator::TuneRotation(double dt) {
    // Powers of the one-sample rotation: two polynomials however many lanes there are.
    tunedDt_ = dt;
    const double stepCos = FineCosineOfCycles(dt);
    const double stepSin = FineSineOfCycles(dt);
    double c = 1.0;
    double s = 0.0;
    for (int k = 0; k < kLanes; ++k) {
        laneCos_[k] = c;
        laneSin_[k] = s;
        const double turned = c * stepCos - s * stepSin;
        s = s * stepCos + c * stepSin;
        c = turned;
    }
    strideCos_ = c;
    strideSin_ = s;
}

void Oscillator::FillSine(double dt, std::span<float> out) {
    if (dt != tunedDt_) {
        TuneRotation(dt);
    }
    for (std::size_t done = 0; done < out.size(); done += kRotationRun) {
        const std::size_t count = std::min(kRotationRun, out.size() - done);
        const double c0 = FineCosineOfCycles(phase_);
        const double s0 = FineSineOfCycles(phase_);
        double re[kLanes];
        double im[kLanes];
        for (int k = 0; k < kLanes; ++k) {
            re[k] = c0 * laneCos_[k] - s0 * laneSin_[k];
            im[k] = s0 * laneCos_[k] + c0 * laneSin_[k];
        }
        float* run = out.data() + done;
        for (std::size_t i = 0; i < count; i += kLanes) {
            for (int k = 0; k < kLanes; ++k) {
                if (i + k < count) {
                    run[i + k] = static_cast<float>(im[k]);
                }
                const double turned = re[k] * strideCos_ - im[k] * strideSin_;
                im[k] = im[k] * strideCos_ + re[k] * strideSin_;
                re[k] = turned;
            }
        }
        phase_ += dt * static_cast<double>(count);
        phase_ -= std::floor(phase_);
    }
}

template <typename Shape>
void Oscillator::FillWith(double dt, std::span<float> out, Shape shape) {
    // Each phase from the start of its chunk rather than by adding dt to the one before, so no
    // sample waits for the previous one; a short last chunk is shaped whole and cut.
    std::array<double, kChunk> chunk;
    for (std::size_t done = 0; done < out.size(); done += kChunk) {
        const double start = phase_;
        for (std::size_t j = 0; j < kChunk; ++j) {
            chunk[j] = shape(Wrapped(start + static_cast<double>(j) * dt), dt);
        }
        const std::size_t count = std::min(kChunk, out.size() - done);
        std::copy_n(chunk.begin(), count, out.begin() + static_cast<std::ptrdiff_t>(done));
        phase_ = Wrapped(start + static_cast<double>(count) * dt);
    }
}

void Oscillator::Fill(double frequencyHz, std::span<float> out) {
    const double dt = CyclesPerSample(frequencyHz);
    switch (waveform_) {
        case Waveform::Sine:
            FillSine(dt, out);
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
            }
            phase_ = Wrapped(phase_ + static_cast<double>(out.size()) * dt);
            return;
    }
}

double NoteHz(double midiNote) {
    return 440.0 * std::pow(2.0, (midiNote - 69.0) / 12.0);
}

}  // namespace platform::synth
