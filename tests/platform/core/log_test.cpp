/*
 * Checks the process-wide Log and the LogCapture objects that listen to it. A line can go to
 * stderr, to the list of recent lines and to live captures, and the tests switch these off or
 * empty them one at a time to show which still receive it. Since the state is shared, the fixture
 * resets it around each test and holds stderr captured meanwhile.
 */
#include "platform/core/log.h"

#include <gtest/gtest.h>

#include <string>

namespace platform {
namespace {

class LogTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Log::ResetForTesting();
        ::testing::internal::CaptureStderr();
    }
    // Ends a capture that must still be running, so a test that has read stderr itself starts a
    // new one before it finishes.
    void TearDown() override {
        ::testing::internal::GetCapturedStderr();
        Log::ResetForTesting();
    }
    static std::string StopCapturingStderr() { return ::testing::internal::GetCapturedStderr(); }
};

TEST_F(LogTest, WritesEachLevelToStderrWithItsName) {
    LogInfo("starting");
    LogWarning("low memory");
    LogError("file missing");
    EXPECT_EQ(StopCapturingStderr(),
              "[info] starting\n[warning] low memory\n[error] file missing\n");
    ::testing::internal::CaptureStderr();
}

TEST_F(LogTest, RecordsLinesWhileDisabledButPrintsNothing) {
    Log::SetEnabled(false);
    LogWarning("quiet");
    LogError("still quiet");
    EXPECT_EQ(StopCapturingStderr(), "");
    ::testing::internal::CaptureStderr();

    // Disabling stops the printing but not the recording, so both lines are still here in the
    // order they were logged.
    const auto recent = Log::TakeRecent();
    ASSERT_EQ(recent.size(), 2u);
    EXPECT_EQ(recent[0].level, LogLevel::Warning);
    EXPECT_EQ(recent[0].text, "quiet");
    EXPECT_EQ(recent[1].level, LogLevel::Error);
    EXPECT_EQ(recent[1].text, "still quiet");
}

TEST_F(LogTest, EchoOffKeepsStderrClean) {
    Log::SetEcho(false);
    LogInfo("hidden");
    EXPECT_EQ(StopCapturingStderr(), "");
    ::testing::internal::CaptureStderr();
    // Turning off the echo affects stderr alone; the line is still recorded.
    EXPECT_EQ(Log::TakeRecent().size(), 1u);
}

TEST_F(LogTest, TakeRecentReturnsOnlyLinesSinceThePreviousCall) {
    LogInfo("first");
    // Taking the lines also empties the list, which the next call shows.
    ASSERT_EQ(Log::TakeRecent().size(), 1u);
    EXPECT_TRUE(Log::TakeRecent().empty());
    LogInfo("second");
    const auto recent = Log::TakeRecent();
    ASSERT_EQ(recent.size(), 1u);
    EXPECT_EQ(recent[0].text, "second");
}

TEST_F(LogTest, RecentLinesKeepOnlyTheNewest) {
    Log::SetEcho(false);
    const std::size_t written = Log::kRecentCapacity + 25;
    for (std::size_t i = 0; i < written; ++i) {
        LogInfo(std::to_string(i));
    }
    const auto recent = Log::TakeRecent();
    ASSERT_EQ(recent.size(), Log::kRecentCapacity);
    EXPECT_EQ(recent.front().text, std::to_string(written - Log::kRecentCapacity));
    EXPECT_EQ(recent.back().text, std::to_string(written - 1));
}

TEST_F(LogTest, CaptureCollectsLinesAndSilencesStderrOnlyWhileAlive) {
    {
        LogCapture outer;
        LogWarning("outer only");
        {
            LogCapture inner;
            LogError("both see this");
            // Captures nest: the inner one starts empty and misses the earlier line, while the
            // outer one goes on collecting and ends with two.
            EXPECT_EQ(inner.lines().size(), 1u);
            EXPECT_TRUE(inner.Contains("both see"));
            EXPECT_FALSE(inner.Contains("outer only"));
        }
        EXPECT_EQ(outer.lines().size(), 2u);
        EXPECT_TRUE(outer.Contains("outer only"));
        EXPECT_EQ(outer.CountOf(LogLevel::Error), 1u);
        EXPECT_EQ(outer.CountOf(LogLevel::Info), 0u);
    }
    LogInfo("after");
    EXPECT_EQ(StopCapturingStderr(), "[info] after\n");
    ::testing::internal::CaptureStderr();
    // The two captured lines were kept off stderr but still recorded, and "after" makes three.
    EXPECT_EQ(Log::TakeRecent().size(), 3u);
}

}  // namespace
}  // namespace platform
