/*
 * Tests audio sources on an engine whose audio system plays into a recording output instead of a
 * device. A test starts, pauses or silences a source, steps the engine in frames of a sixtieth of
 * a second, then reads the source's own state and the voices the output recorded. Recorded voices
 * are indexed in the order they started and stay listed after they stop, so index 0 remains the
 * first sound of the test. Checks around the end of a clip stop a frame or more to either side of
 * it, so rounding does not decide them.
 */
#include "platform/audio/audio_source.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "platform/audio/audio.h"
#include "platform/audio/audio_listener.h"
#include "platform/audio/audio_system.h"
#include "platform/core/log.h"
#include "platform/scene/engine.h"
#include "platform/scene/time.h"
#include "tests/platform/audio/audio_test_support.h"
#include "tests/platform/audio/recording_output.h"

namespace platform {
namespace {

constexpr double kFrame = 1.0 / 60.0;

class AudioSourceTest : public ::testing::Test {
  protected:
    AudioSourceTest() {
        auto recording = std::make_unique<RecordingOutput>();
        // The plain pointer has to be taken before ownership moves into the audio system. It is
        // used only while the engine that holds that system is alive.
        output = recording.get();
        engine.AddSystem(std::make_unique<AudioSystem>(std::move(recording)));
    }

    AudioSource* MakeSource(const std::string& name, std::shared_ptr<const AudioClip> clip,
                            bool loop = false, SceneObject* parent = nullptr) {
        SceneObject* object = engine.CreateObject(name, parent);
        auto* source = object->AddBehaviour<AudioSource>();
        // Without this a source starts by itself when it becomes active, which would add voices
        // and shift the indices the tests rely on.
        source->setPlayOnAwake(false);
        source->setClip(std::move(clip));
        source->setLoop(loop);
        return source;
    }

    // Dereferences the result without a check, relying on the constructor having added the system.
    AudioSystem& audio() { return *engine.FindSystem<AudioSystem>(); }

