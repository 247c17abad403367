/*
 * Checks how a sequence lays out its parts, callbacks and intervals, and how it plays them under
 * loops, eases, nesting and outside interference. Most tests build a timeline, advance it with
 * Step, and compare object state or the journal with values worked out by hand. Marks carry the
 * frame number, so order and exact timing are checked together. The binary frame length makes
 * those numbers exact; a step such as 1/60 s would bring in rounding at the boundaries.
 */
#include <string>

#include "platform/core/log.h"
#include "platform/tween/tween_system.h"
#include "tests/platform/tween/tween_test_support.h"

namespace platform::testing {
namespace {

// Frames of 1/64 s: every time below is a whole number of frames, with no rounding.
constexpr double kFrame = 1.0 / 64.0;

// Adds exact stepping to the tween fixture, and parts that do nothing but take up time and note
// when they start.
class SequenceTest : public TweenTest {
  protected:
    void Step(double seconds) { engine.StepSeconds(seconds, kFrame); }
    // Notes "<label>@<frame>" when called.
    TweenCallback Mark(const std::string& label) {
        // The label is copied because the callback runs long after Mark has returned. The frame
        // count is read when the callback fires, not when it is made.
        return [this, label] {
            journal.push_back(label + "@" + std::to_string(engine.clock().frameCount));
        };
    }
    TweenHandle Part(const std::string& label, float duration) {
        return Tween::Delay(duration).OnStart(Mark(label));
    }
};

// At 64 frames a second an entry's frame is its time times 64: d at 0.25 s gives 16, the callback
// at 2 s gives 128, e at 2.25 s gives 144. A part at time 0 starts on the first frame, hence a@1.
TEST_F(SequenceTest, AppendInsertJoinAndIntervalsPlaceTheParts) {
    SequenceHandle sequence = Tween::Sequence();
    sequence
        .Append(Part("a", 1.0f))                   // 0 .. 1
        .Append(Part("b", 0.5f))                   // 1 .. 1.5
        .Join(Part("c", 0.25f))                    // 1 .. 1.25
        .Insert(0.25f, Part("d", 0.125f))          // 0.25 .. 0.375
        .AppendInterval(0.5f)                      // 1.5 .. 2
        .AppendCallback(Mark("callback"))          // 2
        .Append(Part("e", 0.0f).SetDelay(0.25f));  // starts at 2.25 after its own delay
    sequence.OnComplete(Mark("done"));
    // The delay of e counts towards the length although e itself lasts 0 s: 2 + 0.25 = 2.25.
    EXPECT_EQ(sequence.Duration(), 2.25f);
    Step(3.0);
    EXPECT_EQ(journal,
              Journal({"a@1", "d@16", "b@64", "c@64", "callback@128", "e@144", "done@144"}));
}

TEST_F(SequenceTest, PrependIntervalDelaysEverythingAddedSoFar) {
    SequenceHandle sequence = Tween::Sequence();
    // The interval shifts the part and the callback alike: a moves from 0 to 0.5 s, frame 32, and
    // half from 0.5 to 1 s, frame 64.
    sequence.Append(Part("a", 1.0f)).InsertCallback(0.5f, Mark("half")).PrependInterval(0.5f);
    EXPECT_EQ(sequence.Duration(), 1.5f);
    Step(2.0);
    EXPECT_EQ(journal, Journal({"a@32", "half@64"}));
}

TEST_F(SequenceTest, CallbacksFireOnceInTimeOrderEvenWhenOneFrameCrossesThemAll) {
    SequenceHandle sequence = Tween::Sequence();
    sequence.InsertCallback(0.25f, [this] { journal.push_back("quarter"); })
        .InsertCallback(0.0f, [this] { journal.push_back("zero"); })
        .Insert(0.1f, Tween::Delay(0.05f).OnComplete([this] { journal.push_back("part"); }))
        .AppendCallback([this] { journal.push_back("end"); });
    // One frame of 0.3 s passes the times 0, 0.15 and 0.25. They were added out of order, so the
    // journal shows sorting by time; end shares 0.25 with quarter and follows it. The ten further
    // frames would reveal a callback that fired twice.
    engine.StepFrames(1, 0.3);
    engine.StepFrames(10, 0.3);
    EXPECT_EQ(journal, Journal({"zero", "part", "quarter", "end"}));
}

TEST_F(SequenceTest, EachPartCapturesItsStartWhenTheTimelineReachesIt) {
    SceneObject* box = Make("box");
    Tween::Sequence()
        .Append(Tween::MoveX(box, 5.0f, 1.0f).SetEase(Ease::Linear))
        .Append(Tween::MoveX(box, 8.0f, 1.0f).SetEase(Ease::Linear));
    // Half way through the second move, from 5 to 8, gives 6.5. Had that part captured its start
    // when it was created, at x = 0, this would be 4.
    Step(1.5);
    EXPECT_EQ(box->position().x, 6.5f);
    Step(1.0);
    EXPECT_EQ(box->position().x, 8.0f);
}

TEST_F(SequenceTest, RestartLoopsRewindThePartsAndReplayTheirCallbacks) {
    SceneObject* box = Make("box");
    SequenceHandle sequence = Tween::Sequence();
    sequence.Append(Tween::MoveX(box, 5.0f, 1.0f).SetEase(Ease::Linear))
        .Append(Tween::MoveX(box, 8.0f, 1.0f).SetEase(Ease::Linear))
        .Join(Tween::Scale(box, 2.0f, 1.0f).SetEase(Ease::Linear))
        .InsertCallback(1.5f, [this] { journal.push_back("mid"); })
        .SetLoops(2, LoopType::Restart)
        .OnStepComplete([this] { journal.push_back("loop"); });
    // The length includes the loops: 2 s for one pass, times 2.
    EXPECT_EQ(sequence.Duration(), 4.0f);
    // Half a second into the second pass. The first move shows 2.5 only if it kept its start of 0
    // and did not capture the 8 where the first pass ended.
    Step(2.5);
    EXPECT_EQ(box->position().x, 2.5f);             // the first part again, from the original start
    EXPECT_EQ(box->localScale(), glm::vec3(1.0f));  // a later part is back at its start
    // Now 1.5 s into the second pass: the second move is half way from 5 to 8 and the scale half
    // way from 1 to 2.
    Step(1.0);
    EXPECT_EQ(box->position().x, 6.5f);
    EXPECT_EQ(box->localScale(), glm::vec3(1.5f));
    Step(1.0);
    EXPECT_EQ(box->position().x, 8.0f);
    EXPECT_EQ(journal, Journal({"mid", "loop", "mid", "loop"}));
}

TEST_F(SequenceTest, YoyoLoopsPlayBackToTheExactStartFiringCallbacksBothWays) {
    SceneObject* box = Make("box");
    // 0.3 has no exact binary form, so the exact comparison at the end demands that the captured
    // start itself is restored, with no rounding left over.
    box->setPosition({0.3f, 0.0f, 0.0f});
    SequenceHandle sequence = Tween::Sequence();
    sequence.Append(Tween::MoveX(box, 5.0f, 1.0f).SetEase(Ease::InOutCubic))
        .Append(Tween::MoveX(box, 8.0f, 1.0f).SetEase(Ease::Linear))
        .Join(Tween::Scale(box, 3.0f, 1.0f))
        .InsertCallback(0.5f, [this] { journal.push_back("half"); })
        .SetLoops(2, LoopType::Yoyo);
    Step(1.5);
    EXPECT_EQ(box->position().x, 6.5f);
    // At 2.5 s in total the timeline is back at 4 - 2.5 = 1.5 s, so x is 6.5 as it was on the way
    // out.
    Step(1.0);  // half way back through the second and third parts
    EXPECT_EQ(box->position().x, 6.5f);
    EXPECT_GT(box->localScale().x, 1.0f);
    // Two frames of a third of a second: the second crosses back from the later parts into
    // the first, and rewinding those must not overwrite what the first shows.
    engine.StepFrames(2, 1.0 / 3.0);
    // The two frames bring the total to 3 1/6 s, which is 5/6 s on the timeline going back. The
    // first move covers 4.7, from 0.3 to 5.
    EXPECT_NEAR(box->position().x, 0.3f + 4.7f * EvaluateEase(Ease::InOutCubic, 5.0f / 6.0f),
                1e-4f);
    EXPECT_EQ(box->localScale(), glm::vec3(1.0f));
    Step(1.0);
    EXPECT_EQ(box->position().x, 0.3f);
    EXPECT_EQ(journal, Journal({"half", "half"}));
}

TEST_F(SequenceTest, EaseOnTheWholeSequenceRemapsItsTimeline) {
    Tween::Sequence().Append(TweenValue(1.0f, 1.0f)).SetEase(Ease::InQuad);
    // Half the time eased by InQuad is 0.5 * 0.5 = 0.25, so the part has played only a quarter of
    // its second.
    Step(0.5);
    EXPECT_EQ(value, 0.25f);
}

TEST_F(SequenceTest, PartsBeyondTheReachOfTheSequenceEaseNeverStart) {
    // Out to the middle of the timeline and back again.
    auto outAndBack = [](float t) { return t < 0.5f ? t : 1.0f - t; };
    // The late part begins at 0.625 and the ease never goes beyond 0.5. At the end the ease
    // answers 0, so finishing the sequence must not run the timeline through to its last part
    // either.
    Tween::Sequence()
        .Append(Part("early", 0.625f))
        .Append(Part("late", 0.375f))
        .SetEase(outAndBack);
    Step(1.5);
    EXPECT_EQ(journal, Journal({"early@1"}));
}

TEST_F(SequenceTest, NestedSequencePlaysAsOnePart) {
    SceneObject* box = Make("box");
    SequenceHandle inner = Tween::Sequence();
    inner.Append(Tween::MoveX(box, 1.0f, 0.5f).SetEase(Ease::Linear))
        .Append(Tween::MoveY(box, 1.0f, 0.5f).SetEase(Ease::Linear))
        .SetLoops(2, LoopType::Yoyo);
    SequenceHandle outer = Tween::Sequence();
    outer.AppendInterval(0.5f).Append(inner).AppendCallback(Mark("after"));
    // The inner sequence counts with its loops: 0.5 + 2 * 1 = 2.5, which puts the callback on
    // frame 160.
    EXPECT_EQ(outer.Duration(), 2.5f);
    // 1.75 s is 1.25 s into the inner sequence, or 0.75 s on its timeline going back: x is still
    // at 1 and y has come half way down.
    Step(1.75);  // a quarter of the way back
    ExpectVecNear(box->position(), {1.0f, 0.5f, 0.0f});
    Step(1.0);
    EXPECT_EQ(box->position(), glm::vec3(0.0f));
    EXPECT_EQ(journal, Journal({"after@160"}));
}

TEST_F(SequenceTest, SequenceOwnsItsParts) {
    LogCapture log;
    SceneObject* box = Make("box");
    TweenHandle part = Tween::MoveX(box, 4.0f, 1.0f).SetEase(Ease::Linear);
    SequenceHandle sequence = Tween::Sequence();
    sequence.Append(part);
    // Each of the two refused calls logs one warning, which the count below relies on.
    part.Kill();  // driven by the sequence: does nothing
    part.Complete();
    Step(0.5);
    EXPECT_EQ(box->position().x, 2.0f);
    EXPECT_TRUE(part.IsActive());
    EXPECT_EQ(log.CountOf(LogLevel::Warning), 2u);

    // Independent of the sequence and already running by the time it is offered to another one.
    TweenHandle running = Tween::ScaleX(box, 2.0f, 1.0f);
    Step(0.25);
    SequenceHandle late = Tween::Sequence();
    late.Append(running);  // already started: refused, and it keeps running on its own
    EXPECT_EQ(late.Duration(), 0.0f);
    EXPECT_EQ(log.CountOf(LogLevel::Error), 1u);

    // Killing the sequence takes its part along and leaves the box where it stands, neither
    // rewound nor moved on to 4.
    sequence.Kill();
    const float stoppedAt = box->position().x;
    Step(0.25);
    EXPECT_FALSE(part.IsActive());
    EXPECT_EQ(box->position().x, stoppedAt);
    EXPECT_TRUE(running.IsActive());
}

TEST_F(SequenceTest, EmptySequenceCompletesOnItsFirstFrame) {
    SequenceHandle sequence = Tween::Sequence();
    sequence.OnComplete(Mark("done"));
    Step(kFrame);
    EXPECT_EQ(journal, Journal({"done@1"}));
    // The sequence is also removed on that same frame, not one later.
    EXPECT_EQ(Tween::System().liveCount(), 0u);
}

}  // namespace
}  // namespace platform::testing
