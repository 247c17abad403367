/*
 * Gives a note's loudness in two ways. Level works out one moment on its own, while EnvelopeWalk
 * yields the same shape sample after sample, counting in sample_ and carrying each fall's
 * exponential over from the sample before. Apply first tries to scale a whole block inside one
 * segment and otherwise goes through Next; both routes advance the same counter and fall state, so
 * blocks of differing kinds can follow one another. A walk only runs forwards, so each note needs
 * one of its own.
 */
#include "platform/audio/synth/envelope.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/synth/oscillator.h"

namespace platform::synth {
namespace {

// How steep the falls are: exp(-kSteepness u) before the straight pull down to 0 at u = 1.
constexpr double kSteepness = 4.0;

// Exponential fall from 1 to 0 over u in [0, 1], pulled down to exactly 0 at u = 1.
double Fall(double u) {
    u = std::clamp(u, 0.0, 1.0);
    // The exponential alone would stop at exp(-4), about 0.018, and jump; the straight factor
    // closes that gap. Halfway, the result is exp(-2) * 0.5, about 0.068.
    return std::exp(-kSteepness * u) * (1.0 - u);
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
    // The release falls from the level reached at the gate, not from sustain: with an attack of
    // 0.2 s and a gate of 0.1 s it starts at 0.5.
    return static_cast<float>(Held(*this, gateSeconds) * Fall((t - gateSeconds) / release));
}

Envelope Percussive(float attack, float decaySeconds) {
    // With no release the level drops to 0 at the gate, so a note held for less than attack plus
    // decaySeconds is cut off in mid-fall.
    return Envelope{.attack = attack, .decay = decaySeconds, .sustain = 0.0f, .release = 0.0f};
}

EnvelopeWalk::EnvelopeWalk(const Envelope& envelope, double gateSeconds)
    : envelope_(envelope),
      perAttack_(envelope.attack > 0.0f ? 1.0 / envelope.attack : 0.0),
      perDecay_(envelope.decay > 0.0f ? 1.0 / envelope.decay : 0.0),
      perRelease_(envelope.release > 0.0f ? 1.0 / envelope.release : 0.0),
      gateSeconds_(gateSeconds),
      heldAtGate_(synth::Held(envelope, gateSeconds)) {
    if (envelope.decay > 0.0f) {
        // One sample moves u by 1 / (kSampleRate * decay), so this factor is exp(-4 u) for that
        // step. A decay of 0.1 s takes 4410 samples.
        decayFall_.stepFactor = std::exp(-kSteepness / (kSampleRate * envelope.decay));
    }
    if (envelope.release > 0.0f) {
        releaseFall_.stepFactor = std::exp(-kSteepness / (kSampleRate * envelope.release));
    }
}

double EnvelopeWalk::Decline::Advance(double u) {
    if (u >= 1.0) {
        return 0.0;
    }
    // A segment rarely begins exactly on a sample, so the first call takes the exponential from
    // the actual u; later calls multiply, which is right only if they come once per sample.
    value = value < 0.0 ? std::exp(-kSteepness * std::max(u, 0.0)) : value * stepFactor;
    return value * (1.0 - std::max(u, 0.0));
}

double EnvelopeWalk::Held(double t) {
    if (t < envelope_.attack) {
        return t * perAttack_;
    }
    if (envelope_.decay <= 0.0f) {
        return envelope_.sustain;
    }
    const double fall = decayFall_.Advance((t - envelope_.attack) * perDecay_);
    return envelope_.sustain + (1.0 - envelope_.sustain) * fall;
}

float EnvelopeWalk::Next() {
    constexpr double kSamplePeriod = 1.0 / kSampleRate;
    // Time comes from the sample count rather than a running sum, so rounding errors do not build
    // up over a long note.
    const double t = static_cast<double>(sample_++) * kSamplePeriod;
    if (t < gateSeconds_) {
        return static_cast<float>(Held(t));
    }
    if (envelope_.release <= 0.0f) {
        return 0.0f;
    }
    const double fall = releaseFall_.Advance((t - gateSeconds_) * perRelease_);
    return static_cast<float>(heldAtGate_ * fall);
}

// Needs a non-empty block, since size() - 1 would wrap round. When it returns false neither the
// samples nor the state have changed, so Apply can start the block again.
bool EnvelopeWalk::ApplyWithinOneSegment(std::span<float> samples) {
    constexpr double kSamplePeriod = 1.0 / kSampleRate;
    const double first = static_cast<double>(sample_) * kSamplePeriod;
    const double last = static_cast<double>(sample_ + samples.size() - 1) * kSamplePeriod;
    const Envelope& e = envelope_;
    const bool decayed = e.decay <= 0.0f || (first - e.attack) * perDecay_ >= 1.0;
    if (first >= e.attack && last < gateSeconds_ && decayed) {
        for (float& sample : samples) {
            sample *= e.sustain;
        }
        sample_ += samples.size();
        return true;
    }
    // A value of 0 or more means Advance has already started this fall; the block holding its
    // first sample goes through Next.
    if (first >= e.attack && last < gateSeconds_ && e.decay > 0.0f && decayFall_.value >= 0.0) {
        if ((last - e.attack) * perDecay_ >= 1.0) {
            return false;  // the decay ends inside: the plain walk knows where
        }
        const double base = e.sustain;
        ScaleByFall(samples, first - e.attack, perDecay_, base, 1.0 - base, decayFall_);
        return true;
    }
    if (first >= gateSeconds_ && e.release > 0.0f && releaseFall_.value >= 0.0 &&
        (last - gateSeconds_) * perRelease_ < 1.0) {
        ScaleByFall(samples, first - gateSeconds_, perRelease_, 0.0, heldAtGate_, releaseFall_);
        return true;
    }
    return false;
}

void EnvelopeWalk::ScaleByFall(std::span<float> samples, double since, double perSecond,
                               double base, double scale, Decline& fall) {
    constexpr double kSamplePeriod = 1.0 / kSampleRate;
    double value = fall.value;
    for (std::size_t j = 0; j < samples.size(); ++j) {
        const double u = (since + static_cast<double>(j) * kSamplePeriod) * perSecond;
        // Multiplied before use, because the stored value belongs to the last sample already
        // written. There is no test for u reaching 1, beyond which the factor would turn negative,
        // so callers must rule that out.
        value *= fall.stepFactor;
        samples[j] *= static_cast<float>(base + scale * (value * (1.0 - u)));
    }
    fall.value = value;
    sample_ += samples.size();
}

void EnvelopeWalk::Apply(std::span<float> samples) {
    // Most blocks lie inside one segment: those skip the per-sample choice of segment.
    if (!samples.empty() && ApplyWithinOneSegment(samples)) {
        return;
    }
    for (float& sample : samples) {
        sample *= Next();
    }
}

}  // namespace platform::synth
