/*
 * Checks how analytics events are logged and how long they stay pending on the wrapper that sends
 * them. Events go through a static call to the shared instance, so the tests create a wrapper
 * first, except where its absence is the point, and then advance time to watch the pending count
 * fall.
 */
#include "services/firebase_analytics.h"

#include <gtest/gtest.h>

#include "platform/core/log.h"
#include "platform/scene/time.h"
#include "tests/support/engine_fixture.h"

namespace {

class AnalyticsTest : public platform::testing::EngineTest {
  protected:
    FirebaseAnalytics* MakeWrapper(const char* name = "Analytics") {
        auto* wrapper = Make(name)->AddBehaviour<FirebaseAnalytics>();
        // Gives the new wrapper a frame to start before a test sends events.
        Frames(1);
        return wrapper;
    }
    platform::LogCapture log;
};

TEST_F(AnalyticsTest, EventWithoutAWrapperIsDropped) {
    FirebaseAnalytics::Event("pj_level_started3", "pj_level_started3", "started");
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(AnalyticsTest, EventWritesOneLineAndLivesSixTenthsOfARealSecond) {
    FirebaseAnalytics* wrapper = MakeWrapper();
    platform::Time::setTimeScale(0.0f);  // a paused game does not hold events back
    FirebaseAnalytics::Event("pj_level_completed5", "pj_level_completed5", "completed");
    EXPECT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines().front().text,
              "Analytics event pj_level_completed5 pj_level_completed5=completed");
    EXPECT_EQ(wrapper->pendingEvents(), 1u);
    // The two waits bracket the 0.6 s lifetime: still pending at 0.55 s, gone by 0.65 s.
    Seconds(0.55);
    EXPECT_EQ(wrapper->pendingEvents(), 1u);
    Seconds(0.1);
    EXPECT_EQ(wrapper->pendingEvents(), 0u);
}

TEST_F(AnalyticsTest, EventSentJustBeforeASceneChangeStillCompletes) {
    engine.scenes().Register("Menu", 0, [](platform::Engine& e) { e.CreateObject("Menu object"); });
    FirebaseAnalytics* wrapper = MakeWrapper();
    FirebaseAnalytics::Event("menu_left", "menu_left", "ended");
    engine.LoadScene("Menu");
    Frames(2);
    // Fatal because the checks below use the old pointer, which is good only if the wrapper
    // outlived the scene change.
    ASSERT_EQ(FirebaseAnalytics::instance, wrapper);
    EXPECT_EQ(wrapper->pendingEvents(), 1u);
    Seconds(0.7);
    EXPECT_EQ(wrapper->pendingEvents(), 0u);
}

TEST_F(AnalyticsTest, ASecondWrapperLivesOnWithoutBeingUsed) {
    FirebaseAnalytics* first = MakeWrapper("First");
    FirebaseAnalytics* second = MakeWrapper("Second");
    EXPECT_EQ(FirebaseAnalytics::instance, first);
    EXPECT_TRUE(engine.IsPersistent(second->gameObject()));
    // The static call reaches the first wrapper, so the pending count rises there alone.
    FirebaseAnalytics::Event("a", "a", "started");
    EXPECT_EQ(first->pendingEvents(), 1u);
    EXPECT_EQ(second->pendingEvents(), 0u);
}

}  // namespace
