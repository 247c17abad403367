/*
 * Checks how coroutine routines and named delayed calls owned by a behaviour wait, resume and
 * stop. The host's routines write to the fixture's journal after each wait, so an entry shows that
 * a wait ended and a missing one that it is pending or was stopped. Tests start routines through
 * the host, advance frames or seconds, and look at the order or the count of entries. Some also
 * change the time scale, which slows or freezes scaled waits.
 */
#include <string>

#include "platform/scene/behaviour.h"
#include "platform/scene/time.h"
#include "tests/support/engine_fixture.h"

namespace platform::testing {
namespace {

class Host : public Behaviour {
  public:
    explicit Host(Journal& j) : journal(j) {}
    Journal& journal;

    // The label is taken by value so that the coroutine frame owns it. A reference would dangle
    // after the first wait, since callers pass a temporary string.
    Routine Scaled(float seconds, std::string label) {
        co_await WaitSeconds(seconds);
        journal.push_back(label);
    }
    Routine Real(float seconds, std::string label) {
        co_await WaitRealSeconds(seconds);
        journal.push_back(label);
    }
    Routine Steps() {
        journal.push_back("begin");
        co_await NextFrame();
        journal.push_back("next");
        co_await Scaled(0.1f, "inner");  // nested routine runs to its end first
        journal.push_back("after-inner");
    }
    Routine StopsItself() {
        journal.push_back("before");
        // The routine is still executing when it stops itself: control returns here and runs on to
        // the wait below, from which it is not resumed.
        StopAllRoutines();
        co_await NextFrame();
        journal.push_back("never");
    }
    Routine EndOfFrameMark() {
        co_await EndOfFrame();
        journal.push_back("end-of-frame");
    }

