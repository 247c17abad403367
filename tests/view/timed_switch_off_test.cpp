/*
 * Checks behaviours that switch their object off after a delay, by stepping time to just before
 * and just after the expected moment. AutoDeactivate counts afresh from each activation, while
 * DisableDelay acts once.
 */
#include "view/timed_switch_off.h"

#include <gtest/gtest.h>

#include "tests/support/engine_fixture.h"

namespace {

class TimedSwitchOffTest : public platform::testing::EngineTest {
  protected:
    // Set up inactive, as a scene does, so the first activation sees the designer's timer.
    platform::SceneObject* MakeToast(float timer) {
        platform::SceneObject* toast = Make("Toast");
        toast->SetActive(false);
        toast->AddBehaviour<AutoDeactivate>()->timer = timer;
        toast->SetActive(true);
        return toast;
    }
};

TEST_F(TimedSwitchOffTest, AutoDeactivateRearmsOnEveryActivation) {
    platform::SceneObject* toast = MakeToast(1.0f);
    // The steps straddle the one-second timer, at 0.9 and 1.1 seconds.
    Seconds(0.9);
    EXPECT_TRUE(toast->activeSelf());
    Seconds(0.2);
    EXPECT_FALSE(toast->activeSelf());

    toast->SetActive(true);
    Seconds(0.9);
    EXPECT_TRUE(toast->activeSelf()) << "the timer starts again from the new activation";
    Seconds(0.2);
    EXPECT_FALSE(toast->activeSelf());
}

TEST_F(TimedSwitchOffTest, DisableDelayFiresOnlyOnce) {
    platform::SceneObject* banner = Make("Banner");
    banner->AddBehaviour<DisableDelay>();
    Seconds(4.9);
    EXPECT_TRUE(banner->activeSelf());
    Seconds(0.2);
    EXPECT_FALSE(banner->activeSelf());

    banner->SetActive(true);
    // Longer than the first delay, which ended between 4.9 and 5.1 seconds, so a second firing
    // would show.
    Seconds(6.0);
    EXPECT_TRUE(banner->activeSelf());
}

TEST_F(TimedSwitchOffTest, AutoDeactivateReactivatedEarlyIsNotCutShort) {
    platform::SceneObject* toast = MakeToast(1.0f);
    Seconds(0.5);
    toast->SetActive(false);
    toast->SetActive(true);
    // Now 1.2 seconds after the first activation but 0.7 after the second, so a leftover timer
    // would already have hidden it.
    Seconds(0.7);
    EXPECT_TRUE(toast->activeSelf());
    Seconds(0.4);
    EXPECT_FALSE(toast->activeSelf());
}

}  // namespace
