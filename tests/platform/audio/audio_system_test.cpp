/*
 * Runs the audio system on the output it opens for itself, picked by a driver name set for the
 * length of each test. An unknown driver shows the silent mode, in which sources still keep time,
 * and the dummy driver shows normal playing. The last two tests cover ownership of the device: one
 * engine holds it at a time, and it is free again once that engine is destroyed.
 */
#include "platform/audio/audio_system.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/audio/audio.h"
#include "platform/audio/audio_clips.h"
#include "platform/audio/audio_listener.h"
#include "platform/audio/audio_source.h"
#include "platform/core/log.h"
#include "platform/scene/engine.h"
#include "tests/platform/audio/audio_test_support.h"

namespace platform {
namespace {

AudioSource* AddSource(Engine& engine, std::shared_ptr<const AudioClip> clip, bool loop) {
    auto* source = engine.CreateObject("speaker")->AddBehaviour<AudioSource>();
    source->setPlayOnAwake(false);
    source->setClip(std::move(clip));
    source->setLoop(loop);
    return source;
}

TEST(AudioSystem, WithoutADeviceRunsSilentAfterOneLogLineAndKeepsTime) {
    ScopedAudioDriver driver("no_such_driver");
    // The capture starts before the engine exists, so it sees the line logged when the device
    // cannot be opened.
    LogCapture capture;
    Engine engine;
    AudioSystem& audio = engine.System<AudioSystem>();
    EXPECT_TRUE(audio.silent());
    EXPECT_EQ(capture.lines().size(), 1u);
    EXPECT_TRUE(capture.Contains("running silent"));

    AudioSource* source = AddSource(engine, SilentClip("half", 0.5), false);
    source->Play();
    engine.StepFrames(28);
    EXPECT_TRUE(source->isPlaying());
    // 31 frames exceed the 0.5 seconds of the clip, so it ends on time with no device to drive it.
    engine.StepFrames(3);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(audio.playLog().size(), 1u);
    EXPECT_EQ(capture.lines().size(), 1u) << "silence is reported once, not per sound";
}

TEST(AudioSystem, PlaysLibraryClipsThroughTheDummyDevice) {
    ScopedAudioDriver driver("dummy");
    Engine engine;
    AudioSystem& audio = engine.System<AudioSystem>();
    ASSERT_FALSE(audio.silent());
    EXPECT_FALSE(Audio::IsSilent());

    AudioSource* engineSound = AddSource(engine, AudioClips::Get("engine"), true);
    engineSound->setPitch(1.25f);
    engineSound->Play();
    Audio::PlayOneShot("click", 0.8f);
    engine.StepFrames(10);
    engineSound->Pause();
    AudioListener::SetPause(true);
    engine.StepFrames(5);
    AudioListener::SetPause(false);
    engineSound->UnPause();
    AudioListener::SetVolume(0.5f);
    engine.StepFrames(5);
    EXPECT_TRUE(engineSound->isPlaying());
    // 10 frames before the pause and 5 after it count, each advancing the clip by 1.25 frames:
    // 0.3125 seconds. The 5 paused frames add nothing.
    EXPECT_NEAR(engineSound->time(), 15 * 1.25 / 60.0, 1e-3);
    EXPECT_EQ(audio.voiceCount(), 1u) << "the click has ended";

    engineSound->object().SetActive(false);
    // No frame is stepped in between, so deactivating the object has to release its voice at once.
    EXPECT_EQ(audio.voiceCount(), 0u);
}

TEST(AudioSystem, ASecondEngineWhileTheDeviceIsTakenRunsSilent) {
    ScopedAudioDriver driver("dummy");
    Engine first;
    ASSERT_FALSE(first.System<AudioSystem>().silent());
    LogCapture capture;
    Engine second;
    EXPECT_TRUE(second.System<AudioSystem>().silent());
    EXPECT_TRUE(capture.Contains("running silent"));
}

TEST(AudioSystem, ReopensTheDeviceAfterTheEngineThatHeldItIsGone) {
    ScopedAudioDriver driver("dummy");
    {
        // The inner scope destroys this engine, and so gives up the device, before the second one
        // asks for it.
        Engine first;
        ASSERT_FALSE(first.System<AudioSystem>().silent());
    }
    Engine second;
    EXPECT_FALSE(second.System<AudioSystem>().silent());
}

}  // namespace
}  // namespace platform
