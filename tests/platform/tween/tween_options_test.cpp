/*
 * Exercises the options and controls of tweens by stepping frames of about a sixtieth of a second
 * and comparing values at chosen moments. A typical test creates a tween on the fixture's float or
 * on a scene object, hands it to the recorder before stepping, and then reads the shared journal
 * for the order of callbacks. Values in mid-flight are compared with a tolerance, while end values
 * are usually compared exactly, because a finished tween must land on its end and not near it.
 * Tests that loop over cases reset the shared value and, where they use it, the journal.
 */
#include <limits>
#include <string>
#include <vector>

#include "platform/scene/behaviour.h"
#include "platform/scene/time.h"
#include "platform/tween/tween_system.h"
#include "tests/platform/tween/tween_test_support.h"

namespace platform::testing {
namespace {

using TweenOptionsTest = TweenTest;

TEST_F(TweenOptionsTest, ReachesTheExactEndAtItsDurationWithCallbacksInOrder) {
    SceneObject* box = Make("box");
    TweenHandle move = Tween::Move(box, {10.0f, 0.0f, 0.0f}, 0.5f).SetEase(Ease::Linear);
    recorder.Watch(move, "move");
    // 15 frames are 0.25 s, half of the 0.5 s duration, so the linear move stands at 5 of 10.
    Frames(15);
    EXPECT_NEAR(box->position().x, 5.0f, 1e-4f);
    EXPECT_EQ(journal, Journal({"move:start"}));
    Frames(14);
    EXPECT_TRUE(move.IsActive());
    Frames(1);
    EXPECT_EQ(box->position(), glm::vec3(10.0f, 0.0f, 0.0f));
    EXPECT_FALSE(move.IsActive());
    EXPECT_EQ(journal, Journal({"move:start", "move:step", "move:complete", "move:kill"}));
    // Updates fire once per frame, the finishing frame included, so 30 frames give 30. The five
    // frames that follow must add none.
    EXPECT_EQ(recorder.updates, 30);
    Frames(5);
    EXPECT_EQ(recorder.updates, 30);
    EXPECT_EQ(Tween::System().liveCount(), 0u);
}

TEST_F(TweenOptionsTest, StartValueIsCapturedWhenTheDelayEnds) {
    SceneObject* box = Make("box");
    TweenHandle move = Tween::MoveX(box, 10.0f, 1.0f).SetEase(Ease::Linear).SetDelay(0.5f);
    recorder.Watch(move, "move");
    Seconds(0.25);
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(box->position().x, 0.0f);
    box->setPosition({4.0f, 1.0f, 0.0f});  // moved by something else during the delay
    // One second has now passed: 0.5 s of delay and 0.5 s of movement. Starting from the 4 set
    // during the delay, half way to 10 is 7; a start captured at creation would give 5. MoveX
    // leaves y at the 1 set from outside.
    Seconds(0.75);
    EXPECT_EQ(journal, Journal({"move:start"}));
    EXPECT_NEAR(box->position().x, 7.0f, 1e-3f);
    EXPECT_EQ(box->position().y, 1.0f);
}

TEST_F(TweenOptionsTest, RelativeEndIsAnOffsetFromTheStartAfterTheDelay) {
    SceneObject* box = Make("box");
    box->setPosition({1.0f, 2.0f, 3.0f});
    Tween::Move(box, {10.0f, 0.0f, -1.0f}, 1.0f).SetRelative().SetDelay(0.2f);
    Seconds(0.1);
    box->setPosition({2.0f, 2.0f, 3.0f});
    // The offset is added to the position found when the delay ends, so x is 2 + 10 = 12.
    // Resolving it at creation would give 1 + 10 = 11.
    Seconds(1.5);
    EXPECT_EQ(box->position(), glm::vec3(12.0f, 2.0f, 2.0f));
}

TEST_F(TweenOptionsTest, FromShowsTheGivenValueAtOnceAndEndsAtTheCurrentOne) {
    struct Case {
        bool relative;
        float shownAtOnce;
    };
    for (const Case c : {Case{false, 2.0f}, Case{true, 7.0f}}) {
        SCOPED_TRACE(c.relative);
        value = 5.0f;
        // From swaps the ends: the given number becomes the start and the present value 5 the end.
        // With relative set the start is 5 + 2 = 7. The value changes inside this call, before a
        // frame is stepped, so the midpoints are 3.5 and 6.
        TweenValue(2.0f, 1.0f).From(c.relative);
        EXPECT_EQ(value, c.shownAtOnce);
        Seconds(0.5);
        EXPECT_NEAR(value, (c.shownAtOnce + 5.0f) / 2.0f, 1e-3f);
        Seconds(0.6);
        EXPECT_EQ(value, 5.0f);
    }
}

TEST_F(TweenOptionsTest, LoopTypesHalfWayThroughTheSecondLoopAndAtTheEnd) {
    struct Case {
        LoopType type;
        int loops;
        float atOneAndAHalf;
        float atEnd;
    };
    const Case cases[] = {
        {LoopType::Restart, 3, 0.5f, 1.0f},
        {LoopType::Yoyo, 2, 0.5f, 0.0f},  // back exactly at the start
        {LoopType::Yoyo, 3, 0.5f, 1.0f},
        {LoopType::Incremental, 3, 1.5f, 3.0f},
    };
    for (const Case& c : cases) {
        // Packs type and loop count into one number; the counts stay below ten, so each case has
        // its own trace.
        SCOPED_TRACE(static_cast<int>(c.type) * 10 + c.loops);
        journal.clear();
        value = 0.0f;
        TweenHandle loop = TweenValue(1.0f, 1.0f).SetLoops(c.loops, c.type);
        recorder.Watch(loop, "t");
        // A quarter into the second loop the three types differ: Restart is at 0.25, Yoyo is
        // coming back at 1 - 0.25 = 0.75, and Incremental is at 1 + 0.25. The later sample at 1.5
        // s can't separate Restart from Yoyo, as both are at 0.5.
        Seconds(1.25);
        EXPECT_NEAR(value,
                    c.type == LoopType::Restart ? 0.25f
                    : c.type == LoopType::Yoyo  ? 0.75f
                                                : 1.25f,
                    1e-3f);
        Seconds(0.25);
        EXPECT_NEAR(value, c.atOneAndAHalf, 1e-3f);
        // Runs the rest of the loops plus 0.1 s of slack: with three loops 1.6 s, which makes 3.1
        // s in all.
        Seconds(c.loops - 1.5 + 0.1);
        EXPECT_EQ(value, c.atEnd);
        // The last loop also counts as a step, so steps equal loops, while start and complete fire
        // once for the whole tween.
        EXPECT_EQ(CountOf(journal, "t:step"), c.loops);
        EXPECT_EQ(CountOf(journal, "t:complete"), 1);
        EXPECT_EQ(CountOf(journal, "t:start"), 1);
    }
}

TEST_F(TweenOptionsTest, EndlessLoopsRunUntilCompletedAtTheEndOfTheCurrentLoop) {
    TweenHandle loop = TweenValue(1.0f, 1.0f).SetLoops(-1, LoopType::Yoyo);
    recorder.Watch(loop, "t");
    Seconds(10.25);  // the forward leg of the eleventh loop
    EXPECT_TRUE(loop.IsPlaying());
    EXPECT_EQ(CountOf(journal, "t:step"), 10);
    EXPECT_EQ(loop.Duration(), std::numeric_limits<float>::infinity());
    // An endless tween has no final value, so Complete finishes the loop in progress. That is a
    // forward leg, hence the value 1 and an eleventh step; on a backward leg a yoyo ends at its
    // start.
    loop.Complete();
    EXPECT_EQ(value, 1.0f);
    EXPECT_FALSE(loop.IsActive());
    EXPECT_EQ(CountOf(journal, "t:step"), 11);
    EXPECT_EQ(CountOf(journal, "t:complete"), 1);
}

TEST_F(TweenOptionsTest, TimeScaleZeroFreezesScaledTweensButNotUnscaledOnes) {
    float unscaled = 0.0f;
    TweenHandle scaled = TweenValue(1.0f, 1.0f);
    recorder.Watch(scaled, "scaled");
    Tween::To<float>([&] { return unscaled; }, [&](float v) { unscaled = v; }, 1.0f, 1.0f)
        .SetEase(Ease::Linear)
        .SetUpdate(true);
    Time::setTimeScale(0.0f);
    // The scaled tween gets no time and so doesn't even start, while SetUpdate(true) lets the
    // other advance half a second. After the scale is restored, both gain 0.5 s, which ends the
    // unscaled one and brings the scaled one to its middle.
    Seconds(0.5);
    EXPECT_EQ(value, 0.0f);
    EXPECT_TRUE(journal.empty());  // not even started
    EXPECT_NEAR(unscaled, 0.5f, 1e-3f);
    Time::setTimeScale(1.0f);
    Seconds(0.5);
    EXPECT_NEAR(value, 0.5f, 1e-3f);
    EXPECT_EQ(unscaled, 1.0f);
}

TEST_F(TweenOptionsTest, KillAndCompleteLeaveTheValueAndFireTheirCallbacksOnce) {
    struct Case {
        const char* name;
        // A plain function pointer is enough because the lambdas in the table capture nothing.
        void (*stop)(TweenHandle&);
        float value;
        Journal callbacks;
    };
    // A bare Kill keeps the value at 0.5 and skips step and complete. Kill(true) behaves like
    // Complete: it jumps to the end and fires both before the kill callback.
    const Case cases[] = {
        {"kill", [](TweenHandle& t) { t.Kill(); }, 0.5f, {"t:start", "t:kill"}},
        {"kill-complete",
         [](TweenHandle& t) { t.Kill(true); },
         1.0f,
         {"t:start", "t:step", "t:complete", "t:kill"}},
        {"complete",
         [](TweenHandle& t) { t.Complete(); },
         1.0f,
         {"t:start", "t:step", "t:complete", "t:kill"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        journal.clear();
        value = 0.0f;
        TweenHandle tween = TweenValue(1.0f, 1.0f);
        recorder.Watch(tween, "t");
        Seconds(0.5);
        c.stop(tween);
        EXPECT_NEAR(value, c.value, 1e-3f);
        EXPECT_FALSE(tween.IsActive());
        c.stop(tween);  // a second stop changes nothing
        Seconds(1.0);
        EXPECT_NEAR(value, c.value, 1e-3f);
        EXPECT_EQ(journal, c.callbacks);
    }
}

TEST_F(TweenOptionsTest, PausedTweenHoldsItsValueUntilPlayed) {
    TweenHandle tween = TweenValue(1.0f, 1.0f);
    Seconds(0.25);
    tween.Pause();
    // Paused time is not made up later: 0.25 s before the pause and 0.5 s after it give 0.75. A
    // paused tween still counts as active, just not as playing.
    Seconds(1.0);
    EXPECT_NEAR(value, 0.25f, 1e-3f);
    EXPECT_TRUE(tween.IsActive());
    EXPECT_FALSE(tween.IsPlaying());
    tween.Play();
    Seconds(0.5);
    EXPECT_NEAR(value, 0.75f, 1e-3f);
    Seconds(0.3);
    EXPECT_EQ(value, 1.0f);
}

TEST_F(TweenOptionsTest, KillByIdTargetAndAll) {
    SceneObject* a = Make("a");
    SceneObject* b = Make("b");
    std::vector<TweenHandle> byName = {TweenValue(1.0f, 1.0f).SetId("ui"),
                                       Tween::Move(a, {1, 0, 0}, 1.0f).SetId("ui")};
    TweenHandle byNumber = TweenValue(1.0f, 1.0f).SetId(7);
    TweenHandle onA = Tween::Scale(a, 2.0f, 1.0f);
    TweenHandle onB = Tween::Scale(b, 2.0f, 1.0f);
    TweenHandle boundToA = TweenValue(1.0f, 1.0f).SetTarget(a);
    Frames(1);

    EXPECT_EQ(Tween::KillById("ui"), 2);
    EXPECT_FALSE(byName[0].IsActive());
    EXPECT_FALSE(byName[1].IsActive());
    EXPECT_EQ(Tween::KillById("other"), 0);
    EXPECT_EQ(Tween::KillById(7), 1);
    EXPECT_FALSE(byNumber.IsActive());

    EXPECT_TRUE(Tween::IsTweening(a));
    // Counts the scale and the value tween tied to a by SetTarget. The move on a is already gone,
    // killed through its id.
    EXPECT_EQ(Tween::Kill(a), 2);
    EXPECT_FALSE(onA.IsActive());
    EXPECT_FALSE(boundToA.IsActive());
    EXPECT_FALSE(Tween::IsTweening(a));
    EXPECT_TRUE(onB.IsActive());

    // Only the scale on b is left. Passing true completes it, so b reaches 2 although a single
    // frame has run.
    EXPECT_EQ(Tween::KillAll(true), 1);
    EXPECT_EQ(b->localScale(), glm::vec3(2.0f));
    EXPECT_EQ(Tween::System().liveCount(), 0u);
}

TEST_F(TweenOptionsTest, CallbacksMayStartAndKillTweens) {
    float other = 0.0f;
    TweenHandle victim = Tween::Delay(5.0f).OnKill([&] { journal.push_back("victim:kill"); });
    TweenHandle started;
    TweenValue(1.0f, 0.5f).OnComplete([&] {
        // The victim is killed here and KillAll follows, yet its kill callback must fire once in
        // total.
        victim.Kill();
        started = Tween::To<float>([&] { return other; }, [&](float v) { other = v; }, 1.0f, 1.0f)
                      .SetEase(Ease::Linear);
        Tween::KillAll();  // kills the new one too, not yet running
        started = Tween::To<float>([&] { return other; }, [&](float v) { other = v; }, 1.0f, 1.0f)
                      .SetEase(Ease::Linear);
    });
    TweenHandle selfKilling = Tween::Delay(1.0f);
    // The callback refers to the handle variable itself, so that variable has to outlive the
    // tween's updates.
    selfKilling.OnUpdate([&] { selfKilling.Kill(); });

    Seconds(0.5);
    EXPECT_EQ(CountOf(journal, "victim:kill"), 1);
    EXPECT_FALSE(selfKilling.IsActive());
    EXPECT_TRUE(started.IsActive());
    EXPECT_EQ(other, 0.0f);  // joins at the next frame
    Seconds(0.5);
    EXPECT_NEAR(other, 0.5f, 1e-3f);
    EXPECT_EQ(CountOf(journal, "victim:kill"), 1);
}

TEST_F(TweenOptionsTest, KillInALoopCallbackStopsAtThatLoopsEnd) {
    // The kill comes on the frame that ends loop one, so the value stays at 1 and the second loop
    // never writes it. OnComplete belongs to the end of the last loop and is not reached.
    TweenHandle tween = TweenValue(1.0f, 1.0f).SetLoops(3);
    tween.OnStepComplete([&] { tween.Kill(); }).OnComplete([this] { journal.push_back("done"); });
    Seconds(1.05);
    EXPECT_EQ(value, 1.0f);
    Seconds(3.0);
    EXPECT_EQ(value, 1.0f);
    EXPECT_TRUE(journal.empty());
}

TEST_F(TweenOptionsTest, DelayFiresOnceAtItsTime) {
    int fired = 0;
    Tween::Delay(0.5f, [&] { ++fired; });
    // 0.5 s is 30 frames: 29 are too few and the next one fires the callback.
    Frames(29);
    EXPECT_EQ(fired, 0);
    Frames(1);
    EXPECT_EQ(fired, 1);
    Seconds(1.0);
    EXPECT_EQ(fired, 1);
}

class Mover : public Behaviour {
  public:
    explicit Mover(Journal& j) : journal(j) {}
    // Held by reference, so the journal must outlive this behaviour and its routine.
    Journal& journal;

    Routine Slide() {
        // Suspends the routine until the tween has ended; the line after it therefore sees the
        // final position.
        co_await Tween::MoveX(gameObject(), 3.0f, 0.5f).WaitForEnd();
        journal.push_back("slid at " + std::to_string(object().position().x));
    }
};

TEST_F(TweenOptionsTest, RoutineWaitsForATweenToEnd) {
    Mover* mover = Make("mover")->AddBehaviour<Mover>(journal);
    Frames(1);
    mover->StartRoutine(mover->Slide());
    // 0.45 s is short of the 0.5 s move; another 0.1 s passes its end. The text compared
    // afterwards has the six decimals std::to_string writes.
    Seconds(0.45);
    EXPECT_TRUE(journal.empty());
    Seconds(0.1);
    EXPECT_EQ(journal, Journal({"slid at 3.000000"}));
}

TEST_F(TweenOptionsTest, ZeroDurationTweenEndsOnItsFirstFrame) {
    TweenHandle instant = TweenValue(3.0f, 0.0f);
    recorder.Watch(instant, "t");
    // With no duration to divide by, one frame must still set the end value and fire the full
    // callback sequence, including the step of its single loop.
    Frames(1);
    EXPECT_EQ(value, 3.0f);
    EXPECT_EQ(journal, Journal({"t:start", "t:step", "t:complete", "t:kill"}));
}

TEST_F(TweenOptionsTest, CustomEaseCurveIsUsedAsItComes) {
    // A bump that returns to the start: the end is the curve's, not snapped to the end value.
    TweenValue(10.0f, 1.0f).SetEase([](float t) { return 4.0f * t * (1.0f - t); });
    // At t = 0.5 the curve gives 4 * 0.5 * 0.5 = 1, so the value is 10. At t = 1 it gives 0, which
    // leaves the value at its start.
    Seconds(0.5);
    EXPECT_NEAR(value, 10.0f, 1e-2f);
    Seconds(0.6);
    EXPECT_NEAR(value, 0.0f, 1e-5f);
}

}  // namespace
}  // namespace platform::testing
