/*
 * Checks the built-in sounds by measuring their samples: length, loudness and how they start, end
 * or loop. One table holds a row per clip, and the parameterised tests run once for each row. The
 * same table is compared with the library's own list of names, so a clip added to only one of them
 * fails. The remaining tests cover sharing, unknown names and independence from the game's random
 * numbers.
 */
#include "platform/audio/audio_clips.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/audio/clips/clip_recipes.h"
#include "platform/core/log.h"
#include "platform/core/random.h"

namespace platform {
namespace {

struct ClipCase {
    const char* name;
    double minSeconds;
    double maxSeconds;
    bool loopable;
    // GoogleTest prints a parameter through this operator, so a failure shows the clip's name
    // instead of the raw bytes of the struct.
    friend std::ostream& operator<<(std::ostream& os, const ClipCase& c) { return os << c.name; }
};

// Music loops are whole bars: eight bars of four beats at 90 and 105 beats per minute.
constexpr double kMenuLoopSeconds = 8 * 4 * 60.0 / 90.0;
// 32 beats at 105 a minute last about 18.29 seconds; at 90 a minute they last about 21.33.
constexpr double kGameLoopSeconds = 8 * 4 * 60.0 / 105.0;

// The music rows have equal bounds, so their length must match to within the tolerance of the
// length test. The other rows allow a range.
const ClipCase kClips[] = {
    {"click", 0.03, 0.15, false},
    {"pop", 0.05, 0.3, false},
    {"tap", 0.03, 0.15, false},
    {"pour", 0.6, 2.0, false},
    {"horn", 0.2, 1.0, false},
    {"engine", 0.5, 2.0, true},
    {"skid", 0.3, 1.2, false},
    {"crash", 0.3, 1.5, false},
    {"whoosh", 0.2, 0.8, false},
    {"win", 1.0, 3.0, false},
    {"lose", 1.0, 3.0, false},
    {"coin", 0.2, 0.8, false},
    {"unlock", 0.3, 1.2, false},
    {"error", 0.15, 0.6, false},
    {"match", 0.2, 0.8, false},
    {"music_menu", kMenuLoopSeconds, kMenuLoopSeconds, true},
    {"music_game", kGameLoopSeconds, kGameLoopSeconds, true},
};

// Samples are interleaved by frame, so a channel is found by starting at its index and skipping
// ahead by the channel count: in stereo, channel 1 is samples 1, 3, 5 and so on.
std::vector<int> Channel(const AudioClip& clip, int channel) {
    std::vector<int> out;
    const auto samples = clip.samples();
    for (std::size_t i = channel; i < samples.size(); i += clip.channels()) {
        out.push_back(samples[i]);
    }
    return out;
}

class BuiltInClip : public ::testing::TestWithParam<ClipCase> {};

TEST_P(BuiltInClip, HasItsNameAndLength) {
    const ClipCase c = GetParam();
    const auto clip = AudioClips::Get(c.name);
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->name(), c.name);
    EXPECT_EQ(clip->loopable(), c.loopable);
    EXPECT_GE(clip->lengthSeconds(), c.minSeconds - 1e-9);
    EXPECT_LE(clip->lengthSeconds(), c.maxSeconds + 1e-9);
    EXPECT_EQ(clip->samples().size(), clip->frameCount() * clip->channels());
}

TEST_P(BuiltInClip, IsModeratelyLoudAndNeverClips) {
    const auto clip = AudioClips::Get(GetParam().name);
    ASSERT_NE(clip, nullptr);
    int peak = 0;
    for (std::int16_t s : clip->samples()) {
        // The magnitude is taken as an int because that of the lowest 16-bit sample, 32768, does
        // not fit in 16 bits.
        peak = std::max(peak, std::abs(static_cast<int>(s)));
    }
    EXPECT_LT(peak, 32767);
    // With integer division the two bounds are 6553 and 19660, both exclusive.
    EXPECT_GT(peak, 32767 / 5) << "too quiet to hear over the music";
    EXPECT_LT(peak, 32767 * 6 / 10) << "leaves headroom for several sounds at once";
}

TEST_P(BuiltInClip, EndsWithoutAClick) {
    const ClipCase c = GetParam();
    const auto clip = AudioClips::Get(c.name);
    ASSERT_NE(clip, nullptr);
    for (int channel = 0; channel < clip->channels(); ++channel) {
        const std::vector<int> s = Channel(*clip, channel);
        if (c.loopable) {
            // The step from the last frame back to the first must look like any other step.
            std::vector<int> steps;
            for (std::size_t i = 1; i < s.size(); ++i) {
                steps.push_back(std::abs(s[i] - s[i - 1]));
            }
            std::sort(steps.begin(), steps.end());
            // Leaves out the largest one percent, so a few sharp jumps inside the clip cannot
            // excuse a bad seam. With 1000 steps this is index 990, which has 9 steps above it.
            const int typicalLargeStep = steps[steps.size() * 99 / 100];
            EXPECT_LE(std::abs(s.front() - s.back()), typicalLargeStep) << "channel " << channel;
        } else {
            // A sound that does not loop meets silence at both ends, so its first and last samples
            // must be near zero; 100 is about 0.3 percent of full scale.
            EXPECT_LE(std::abs(s.front()), 100) << "channel " << channel;
            EXPECT_LE(std::abs(s.back()), 100) << "channel " << channel;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Library, BuiltInClip, ::testing::ValuesIn(kClips),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(AudioClips, ListsExactlyTheBuiltInClips) {
    std::vector<std::string> expected;
    for (const ClipCase& c : kClips) {
        expected.emplace_back(c.name);
    }
    std::vector<std::string> names;
    for (std::string_view n : AudioClips::Names()) {
        names.emplace_back(n);
        EXPECT_TRUE(AudioClips::Has(n));
    }
    // Sorting makes the order of the list irrelevant, while a name listed twice would still show
    // up as a difference.
    std::sort(expected.begin(), expected.end());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, expected);
}

TEST(AudioClips, MakesEachClipOnceAndSharesIt) {
    // This compares pointers, not samples, so both calls must give the same object.
    EXPECT_EQ(AudioClips::Get("pop"), AudioClips::Get("pop"));
}

TEST(AudioClips, UnknownNameAnswersNullWithAWarning) {
    LogCapture capture;
    EXPECT_EQ(AudioClips::Get("kazoo"), nullptr);
    EXPECT_FALSE(AudioClips::Has("kazoo"));
    EXPECT_EQ(capture.CountOf(LogLevel::Warning), 1u);
    EXPECT_TRUE(capture.Contains("kazoo"));
}

TEST(AudioClips, SynthesisIgnoresTheGameRandomSequence) {
    // Different seeds and an extra draw would change the samples if synthesis used the shared
    // generator. The recipe is called directly because the library hands out one shared clip,
    // which would always equal itself.
    Random::Seed(1);
    const AudioClip first = clips::MakePour();
    Random::Seed(2);
    (void)Random::Value();
    const AudioClip second = clips::MakePour();
    EXPECT_TRUE(std::equal(first.samples().begin(), first.samples().end(), second.samples().begin(),
                           second.samples().end()));
}

}  // namespace
}  // namespace platform
