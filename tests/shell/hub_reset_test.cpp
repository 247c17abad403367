/*
 * Adding HubReset to a live object must restore time scale 1, running audio and full volume at
 * once, as no frame passes between adding it and the checks.
 */
#include "shell/hub_reset.h"

#include "platform/audio/audio_listener.h"
#include "platform/scene/time.h"
#include "tests/support/engine_fixture.h"

namespace {

using HubResetTest = platform::testing::EngineTest;

TEST_F(HubResetTest, TheHubUndoesAPausedOrSilencedGame) {
    platform::Time::setTimeScale(0.0f);
    platform::AudioListener::SetPause(true);
    platform::AudioListener::SetVolume(0.0f);
    Make("Hub")->AddBehaviour<HubReset>();
    EXPECT_FLOAT_EQ(platform::Time::timeScale(), 1.0f);
    EXPECT_FALSE(platform::AudioListener::IsPaused());
    EXPECT_FLOAT_EQ(platform::AudioListener::Volume(), 1.0f);
}

}  // namespace