  protected:
    void OnLateUpdate() override { journal.push_back("late"); }
};

using RoutineTest = EngineTest;

TEST_F(RoutineTest, TimeScaleZeroFreezesScaledWaitsButNotRealOnes) {
    Journal& j = journal;
    Host* h = Make("h")->AddBehaviour<Host>(j);
    Frames(1);
    Time::setTimeScale(0.0f);
    h->StartRoutine(h->Scaled(0.5f, "scaled"));
    h->StartRoutine(h->Real(0.5f, "real"));
    // Four times the 0.5 s that both routines wait for. Frames still run at scale zero, so the
    // real wait ends while the scaled one has made no progress.
    Seconds(2.0);
    EXPECT_EQ(std::count(j.begin(), j.end(), "real"), 1);
    EXPECT_EQ(std::count(j.begin(), j.end(), "scaled"), 0);
    Time::setTimeScale(1.0f);
    Seconds(0.6);
    EXPECT_EQ(std::count(j.begin(), j.end(), "scaled"), 1);
}

TEST_F(RoutineTest, ScaledWaitEndsOnTheFirstFrameAtOrPastItsTime) {
    Journal& j = journal;
    Host* h = Make("h")->AddBehaviour<Host>(j);
    h->StartRoutine(h->Scaled(0.25f, "done"));
    // Neither check depends on frame 15, which lands on 0.25 s itself, where rounding could decide
    // either way.
    Frames(14);  // 0.2333 s
    EXPECT_TRUE(std::find(j.begin(), j.end(), "done") == j.end());
    Frames(2);  // 0.2667 s
    EXPECT_FALSE(std::find(j.begin(), j.end(), "done") == j.end());
}

TEST_F(RoutineTest, RunsToFirstWaitAtOnceThenStepsAcrossFramesAndNesting) {
    Journal& j = journal;
    Host* h = Make("h")->AddBehaviour<Host>(j);
    Frames(1);
    j.clear();
    h->StartRoutine(h->Steps());
    // The routine runs up to its first wait inside StartRoutine, without a frame.
    EXPECT_EQ(j, (Journal{"begin"}));
    j.clear();
    Frames(1);
    // A routine waiting for the next frame resumes before that frame's late update.
    EXPECT_EQ(j, (Journal{"next", "late"}));
    Seconds(0.2);
    EXPECT_EQ(std::count(j.begin(), j.end(), "inner"), 1);
    EXPECT_EQ(std::count(j.begin(), j.end(), "after-inner"), 1);
    // Both the nested routine and the one awaiting it have finished and left the scheduler.
    EXPECT_EQ(engine.routines().runningCount(), 0u);
}

TEST_F(RoutineTest, DeactivationAndDestructionStopRoutines) {
    Journal& j = journal;
    Host* h = Make("h")->AddBehaviour<Host>(j);
    h->StartRoutine(h->Scaled(0.1f, "a"));
    h->object().SetActive(false);
    EXPECT_EQ(engine.routines().runningCount(), 0u);
    EXPECT_FALSE(h->StartRoutine(h->Scaled(0.1f, "b")).valid());  // inactive objects run none
    // Being active again does not revive the routine that deactivation stopped; its entry is still
    // missing after the 0.5 s below.
    h->object().SetActive(true);
    h->StartRoutine(h->Scaled(0.1f, "c"));
    engine.Destroy(&h->object());
    Seconds(0.5);
    // No frame ran before the destroy request, and an object waiting to be destroyed gets no
    // ticks, so not even one late update appears.
    EXPECT_EQ(std::count(j.begin(), j.end(), "late"), 0);
    EXPECT_TRUE(std::find(j.begin(), j.end(), "a") == j.end());
    EXPECT_TRUE(std::find(j.begin(), j.end(), "c") == j.end());
}

TEST_F(RoutineTest, StopOneLeavesOthersAndStoppingItselfIsSafe) {
    Journal& j = journal;
    Host* h = Make("h")->AddBehaviour<Host>(j);
    RoutineHandle first = h->StartRoutine(h->Scaled(0.1f, "first"));
    h->StartRoutine(h->Scaled(0.1f, "second"));
    h->StopRoutine(first);
    h->StopRoutine(first);  // twice is harmless
    Seconds(0.2);
    EXPECT_TRUE(std::find(j.begin(), j.end(), "first") == j.end());
    EXPECT_FALSE(std::find(j.begin(), j.end(), "second") == j.end());

    // Writes "before" at once, then stops while running.
    h->StartRoutine(h->StopsItself());
    Seconds(0.1);
    EXPECT_FALSE(std::find(j.begin(), j.end(), "before") == j.end());
    EXPECT_TRUE(std::find(j.begin(), j.end(), "never") == j.end());
}

TEST_F(RoutineTest, EndOfFrameResumesAfterTheFramesTicks) {
    Journal& j = journal;
    Host* h = Make("h")->AddBehaviour<Host>(j);
    Frames(1);
    j.clear();
    h->StartRoutine(h->EndOfFrameMark());
    Frames(1);
    EXPECT_EQ(j, (Journal{"late", "end-of-frame"}));
}

TEST_F(RoutineTest, WaitUntilChecksEachFrame) {
    Journal& j = journal;
    Host* h = Make("h")->AddBehaviour<Host>(j);
    bool open = false;
    // A lambda coroutine reads its captures from the closure object, not from the coroutine frame.
    // The closure therefore needs a name that lives until the routine ends; calling a temporary
    // lambda would leave the captures dangling.
    auto gate = [&]() -> Routine {
        co_await WaitUntil([&] { return open; });
        j.push_back("open");
    };
    h->StartRoutine(gate());
    Frames(3);
    EXPECT_TRUE(std::find(j.begin(), j.end(), "open") == j.end());
    open = true;
    Frames(1);
    EXPECT_FALSE(std::find(j.begin(), j.end(), "open") == j.end());
}

TEST_F(RoutineTest, DelayedCallsByNameCancelAndRepeat) {
    Journal& j = journal;
    Host* h = Make("h")->AddBehaviour<Host>(j);
    int once = 0, cancelled = 0, repeated = 0;
    h->Invoke("Once", 0.1f, [&] { ++once; });
    h->Invoke("Cancelled", 0.1f, [&] { ++cancelled; });
    // With no initial delay the first call comes at 0 s and the fifth would be due at 1.0 s,
    // beyond the 0.9 s run below.
    h->InvokeRepeating("Tick", 0.0f, 0.25f, [&] { ++repeated; });
    EXPECT_TRUE(h->IsInvoking("Cancelled"));
    h->CancelInvoke("Cancelled");
    EXPECT_FALSE(h->IsInvoking("Cancelled"));
    Seconds(0.9);
    EXPECT_EQ(once, 1);
    EXPECT_EQ(cancelled, 0);
    EXPECT_EQ(repeated, 4);  // at 0, 0.25, 0.5, 0.75
    // Without a name it cancels every pending call of this behaviour, here the repeating one.
    h->CancelInvoke();
    Seconds(1.0);
    EXPECT_EQ(repeated, 4);
    Time::setTimeScale(0.0f);
    // Delays count scaled time, so at scale zero this call never comes due and the counter keeps
    // its 1 from the earlier call.
    h->Invoke("Frozen", 0.1f, [&] { ++once; });
    Seconds(1.0);
    EXPECT_EQ(once, 1);
}

}  // namespace
}  // namespace platform::testing