    Engine engine;
    RecordingOutput* output = nullptr;
    // The clips are silent because only their length matters: 30 frames for this one and 6 for the
    // shorter.
    std::shared_ptr<const AudioClip> halfSecond = SilentClip("half", 0.5);
    std::shared_ptr<const AudioClip> tenthSecond = SilentClip("tenth", 0.1);
};

struct TimingCase {
    const char* label;
    float pitch;
    float timeScale;
    double expectedSeconds;  // of real time until a 0.5 s clip is over
};

class OneShotTiming : public AudioSourceTest, public ::testing::WithParamInterface<TimingCase> {};

TEST_P(OneShotTiming, StopsAfterItsLengthInRealTime) {
    const TimingCase c = GetParam();
    Time::setTimeScale(c.timeScale);
    AudioSource* source = MakeSource("speaker", halfSecond);
    source->setPitch(c.pitch);
    source->Play();
    // Rounds to the nearest frame because the division may land just under a whole number. For 0.5
    // seconds this gives 30, so the checks fall at frame 28, still playing, and frame 31, over.
    const int frames = static_cast<int>(std::lround(c.expectedSeconds / kFrame));
    engine.StepFrames(frames - 2);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_FALSE(output->voices.at(0).stopped);
    engine.StepFrames(3);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(output->voices.at(0).stopped) << "the device voice is released too";
    EXPECT_EQ(audio().voiceCount(), 0u);
}

// Pitch divides the playing time, so 0.5 seconds takes 0.25 at pitch 2 and 1.0 at pitch 0.5. A
// time scale of 0 changes nothing, because sound runs on real time.
INSTANTIATE_TEST_SUITE_P(Cases, OneShotTiming,
                         ::testing::Values(TimingCase{"normal", 1.0f, 1.0f, 0.5},
                                           TimingCase{"double_pitch", 2.0f, 1.0f, 0.25},
                                           TimingCase{"half_pitch", 0.5f, 1.0f, 1.0},
                                           TimingCase{"game_time_stopped", 1.0f, 0.0f, 0.5}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(AudioSourceTest, LoopingClipKeepsPlayingAndWrapsItsPosition) {
    AudioSource* source = MakeSource("engine", halfSecond, true);
    source->Play();
    engine.StepFrames(66);  // 1.1 s: two passes and a fifth
    EXPECT_TRUE(source->isPlaying());
    // The position is wrapped into the clip: 1.1 seconds less two passes of 0.5 leaves 0.1.
    EXPECT_NEAR(source->time(), 0.1, 1e-3);
    ASSERT_EQ(output->Live().size(), 1u);
    EXPECT_TRUE(output->Live()[0].loop);
}

TEST_F(AudioSourceTest, SwitchingLoopOffLetsTheCurrentPassFinish) {
    AudioSource* source = MakeSource("engine", halfSecond, true);
    source->Play();
    engine.StepFrames(42);  // 0.7 s: 0.2 s into the second pass
    // The end has to be reckoned from the start of the current pass. Measured from Play, the 0.7
    // seconds already gone would exceed the clip's 0.5 and cut it off at once.
    source->setLoop(false);
    engine.StepFrames(16);  // 0.467 s into the pass
    EXPECT_TRUE(source->isPlaying());
    // Frame 61 is 31 frames into the second pass, one past its end.
    engine.StepFrames(3);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, PauseHoldsThePlayPositionUntilUnPause) {
    AudioSource* source = MakeSource("speaker", halfSecond);
    source->Play();
    engine.StepFrames(12);  // 0.2 s
    source->Pause();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(output->voices.at(0).paused);
    // Two seconds is four times the clip's length, so the sound would be long over if the pause
    // let its clock run.
    engine.StepFrames(120);
    EXPECT_NEAR(source->time(), 0.2, 1e-3);
    EXPECT_FALSE(output->voices.at(0).stopped);

    source->UnPause();
    EXPECT_TRUE(source->isPlaying());
    EXPECT_FALSE(output->voices.at(0).paused);
    engine.StepFrames(16);  // 0.467 s played in all
    EXPECT_TRUE(source->isPlaying());
    // 12 + 16 + 3 is 31 frames of playing time, just past the end; the 120 paused frames do not
    // count.
    engine.StepFrames(3);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, PlayRestartsFromTheBeginning) {
    AudioSource* source = MakeSource("speaker", halfSecond);
    source->Play();
    engine.StepFrames(24);
    source->Play();
    EXPECT_NEAR(source->time(), 0.0, 1e-9);
    EXPECT_EQ(output->Live().size(), 1u) << "the first voice was replaced";
    // 51 frames have passed since the first Play but only 27, or 0.45 seconds, since the second.
    // The source is still playing only if the restart also reset its end.
    engine.StepFrames(27);
    EXPECT_TRUE(source->isPlaying());
}

TEST_F(AudioSourceTest, ListenerPauseHoldsEveryVoiceThatDoesNotOptOut) {
    AudioSource* music = MakeSource("music", halfSecond, true);
    AudioSource* menu = MakeSource("menu", halfSecond);
    menu->setIgnoreListenerPause(true);
    music->Play();
    menu->Play();
    engine.StepFrames(6);

    AudioListener::SetPause(true);
    EXPECT_TRUE(AudioListener::IsPaused());
    music->PlayOneShot(tenthSecond);  // started during the pause: waits too
    // 12 frames last 0.2 seconds, twice the length of the one-shot, so it would be over by now if
    // it were not held.
    engine.StepFrames(12);
    // A source held by the listener still counts as playing, whereas its own Pause makes it report
    // false.
    EXPECT_TRUE(music->isPlaying()) << "held, not stopped";
    // The music stands at the 6 frames it played before the pause. The menu sound has run on for
    // 18 frames, which is 0.3 seconds.
    EXPECT_NEAR(music->time(), 0.1, 1e-3);
    EXPECT_NEAR(menu->time(), 0.3, 1e-3);
    EXPECT_TRUE(output->voices.at(0).paused);
    EXPECT_FALSE(output->voices.at(1).paused);
    EXPECT_TRUE(output->voices.at(2).paused);

    AudioListener::SetPause(false);
    for (const auto& voice : output->Live()) {
        EXPECT_FALSE(voice.paused) << voice.clip;
    }
    engine.StepFrames(6);
    // Playback continues from where it was held: 6 frames before the pause and 6 after it make 0.2
    // seconds.
    EXPECT_NEAR(music->time(), 0.2, 1e-3);
    EXPECT_TRUE(music->isPlaying());
}

// One way to silence a source, kept as a function so that a single test body can cover them all.
struct SilencingCase {
    const char* label;
    std::function<void(Engine&, AudioSource&)> silence;
};

class SourceSilencing : public AudioSourceTest,
                        public ::testing::WithParamInterface<SilencingCase> {};

TEST_P(SourceSilencing, StopsEverythingTheSourcePlays) {
    SceneObject* parent = engine.CreateObject("car");
    // The source hangs under a parent so that the cases acting on the parent have something to act
    // on. Its clip loops, so it cannot end by itself and pass the test by accident.
    AudioSource* source = MakeSource("horn", halfSecond, true, parent);
    AudioSource* bystander = MakeSource("radio", halfSecond, true);
    source->Play();
    source->PlayOneShot(tenthSecond);
    bystander->Play();
    engine.StepFrames(2);

    // Some cases destroy the source, so from here on the test reads only the output, the audio
    // system and the bystander.
    GetParam().silence(engine, *source);
    // Only 3 frames, 0.05 seconds, have passed in all. The one-shot lasts 0.1, so it too must have
    // been stopped by the case and not by its own length.
    engine.StepFrames(1);

    EXPECT_TRUE(output->voices.at(0).stopped);
    EXPECT_TRUE(output->voices.at(1).stopped);
    EXPECT_FALSE(output->voices.at(2).stopped) << "other sources keep playing";
    EXPECT_EQ(audio().voiceCount(), 1u);
    EXPECT_TRUE(bystander->isPlaying());
}

INSTANTIATE_TEST_SUITE_P(
    Ways, SourceSilencing,
    ::testing::Values(
        SilencingCase{"deactivate_object",
                      [](Engine&, AudioSource& s) { s.object().SetActive(false); }},
        SilencingCase{"deactivate_parent",
                      [](Engine&, AudioSource& s) { s.object().parent()->SetActive(false); }},
        SilencingCase{"disable_source", [](Engine&, AudioSource& s) { s.setEnabled(false); }},
        SilencingCase{"destroy_object", [](Engine& e, AudioSource& s) { e.Destroy(&s.object()); }},
        SilencingCase{"destroy_parent",
                      [](Engine& e, AudioSource& s) { e.Destroy(s.object().parent()); }},
        SilencingCase{"destroy_source", [](Engine& e, AudioSource& s) { e.Destroy(&s); }},
        SilencingCase{"stop", [](Engine&, AudioSource& s) { s.Stop(); }}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(AudioSourceTest, OneShotsLayerOverTheClipAndEndOnTheirOwn) {
    AudioSource* source = MakeSource("car", halfSecond, true);
    source->Play();
    source->PlayOneShot(tenthSecond, 0.5f);
    EXPECT_EQ(output->Live().size(), 2u);
    EXPECT_FLOAT_EQ(output->voices.at(1).volume, 0.5f);
    EXPECT_FALSE(output->voices.at(1).loop) << "one-shots never loop";
    // 8 frames are 0.13 seconds, enough to end the one-shot but not the looping clip under it.
    engine.StepFrames(8);
    EXPECT_TRUE(output->voices.at(1).stopped);
    EXPECT_FALSE(output->voices.at(0).stopped);
    EXPECT_TRUE(source->isPlaying());
}

TEST_F(AudioSourceTest, OneShotAloneCountsAsPlaying) {
    // The source has no clip of its own, so the one-shot alone decides whether it is playing.
    AudioSource* source = MakeSource("button", nullptr);
    source->PlayOneShot(tenthSecond);
    EXPECT_TRUE(source->isPlaying());
    engine.StepFrames(7);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, PlayOnAwakePlaysEachTimeTheObjectTurnsActive) {
    SceneObject* object = engine.CreateObject("jukebox");
    object->SetActive(false);
    // Built without MakeSource, which would turn off the play on awake setting tested here.
    auto* source = object->AddBehaviour<AudioSource>();
    source->setClip(halfSecond);
    engine.StepFrames(1);
    EXPECT_FALSE(source->isPlaying());

    object->SetActive(true);
    EXPECT_TRUE(source->isPlaying());
    object->SetActive(false);
    object->SetActive(true);
    EXPECT_TRUE(source->isPlaying());
    // Two activations give two entries, so nothing was started while the object was inactive.
    EXPECT_EQ(audio().playLog().size(), 2u);
}

TEST_F(AudioSourceTest, VolumeMuteAndMasterReachTheDevice) {
    AudioSource* source = MakeSource("speaker", halfSecond, true);
    source->setVolume(0.5f);
    source->Play();
    EXPECT_FLOAT_EQ(output->voices.at(0).volume, 0.5f);

    // Volume is limited to 1, and the change reaches a voice already playing without a frame being
    // stepped.
    source->setVolume(2.0f);
    EXPECT_FLOAT_EQ(source->volume(), 1.0f);
    EXPECT_FLOAT_EQ(output->voices.at(0).volume, 1.0f);

    source->setMute(true);
    EXPECT_FLOAT_EQ(output->voices.at(0).volume, 0.0f);
    engine.StepFrames(3);
    EXPECT_TRUE(source->isPlaying()) << "a muted source plays on, unheard";
    // Position advances under mute: 3 frames are 0.05 seconds.
    EXPECT_NEAR(source->time(), 0.05, 1e-3);

    AudioListener::SetVolume(0.25f);
    EXPECT_FLOAT_EQ(output->master, 0.25f);
    EXPECT_FLOAT_EQ(AudioListener::Volume(), 0.25f);
    // A negative master volume is held at 0.
    AudioListener::SetVolume(-1.0f);
    EXPECT_FLOAT_EQ(output->master, 0.0f);
}

TEST_F(AudioSourceTest, ChangingTheClipStopsTheOnePlaying) {
    AudioSource* source = MakeSource("speaker", halfSecond, true);
    source->Play();
    source->setClip(tenthSecond);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(output->voices.at(0).stopped);
}

TEST_F(AudioSourceTest, DisabledSourceRefusesToPlayWithAWarning) {
    AudioSource* source = MakeSource("speaker", halfSecond);
    source->setEnabled(false);
    LogCapture capture;
    source->Play();
    source->PlayOneShot(tenthSecond);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(output->voices.empty());
    // One warning for each refused call, so neither is dropped silently.
    EXPECT_EQ(capture.CountOf(LogLevel::Warning), 2u);
}

TEST_F(AudioSourceTest, PlayLogRecordsWhatStartedWhereAndWhen) {
    SceneObject* car = engine.CreateObject("car");
    AudioSource* horn = MakeSource("horn", halfSecond, false, car);
    engine.StepFrames(3);
    horn->Play();
    horn->PlayOneShot(tenthSecond);
    Audio::PlayOneShot(tenthSecond);

    const auto& log = Audio::PlayLog();
    ASSERT_EQ(log.size(), 3u);
    EXPECT_EQ(log[0].clip, "half");
    EXPECT_EQ(log[0].source, "car/horn");
    EXPECT_FALSE(log[0].oneShot);
    // The entry carries the number of frames stepped before the sound began.
    EXPECT_EQ(log[0].frame, 3);
    EXPECT_EQ(log[1].clip, "tenth");
    EXPECT_TRUE(log[1].oneShot);
    // A sound started through the facade has no object behind it, so its source path is empty.
    EXPECT_EQ(log[2].source, "");
    EXPECT_TRUE(log[2].oneShot);

    Audio::ClearPlayLog();
    EXPECT_TRUE(Audio::PlayLog().empty());
}

TEST_F(AudioSourceTest, FacadeOneShotsBelongToNoObjectAndEndOnTheirOwn) {
    Audio::PlayOneShot(tenthSecond, 0.3f);
    EXPECT_FLOAT_EQ(output->voices.at(0).volume, 0.3f);
    // 7 frames are 0.117 seconds, one frame past the end of the clip.
    engine.StepFrames(7);
    EXPECT_TRUE(output->voices.at(0).stopped);
    EXPECT_EQ(audio().voiceCount(), 0u);
}

}  // namespace
}  // namespace platform
