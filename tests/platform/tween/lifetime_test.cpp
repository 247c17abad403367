/*
 * Checks what happens to tweens when something they depend on goes away: the scene object, a
 * behaviour, the target of one part of a sequence, the target of a whole sequence, or the engine
 * itself. Most tests start a tween, run part of its time, destroy the target and run past the
 * planned end. The journal must then hold the start entries and no later event from the tween that
 * lost its target.
 */
#include "platform/scene/behaviour.h"
#include "platform/tween/tween_system.h"
#include "tests/platform/tween/tween_test_support.h"

namespace platform::testing {
namespace {

using TweenLifetimeTest = TweenTest;

// Has a value that tweens reach through raw getters and setters.
class Gauge : public Behaviour {
  public:
    float level = 0.0f;
    int writes = 0;
};

TEST_F(TweenLifetimeTest, TweenOfADestroyedObjectEndsQuietly) {
    SceneObject* box = Make("box");
    TweenHandle move = Tween::Move(box, {10, 0, 0}, 1.0f);
    recorder.Watch(move, "move");
    TweenHandle shake = Tween::ShakeRotation(box, 1.0f, {10, 10, 10});
    recorder.Watch(shake, "shake");
    Seconds(0.25);
    engine.Destroy(box);
    // Taken after the destruction, so that one more update in the next second would show up as a
    // difference.
    const int updatesBefore = recorder.updates;
    Seconds(1.0);
    EXPECT_EQ(journal, Journal({"move:start", "shake:start"}));
    EXPECT_EQ(recorder.updates, updatesBefore);
    EXPECT_FALSE(move.IsActive());
    move.Complete();  // on a gone tween: nothing
    move.Kill(true);
    EXPECT_EQ(journal.size(), 2u);
    // The tweens are gone from the system, not merely idle.
    EXPECT_EQ(Tween::System().liveCount(), 0u);
}

TEST_F(TweenLifetimeTest, ValueTweenBoundToABehaviourStopsWritingWhenItDies) {
    Gauge* gauge = Make("gauge")->AddBehaviour<Gauge>();
    // The lambdas hold a bare pointer, which tells the tween nothing about the gauge's life.
    // SetTarget with the life token is what ties the two together.
    TweenHandle fill = Tween::FillAmount([gauge] { return gauge->level; },
                                         [gauge](float v) {
                                             gauge->level = v;
                                             ++gauge->writes;
                                         },
                                         1.0f, 1.0f)
                           .SetTarget(gauge->lifeToken());
    recorder.Watch(fill, "fill");
    Seconds(0.5);
    EXPECT_GT(gauge->writes, 0);
    // The gauge goes with its object, so its fields must not be read after this; the checks below
    // use the journal and the handle.
    engine.Destroy(&gauge->object());
    Seconds(1.0);  // a write now would touch freed memory (and trip sanitizers)
    EXPECT_EQ(journal, Journal({"fill:start"}));
    EXPECT_FALSE(fill.IsActive());
}

TEST_F(TweenLifetimeTest, SequenceGoesOnWhenOnePartsTargetDies) {
    SceneObject* doomed = Make("doomed");
    SceneObject* survivor = Make("survivor");
    SequenceHandle sequence = Tween::Sequence();
    TweenHandle doomedMove = Tween::MoveX(doomed, 5, 1.0f);
    recorder.Watch(doomedMove, "doomed");
    // The dead part keeps its second on the timeline: the callback still comes after it and the
    // survivor's move still ends at 5.
    sequence.Append(doomedMove)
        .Join(Tween::MoveX(survivor, 5, 1.0f))
        .AppendCallback([this] { journal.push_back("callback"); })
        .OnComplete([this] { journal.push_back("done"); });
    Seconds(0.5);
    engine.Destroy(doomed);
    Seconds(1.0);
    EXPECT_EQ(survivor->position().x, 5.0f);
    EXPECT_EQ(journal, Journal({"doomed:start", "callback", "done"}));
}

TEST_F(TweenLifetimeTest, SequenceBoundToAnObjectEndsQuietlyWithIt) {
    SceneObject* box = Make("box");
    SequenceHandle sequence = Tween::Sequence();
    // Here the target belongs to the sequence, not to one part, so losing the box ends the whole
    // timeline and the callback due at 1 s never fires.
    sequence.Append(Tween::MoveX(box, 5, 1.0f))
        .AppendCallback([this] { journal.push_back("callback"); })
        .SetTarget(box);
    recorder.Watch(sequence, "sequence");
    Seconds(0.5);
    engine.Destroy(box);
    Seconds(1.0);
    EXPECT_EQ(journal, Journal({"sequence:start"}));
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(TweenLifetimeTest, ObjectDestroyedDuringAFrameTickIsNotAnimatedThatFrame) {
    SceneObject* box = Make("box");
    Tween::MoveX(box, 5, 1.0f);
    Seconds(0.5);
    const float x = box->position().x;
    engine.Destroy(box);  // as a frame tick would: freed at the end of the frame
    // Runs the tween phase by hand while the box is marked as destroyed but still in memory, which
    // is also what makes reading its position below valid.
    engine.System<TweenSystem>().Animate();
    EXPECT_EQ(box->position().x, x);
}

TEST_F(TweenLifetimeTest, HandlesOutliveTheirEngine) {
    TweenHandle survivor;
    {
        Engine other;
        // Made while the inner engine exists, the tween belongs to that engine and dies with it at
        // the end of the block.
        survivor = Tween::Delay(1.0f, [this] { journal.push_back("fired"); });
        other.StepFrames(2);
        EXPECT_TRUE(survivor.IsActive());
    }
    EXPECT_FALSE(survivor.IsActive());
    survivor.Complete();
    // SetEase on a dead handle still returns a handle, so a chain of calls holds up to its end.
    survivor.SetEase(Ease::InBack).Kill();
    EXPECT_TRUE(journal.empty());
}

}  // namespace
}  // namespace platform::testing
