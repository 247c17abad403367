#pragma once

#include <cstddef>
#include <span>

namespace platform::synth {

// Attack-decay-sustain-release loudness shape, times in seconds. The attack is a straight
// rise, decay and release are exponential curves that land exactly on their targets, so a note
// always starts and ends at zero and never clicks.
struct Envelope {
    float attack = 0.005f;
    float decay = 0.1f;
    float sustain = 1.0f;  // level held after the decay, 0..1
    float release = 0.05f;

    // Level at t seconds after note-on for a note held gateSeconds; 0 after the release ends.
    [[nodiscard]] float Level(double t, double gateSeconds) const;
    // Seconds from note-on to silence for a note held gateSeconds.
    [[nodiscard]] double Length(double gateSeconds) const { return gateSeconds + release; }
};

// A percussive shape: quick attack, then a decay to silence over decaySeconds.
[[nodiscard]] Envelope Percussive(float attack, float decaySeconds);

// Envelope::Level for one sample after another at kSampleRate, for rendering: the exponential
// part of a fall is carried from sample to sample by one multiplication instead of an exp each.
class EnvelopeWalk {
  public:
    EnvelopeWalk(const Envelope& envelope, double gateSeconds);

    // The level of the next sample (the first is note-on).
    [[nodiscard]] float Next();
    // Multiplies each sample by the next level.
    void Apply(std::span<float> samples);

  private:
    // exp(-4 u) of a fall whose u grows by a fixed step per sample.
    struct Decline {
        double stepFactor = 1.0;
        double value = -1.0;  // below zero until the fall starts
        [[nodiscard]] double Advance(double u);
    };

    [[nodiscard]] double Held(double t);
    // Applies a block that lies wholly inside the sustain or a fall already under way; false
    // if it does not.
    [[nodiscard]] bool ApplyWithinOneSegment(std::span<float> samples);
    // samples times base + scale * fall, the fall's u starting at since * perSecond.
    void ScaleByFall(std::span<float> samples, double since, double perSecond, double base,
                     double scale, Decline& fall);

    Envelope envelope_;
    // Reciprocals of the segment lengths: a multiplication per sample instead of a division.
    double perAttack_;
    double perDecay_;
    double perRelease_;
    double gateSeconds_;
    double heldAtGate_;
    std::size_t sample_ = 0;
    Decline decayFall_;
    Decline releaseFall_;
};

}  // namespace platform::synth
