/*
 * Runs SdlMixerOutput on SDL's dummy driver, so no sound hardware is needed. The tests start,
 * pause and stop voices, then read the output's chunk count and converted byte count to see which
 * samples it holds on to and when it lets them go.
 */
#include "platform/audio/sdl_mixer_output.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/platform/audio/audio_test_support.h"

namespace platform {
namespace {

// Fills the clip with a ramp from 0 to 6300 that repeats every 64 values; the vector holds frames
// times channels, so half a second of stereo needs twice the values of mono.
std::shared_ptr<const AudioClip> ToneClip(int channels, double seconds) {
    const auto frames = static_cast<std::size_t>(seconds * AudioClip::kSampleRate);
    std::vector<std::int16_t> samples(frames * channels);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        samples[i] = static_cast<std::int16_t>((i % 64) * 100);
    }
    return std::make_shared<const AudioClip>("tone", channels, std::move(samples));
}

class SdlMixerOutputTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string failure;
        output = SdlMixerOutput::Open(failure);
        ASSERT_NE(output, nullptr) << failure;
    }

    // Declared before output so that the driver is chosen before SetUp opens the device, and, as
    // members go in reverse order, restored only after the device is gone.
    ScopedAudioDriver driver{"dummy"};
    std::unique_ptr<SdlMixerOutput> output;
};

struct CopyCase {
    int channels;
    float pitch;
    bool copied;
};

// Only a clip already in the device format is played from its own samples.
TEST_F(SdlMixerOutputTest, CopiesAClipOnlyWhenItIsNotInTheDeviceFormat) {
    // The uncopied case comes first, when no converted bytes can be left over from another case.
    const CopyCase cases[] = {{2, 1.0f, false}, {2, 1.5f, true}, {1, 1.0f, true}, {1, 0.5f, true}};
    for (const CopyCase& c : cases) {
        const auto clip = ToneClip(c.channels, 0.25);
        const VoiceId voice = output->Start(clip, true, 1.0f, c.pitch, false);
        EXPECT_EQ(output->convertedBytes() > 0, c.copied)
            << c.channels << " channels at pitch " << c.pitch;
        output->SetPaused(voice, true);
        output->Stop(voice);  // paused, so halted at once rather than faded
    }
}

TEST_F(SdlMixerOutputTest, FreesAChunkOnceNoChannelPlaysIt) {
    const auto mono = ToneClip(1, 0.25);
    const auto stereo = ToneClip(2, 0.25);
    const VoiceId first = output->Start(mono, true, 1.0f, 1.0f, false);
    output->Start(stereo, true, 1.0f, 1.0f, false);
    EXPECT_EQ(output->chunkCount(), 2u) << "a playing chunk is kept";

    output->SetPaused(first, true);
    output->Stop(first);
    // The count is read after another Start, not straight after Stop. The stereo clip is now
    // started twice yet one chunk is expected, so both voices share it.
    output->Start(stereo, true, 1.0f, 1.0f, false);
    EXPECT_EQ(output->chunkCount(), 1u);
    EXPECT_EQ(output->convertedBytes(), 0u) << "the mono clip's converted copy is gone";
}

TEST_F(SdlMixerOutputTest, AClipPlayedFromItsOwnSamplesLivesWhileItPlays) {
    auto clip = ToneClip(2, 0.25);
    const std::weak_ptr<const AudioClip> watch = clip;
    const VoiceId voice = output->Start(clip, true, 1.0f, 1.0f, false);
    // Drops the test's own reference, leaving the output as the only possible owner; the weak
    // pointer watches without keeping the clip alive.
    clip.reset();
    EXPECT_FALSE(watch.expired()) << "the mixer may still read it";
    output->SetPaused(voice, true);
    output->Stop(voice);
    output->Start(ToneClip(2, 0.1), false, 1.0f, 1.0f, false);
    EXPECT_TRUE(watch.expired());
}

}  // namespace
}  // namespace platform
