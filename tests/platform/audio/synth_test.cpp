/*
 * Checks the synthesiser from its smallest parts up: oscillators, envelopes, curves and filters,
 * then whole tones, sample buffers and arrangements. The early tests compare against known values
 * or measured properties such as crossings and RMS gain. The later ones compare the fast renderers
 * with ReferenceRender, which works sample by sample, and allow a margin far below one 16-bit
 * step. BusyArrangement feeds the same notes to both ways of mixing, so its two output lists must
 * stay in step with the notes it adds.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <span>
#include <vector>

#include "platform/audio/synth/arrangement.h"
#include "platform/audio/synth/curve.h"
#include "platform/audio/synth/envelope.h"
#include "platform/audio/synth/filter.h"
#include "platform/audio/synth/instruments.h"
#include "platform/audio/synth/oscillator.h"
#include "platform/audio/synth/sample_buffer.h"
#include "platform/audio/synth/tone.h"

namespace platform::synth {
namespace {

// The oscillator is taken by reference and keeps its state, so a second call goes on from where
// the first ended.
std::vector<float> Samples(Oscillator& oscillator, double hz, std::size_t count) {
    std::vector<float> out(count);
    for (float& s : out) {
        s = oscillator.Next(hz);
    }
    return out;
}

int RisingZeroCrossings(const std::vector<float>& samples) {
    int crossings = 0;
    for (std::size_t i = 1; i < samples.size(); ++i) {
        // Counts only steps from below zero to zero or above, which gives one per period for a
        // plain wave. A sample of exactly zero belongs to the upper side, so it is not counted
        // twice.
        crossings += samples[i - 1] < 0.0f && samples[i] >= 0.0f;
    }
    return crossings;
}

// Leaves out the first skip samples, both from the sum and from the divisor. skip must be smaller
// than the sample count, or the division has nothing to divide by.
float Rms(const std::vector<float>& samples, std::size_t skip = 0) {
    double sum = 0.0;
    for (std::size_t i = skip; i < samples.size(); ++i) {
        sum += samples[i] * samples[i];
    }
    return static_cast<float>(std::sqrt(sum / static_cast<double>(samples.size() - skip)));
}

// Noise is left out of the waveforms below, as it has no period to count.
class OscillatorPitch : public ::testing::TestWithParam<Waveform> {};

TEST_P(OscillatorPitch, RunsAtTheAskedFrequencyWithinUnitRange) {
    Oscillator oscillator(GetParam(), 1, 0.25);  // a start away from a crossing
    // One second of sound at 100 samples per period. The tolerance of one crossing covers the
    // period that is cut by the two ends.
    const auto second = Samples(oscillator, 441.0, 44'100);
    EXPECT_NEAR(RisingZeroCrossings(second), 441, 1);
    const auto [low, high] = std::minmax_element(second.begin(), second.end());
    EXPECT_GE(*low, -1.0001f);
    EXPECT_LE(*high, 1.0001f);
    // Without a lower bound on the peak, an oscillator that is far too quiet would still pass the
    // range checks.
    EXPECT_GT(*high, 0.9f);
}

INSTANTIATE_TEST_SUITE_P(Waveforms, OscillatorPitch,
                         ::testing::Values(Waveform::Sine, Waveform::Triangle, Waveform::Square,
                                           Waveform::Saw));

TEST(Oscillator, SineMatchesTheTrueSine) {
    Oscillator oscillator(Waveform::Sine);
    // 2000 samples hold about 45 periods, long enough for a small error in the phase step to add
    // up and show.
    const auto samples = Samples(oscillator, 1000.0, 2000);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double expected = std::sin(2.0 * std::numbers::pi * 1000.0 * i / kSampleRate);
        ASSERT_NEAR(samples[i], expected, 1e-5) << "sample " << i;
    }
}

TEST(Oscillator, NoiseRepeatsForASeedAndDiffersAcrossSeeds) {
    Oscillator a(Waveform::Noise, 7);
    Oscillator b(Waveform::Noise, 7);
    Oscillator c(Waveform::Noise, 8);
    const auto first = Samples(a, 0.0, 4096);
    // Exact equality is meant: the same seed must give the same floats, not merely similar noise.
    EXPECT_EQ(first, Samples(b, 0.0, 4096));
    EXPECT_NE(first, Samples(c, 0.0, 4096));
    double mean = 0.0;
    for (float s : first) {
        ASSERT_LE(std::fabs(s), 1.0f);
        mean += s;
    }
    // Noise with a constant offset would pass the range check, so the average must also lie near
    // zero.
    EXPECT_NEAR(mean / first.size(), 0.0, 0.05);
}

TEST(Envelope, RisesHoldsAndFallsExactlyToSilence) {
    const Envelope e{.attack = 0.01f, .decay = 0.1f, .sustain = 0.5f, .release = 0.2f};
    const double gate = 0.5;
    EXPECT_FLOAT_EQ(e.Level(0.0, gate), 0.0f);
    // Halfway through the 0.01 s attack the level is 0.5. The decay then ends at 0.01 + 0.1 = 0.11
    // s, and the release runs from the gate at 0.5 s to 0.7 s.
    EXPECT_NEAR(e.Level(0.005, gate), 0.5f, 1e-4);
    EXPECT_NEAR(e.Level(0.01, gate), 1.0f, 1e-4);
    EXPECT_NEAR(e.Level(0.11, gate), 0.5f, 1e-4);  // decayed onto the sustain level
    EXPECT_NEAR(e.Level(0.4, gate), 0.5f, 1e-4);
    EXPECT_NEAR(e.Level(gate + 0.2, gate), 0.0f, 1e-6f);
    EXPECT_FLOAT_EQ(e.Level(gate + 1.0, gate), 0.0f);
    float previous = e.Level(gate, gate);
    for (double t = gate; t <= gate + 0.2; t += 0.001) {
        const float level = e.Level(t, gate);
        ASSERT_LE(level, previous + 1e-6f) << "release must only fall, t=" << t;
        previous = level;
    }
}

TEST(Envelope, ReleaseStartsFromWhereTheNoteWasCutOff) {
    // Released during the attack: the fall starts at the level reached, without a jump.
    const Envelope e{.attack = 0.1f, .decay = 0.1f, .sustain = 1.0f, .release = 0.1f};
    // Half of the 0.1 s attack gives 0.5. A tenth of a millisecond later the release has barely
    // begun, so a level near 1.0 would mean it started from the sustain level instead.
    EXPECT_NEAR(e.Level(0.05, 0.05), 0.5f, 1e-4);
    EXPECT_NEAR(e.Level(0.0501, 0.05), 0.5f, 0.01f);
}

TEST(Curve, SweepsEvenlyInRatioAndHoldsOutsideItsPoints) {
    const Curve sweep = Curve::Sweep(100.0, 400.0);
    EXPECT_NEAR(sweep.At(0.5), 200.0, 1e-9);  // geometric middle: one octave of two
    EXPECT_DOUBLE_EQ(sweep.At(-1.0), 100.0);
    EXPECT_DOUBLE_EQ(sweep.At(2.0), 400.0);
    const Curve linear{{0.0, -1.0}, {1.0, 1.0}};  // non-positive values: straight line
    // A ratio between -1 and 1 has no meaning, so the value is -1 + 0.25 * 2 = -0.5.
    EXPECT_NEAR(linear.At(0.25), -0.5, 1e-9);
    const Curve constant = 440.0;
    EXPECT_DOUBLE_EQ(constant.At(0.7), 440.0);
}

// The bounds apply to output RMS divided by input RMS, with the filter's cutoff fixed at 1000 Hz.
struct FilterCase {
    FilterMode mode;
    double toneHz;
    float minGain;
    float maxGain;
};

class FilterResponse : public ::testing::TestWithParam<FilterCase> {};

TEST_P(FilterResponse, PassesOrStopsToneByMode) {
    const FilterCase c = GetParam();
    StateVariableFilter filter(c.mode);
    Oscillator tone(Waveform::Sine);
    std::vector<float> in(8820);
    std::vector<float> out(8820);
    for (std::size_t i = 0; i < in.size(); ++i) {
        in[i] = tone.Next(c.toneHz);
        out[i] = filter.Process(in[i], 1000.0);
    }
    // Skips the first 2000 samples, about 45 ms, so the filter's settling does not count towards
    // the gain.
    const float gain = Rms(out, 2000) / Rms(in, 2000);
    EXPECT_GE(gain, c.minGain);
    EXPECT_LE(gain, c.maxGain);
}

// The tones lie well away from the cutoff, except for the bandpass at its centre. The bandpass is
// allowed 0.2 at 8000 Hz because each side of a two-pole bandpass falls more gently than a
// two-pole lowpass or highpass.
INSTANTIATE_TEST_SUITE_P(Modes, FilterResponse,
                         ::testing::Values(FilterCase{FilterMode::Lowpass, 100.0, 0.95f, 1.05f},
                                           FilterCase{FilterMode::Lowpass, 8000.0, 0.0f, 0.03f},
                                           FilterCase{FilterMode::Highpass, 100.0, 0.0f, 0.03f},
                                           FilterCase{FilterMode::Highpass, 8000.0, 0.95f, 1.05f},
                                           FilterCase{FilterMode::Bandpass, 1000.0, 0.95f, 1.05f},
                                           FilterCase{FilterMode::Bandpass, 8000.0, 0.0f, 0.2f}));

TEST(Tone, LastsItsEnvelopeAndStartsAndEndsOnSilence) {
    Tone tone;
    tone.waveform = Waveform::Square;
    tone.pitchHz = Curve::Sweep(300.0, 900.0);
    tone.seconds = 0.2;
    tone.envelope = {.attack = 0.01f, .decay = 0.05f, .sustain = 0.6f, .release = 0.1f};
    const SampleBuffer audio = Render(tone);
    // The gate and the release add up: 0.2 + 0.1 = 0.3 s, or 13230 frames. Rounding guards against
    // a product that lands just under the whole number.
    EXPECT_EQ(audio.frames(), static_cast<std::size_t>(std::lround(0.3 * kSampleRate)));
    EXPECT_FLOAT_EQ(audio.at(0), 0.0f);
    EXPECT_NEAR(audio.at(audio.frames() - 1), 0.0f, 1e-3f);
    EXPECT_GT(audio.Peak(), 0.5f);
}

TEST(SampleBuffer, PansMonoIntoStereoWithEqualPower) {
    SampleBuffer mono(1, 4);
    mono.at(0) = 1.0f;
    SampleBuffer left(2, 4);
    // Full left gives gains of √2 and 0, the centre gives 1 and 1. The squares sum to 2 in both
    // cases, which is what keeps the power equal.
    left.Mix(mono, 0, 1.0f, -1.0f);
    EXPECT_NEAR(left.at(0, 0), std::numbers::sqrt2, 1e-5);
    EXPECT_NEAR(left.at(0, 1), 0.0f, 1e-6);
    SampleBuffer centre(2, 4);
    centre.Mix(mono, 0, 1.0f, 0.0f);
    EXPECT_NEAR(centre.at(0, 0), 1.0f, 1e-5);
    EXPECT_NEAR(centre.at(0, 1), 1.0f, 1e-5);
}

TEST(SampleBuffer, WrapsWhatRunsPastTheEndOnlyWhenAsked) {
    SampleBuffer note(1, 4);
    for (std::size_t i = 0; i < 4; ++i) {
        note.at(i) = 1.0f + static_cast<float>(i);
    }
    SampleBuffer dropped(1, 6);
    // Only two of the note's four frames fit from frame 4 of 6. The other two are dropped here,
    // and wrapped to frames 0 and 1 in the second buffer.
    dropped.Mix(note, 4);
    EXPECT_EQ(dropped.at(0), 0.0f);
    SampleBuffer wrapped(1, 6);
    wrapped.Mix(note, 4, 1.0f, 0.0f, true);
    EXPECT_EQ(wrapped.at(4), 1.0f);
    EXPECT_EQ(wrapped.at(5), 2.0f);
    EXPECT_EQ(wrapped.at(0), 3.0f);
    EXPECT_EQ(wrapped.at(1), 4.0f);
}

TEST(SampleBuffer, FoldLoopJoinsTheLastFrameToTheFirst) {
    Oscillator noise(Waveform::Noise, 3);
    SampleBuffer audio(1, 1100);
    for (std::size_t i = 0; i < audio.frames(); ++i) {
        audio.at(i) = noise.Next(0.0);
    }
    // Both values are read before the fold, since it shortens the buffer and blends its start.
    const float continuation = audio.at(1000);  // what naturally followed frame 999
    const float lastKept = audio.at(999);
    // Folds the last 100 of 1100 frames into the beginning, leaving 1000. Frame 0 must then be
    // purely the old frame 1000, so that playing 999 and then 0 sounds as it did before the cut.
    audio.FoldLoop(100.0 / kSampleRate);
    ASSERT_EQ(audio.frames(), 1000u);
    EXPECT_FLOAT_EQ(audio.at(0), continuation);
    EXPECT_FLOAT_EQ(audio.at(999), lastKept);
}

TEST(SampleBuffer, ConvertsToClipWithoutWrappingAround) {
    SampleBuffer audio(1, 3);
    audio.at(0) = 2.0f;
    audio.at(1) = -2.0f;
    audio.at(2) = 0.5f;
    const AudioClip clip = audio.ToClip("loud", false);
    // Full scale is 32767 on both sides, so 2.0 and -2.0 clamp to 32767 and -32767. The last value
    // is 0.5 * 32767 = 16383.5, which rounds up to 16384.
    EXPECT_EQ(clip.samples()[0], 32767);
    EXPECT_EQ(clip.samples()[1], -32767);
    EXPECT_EQ(clip.samples()[2], 16384);
}

TEST(SampleBuffer, RoundsToClipHalfAwayFromZero) {
    // Exact halves, the floats either side of them, and the float just below a half of a step.
    std::vector<float> values;
    for (const float step : {0.5f, 1.5f, 2.5f, 100.5f, 32766.5f}) {
        for (const float sign : {1.0f, -1.0f}) {
            const float scaled = sign * step;
            for (const float v :
                 {std::nextafter(scaled, 0.0f), scaled, std::nextafter(scaled, 2.0f * scaled)}) {
                values.push_back(v / 32767.0f);
            }
        }
    }
    // The float just below 0.5 is the trap for rounding by adding 0.5: the float sum becomes 1.0,
    // although the nearest whole number is 0.
    values.push_back(std::nextafter(0.5f, 0.0f) / 32767.0f);
    SampleBuffer audio(1, values.size());
    for (std::size_t i = 0; i < values.size(); ++i) {
        audio.at(i) = values[i];
    }
    const AudioClip clip = audio.ToClip("halves", false);
    for (std::size_t i = 0; i < values.size(); ++i) {
        // Dividing by 32767 and multiplying back may shift a value by a float step. The expected
        // result is therefore worked out from the stored value, not from the step it was built
        // from.
        const float scaled = std::clamp(values[i] * 32767.0f, -32767.0f, 32767.0f);
        EXPECT_EQ(clip.samples()[i], std::lround(scaled)) << "sample " << values[i] * 32767.0f;
    }
}

TEST(Arrangement, LoopIsExactlyItsBeatsAndCarriesTailsIntoTheStart) {
    Arrangement music(120.0);  // a beat is 22050 frames
    Tone longNote;
    longNote.seconds = 0.4;
    longNote.envelope = {.attack = 0.01f, .decay = 0.0f, .sustain = 1.0f, .release = 0.1f};
    music.Add(3.5, longNote);  // starts 0.25 s before the end of a 4-beat loop
    const SampleBuffer loop = music.RenderLoop(4.0);
    EXPECT_EQ(loop.frames(), 4u * 22'050u);
    EXPECT_EQ(loop.channels(), 2);
    float startPeak = 0.0f;
    // The note starts at frame 77175 and lasts 0.5 s, or 22050 frames, so 11025 of them pass the
    // loop's end at 88200. Those first frames of the loop are still inside the 0.4 s gate, where
    // the level is full.
    for (std::size_t i = 0; i < 4000; ++i) {
        startPeak = std::max(startPeak, std::fabs(loop.at(i, 0)));
    }
    EXPECT_GT(startPeak, 0.5f) << "the note's tail belongs at the start of the loop";
}

// A tone rendered the plain way, one sample at a time through Oscillator::Next,
// StateVariableFilter::Process and Envelope::Level: what the block renderer must reproduce.
SampleBuffer ReferenceRender(const Tone& tone) {
    SampleBuffer out = SampleBuffer::OfSeconds(1, tone.envelope.Length(tone.seconds));
    std::vector<Oscillator> oscillators;
    std::vector<double> fades;
    for (std::size_t p = 0; p < tone.partials.size(); ++p) {
        // The seed moves by 7919 per partial so that noise partials differ. The renderer under
        // test must derive its seeds in the same way, or noise could not match sample by sample.
        oscillators.emplace_back(tone.waveform, tone.seed + static_cast<std::uint32_t>(p) * 7919u);
        fades.push_back(1.0);
    }
    std::optional<StateVariableFilter> filter;
    if (tone.filter) {
        filter.emplace(tone.filter->mode, tone.filter->resonance);
    }
    const std::size_t frames = out.frames();
    double hz = 0.0;
    double cutoffHz = 0.0;
    for (std::size_t i = 0; i < frames; ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        // Pitch and cutoff are worked out every 16 samples and held in between. This step is part
        // of the sound being compared, so changing it here alone would make the two renderers
        // differ.
        if (i % 16 == 0) {
            // u runs from 0 to 1 over the whole tone, release included. A single frame would
            // divide by zero, so it uses 0.
            const double u = frames > 1 ? static_cast<double>(i) / (frames - 1) : 0.0;
            hz = tone.pitchHz.At(u);
            if (tone.vibratoSemitones != 0.0f) {
                const double wobble = std::sin(2.0 * std::numbers::pi * tone.vibratoHz * t);
                // Vibrato depth is in semitones, so it scales the pitch by a ratio: a swing of 12
                // would double it at the top and halve it at the bottom.
                hz *= std::exp2(tone.vibratoSemitones * wobble / 12.0);
            }
            cutoffHz = tone.filter ? tone.filter->cutoffHz.At(u) : 0.0;
        }
        double sample = 0.0;
        for (std::size_t p = 0; p < tone.partials.size(); ++p) {
            const Partial& partial = tone.partials[p];
            sample += oscillators[p].Next(hz * partial.ratio) * partial.gain * fades[p];
            // The fade is multiplied on after the sample is taken, so the first sample has the
            // full gain and one second later e to the power of -fadePerSecond is left.
            fades[p] *= std::exp(-static_cast<double>(partial.fadePerSecond) / kSampleRate);
        }
        float value = static_cast<float>(sample);
        if (filter) {
            value = filter->Process(value, cutoffHz);
        }
        // The envelope comes after the filter, so whatever still rings in the filter is silenced
        // along with the note. Swapping the two would change the samples.
        out.at(i) = value * tone.envelope.Level(t, tone.seconds);
    }
    return out;
}

// Largest difference between two buffers of the same shape.
float MaxDifference(const SampleBuffer& a, const SampleBuffer& b) {
    EXPECT_EQ(a.channels(), b.channels());
    EXPECT_EQ(a.frames(), b.frames());
    float worst = 0.0f;
    // A difference in shape is reported above but does not end the function, so the loop stops at
    // the shorter buffer.
    for (std::size_t i = 0; i < std::min(a.samples().size(), b.samples().size()); ++i) {
        worst = std::max(worst, std::fabs(a.samples()[i] - b.samples()[i]));
    }
    return worst;
}

// A tenth of one step of 16-bit output: a difference this small never reaches a clip.
constexpr float kInaudible = 0.1f / 32767.0f;

TEST(EnvelopeWalk, FollowsTheEnvelopeSampleBySample) {
    struct Case {
        Envelope envelope;
        double gate;
    };
    const Case cases[] = {
        {{.attack = 0.01f, .decay = 0.05f, .sustain = 0.6f, .release = 0.1f}, 0.2},
        {{.attack = 0.01f, .decay = 0.05f, .sustain = 0.6f, .release = 0.1f},
         0.03},  // cut in decay
        {{.attack = 0.05f, .decay = 0.1f, .sustain = 0.5f, .release = 0.02f}, 0.02},  // in attack
        {Percussive(0.002f, 0.3f), 0.3},                                              // no release
        {{.attack = 0.01f, .decay = 0.0f, .sustain = 0.8f, .release = 0.05f}, 0.1},   // no decay
        {{.attack = 0.35f, .decay = 0.6f, .sustain = 0.75f, .release = 0.9f}, 2.3},   // a pad
    };
    for (const Case& c : cases) {
        // The 50 extra frames check that the walk stays silent after the envelope has ended.
        const auto frames = static_cast<std::size_t>(c.envelope.Length(c.gate) * kSampleRate) + 50;
        // One sample at a time, and in blocks of two sizes that straddle every boundary.
        for (const std::size_t block : {std::size_t{1}, std::size_t{16}, std::size_t{7}}) {
            EnvelopeWalk walk(c.envelope, c.gate);
            // Starts from ones, so scaling them by the envelope leaves the bare level to compare.
            std::vector<float> levels(frames, 1.0f);
            for (std::size_t i = 0; i < frames; i += block) {
                if (block == 1) {
                    levels[i] = walk.Next();
                } else {
                    // The last block is cut to the frames that remain, since the total need not
                    // divide by 7 or 16.
                    walk.Apply(std::span(levels).subspan(i, std::min(block, frames - i)));
                }
            }
            for (std::size_t i = 0; i < frames; ++i) {
                const double t = static_cast<double>(i) / kSampleRate;
                ASSERT_NEAR(levels[i], c.envelope.Level(t, c.gate), 1e-6f)
                    << "gate " << c.gate << ", block " << block << ", sample " << i;
            }
        }
    }
}

TEST(Tone, RendersAsThePlainSampleBySampleWayWithinAnInaudibleMargin) {
    Tone squareSweep;
    squareSweep.waveform = Waveform::Square;
    squareSweep.pitchHz = Curve::Sweep(300.0, 900.0);
    squareSweep.filter = ToneFilter{FilterMode::Bandpass, Curve::Sweep(500.0, 3000.0), 2.0f};
    Tone sawHighpass;
    sawHighpass.waveform = Waveform::Saw;
    sawHighpass.filter = ToneFilter{FilterMode::Highpass, 800.0, 0.9f};
    Tone tiny;
    // Five frames of gate and no release, so the control values are computed just once, at frame
    // 0.
    tiny.seconds = 5.0 / kSampleRate;  // shorter than one control step
    tiny.envelope.release = 0.0f;
    const Tone tones[] = {Bell(880.0, 0.6),    Marimba(523.25, 0.55),
                          Pluck(220.0, 0.3),   Pad(261.6, 2.3),
                          SoftBass(65.4, 0.9), SoftKick(),
                          Shaker(11),          squareSweep,
                          sawHighpass,         tiny};
    for (std::size_t i = 0; i < std::size(tones); ++i) {
        const SampleBuffer expected = ReferenceRender(tones[i]);
        // The margin scales with the tone's own peak, so a quiet tone is held to a smaller
        // absolute error.
        EXPECT_LE(MaxDifference(Render(tones[i]), expected), kInaudible * expected.Peak())
            << "tone " << i;
    }
}

// Many overlapping notes of every kind, some at the same beat, some running past the end.
Arrangement BusyArrangement(std::vector<std::pair<std::size_t, SampleBuffer>>& placed,
                            std::vector<std::pair<float, float>>& gainsAndPans) {
    Arrangement music(120.0);
    for (int i = 0; i < 23; ++i) {
        // Integer division puts notes on the same beat in pairs: 0 and 1 on beat 0, 2 and 3 on
        // beat 0.5, up to note 22 alone on beat 5.5.
        const double beat = 0.5 * (i / 2);
        const Tone tone = i % 3 == 0 ? Pad(NoteHz(48 + i), 1.0)
                                     : (i % 3 == 1 ? Marimba(NoteHz(60 + i), 0.3) : Shaker(i));
        const float gain = 0.1f + 0.03f * static_cast<float>(i);
        // Pans run from -1.0 to 0.98 and gains from 0.1 to 0.76, so each note has its own mix and
        // a swapped pair would show.
        const float pan = -1.0f + 0.09f * static_cast<float>(i);
        music.Add(beat, tone, gain, pan);
        // Uses the arrangement's own conversion from beat to frame, so a different rounding cannot
        // shift the reference by a frame.
        placed.emplace_back(music.FrameOf(beat), ReferenceRender(tone));
        gainsAndPans.emplace_back(gain, pan);
    }
    return music;
}

TEST(Arrangement, SplitRenderingMixesLikeOneNoteAfterAnother) {
    std::vector<std::pair<std::size_t, SampleBuffer>> placed;
    std::vector<std::pair<float, float>> gainsAndPans;
    const Arrangement music = BusyArrangement(placed, gainsAndPans);
    SampleBuffer once(2, 0);
    for (const auto& [start, audio] : placed) {
        // The buffer must reach the latest end before anything is mixed, because an unwrapped Mix
        // drops what runs past it.
        once.GrowTo(start + audio.frames());
    }
    SampleBuffer loop(2, music.FrameOf(8.0));  // shorter than the notes: tails wrap round
    for (std::size_t i = 0; i < placed.size(); ++i) {
        const auto& [start, audio] = placed[i];
        once.Mix(audio, start, gainsAndPans[i].first, gainsAndPans[i].second);
        loop.Mix(audio, start, gainsAndPans[i].first, gainsAndPans[i].second, true);
    }
    EXPECT_LE(MaxDifference(music.RenderOnce(), once), kInaudible * once.Peak());
    EXPECT_LE(MaxDifference(music.RenderLoop(8.0), loop), kInaudible * loop.Peak());
    const SampleBuffer again = music.RenderLoop(8.0);
    // Compares exactly, without a margin. Float addition depends on its order, so split work has
    // to be summed in the same order on every run.
    EXPECT_TRUE(std::ranges::equal(music.RenderLoop(8.0).samples(), again.samples()))
        << "the same arrangement must render the same samples every time";
}

TEST(Arrangement, WithoutNotesIsSilence) {
    const Arrangement empty(100.0);
    EXPECT_EQ(empty.RenderOnce().frames(), 0u);
    // A loop's length comes from its beats, not its notes: 4 beats at 100 a minute are 2.4 s of
    // silence.
    const SampleBuffer loop = empty.RenderLoop(4.0);
    EXPECT_EQ(loop.frames(), empty.FrameOf(4.0));
    EXPECT_EQ(loop.Peak(), 0.0f);
}

TEST(SampleBuffer, WrapsASourceLongerThanItselfRoundMoreThanOnce) {
    SampleBuffer stereo(2, 5);
    for (std::size_t i = 0; i < 5; ++i) {
        stereo.at(i, 0) = 1.0f;
        stereo.at(i, 1) = 10.0f;
    }
    SampleBuffer loop(2, 2);
    loop.Mix(stereo, 1, 0.5f, 0.7f, true);  // frames 1,0,1,0,1: pan leaves stereo alone
    // Loop frame 0 receives two source frames and frame 1 receives three. At gain 0.5 the left
    // side gets 1.0 and 1.5, and the right side 10 and 15.
    EXPECT_EQ(loop.at(0, 0), 1.0f);
    EXPECT_EQ(loop.at(1, 0), 1.5f);
    EXPECT_EQ(loop.at(0, 1), 10.0f);
    EXPECT_EQ(loop.at(1, 1), 15.0f);
    SampleBuffer mono(1, 3);
    mono.Mix(stereo, 2, 1.0f);  // stereo into mono keeps the left channel; the rest drops
    EXPECT_EQ(mono.at(0), 0.0f);
    EXPECT_EQ(mono.at(2), 1.0f);
}

}  // namespace
}  // namespace platform::synth
