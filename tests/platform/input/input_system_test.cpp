/*
 * Checks how queued pointer, key and quit events turn into per-frame input state. Events wait in a
 * queue until Poll, which the engine runs as part of a frame and some tests call directly. Poll
 * may leave events for later frames, so that a press and its release are not lost within one.
 * Results are read from the InputSystem itself or through the static Input facade, as a behaviour
 * would read them.
 */
#include "platform/input/input_system.h"

#include <gtest/gtest.h>

#include "platform/input/input.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/engine.h"

namespace platform {
namespace {

// Records what a behaviour saw through the Input facade on each frame tick.
struct PointerSample {
    bool down;
    bool held;
    bool up;
    glm::vec2 position;
};

// Samples inside OnUpdate, so it checks what game code sees during a frame rather than what is
// left after it.
class PointerRecorder : public Behaviour {
  public:
    std::vector<PointerSample> samples;

  protected:
    void OnUpdate() override {
        samples.push_back({Input::GetPointerDown(), Input::GetPointer(), Input::GetPointerUp(),
                           Input::pointerPosition()});
    }
};

class InputSystemTest : public ::testing::Test {
  protected:
    Engine engine;
    // Refers to the system owned by the engine, so engine has to be declared first.
    InputSystem& input = engine.System<InputSystem>();
};

TEST_F(InputSystemTest, QuickTapWithinOneFrameIsDownThenUpOnTheNextFrame) {
    auto* recorder = engine.CreateObject("recorder")->AddBehaviour<PointerRecorder>();
    engine.StepFrames(1);  // the recorder starts ticking
    // Drops what was sampled in the warm-up frame, so that index 0 is the first frame after the
    // tap.
    recorder->samples.clear();

    input.QueuePointerDown({10, 20});
    input.QueuePointerMove({12, 22});
    input.QueuePointerUp({12, 22});
    engine.StepFrames(3);

    ASSERT_EQ(recorder->samples.size(), 3u);
    const PointerSample& first = recorder->samples[0];
    EXPECT_TRUE(first.down);
    EXPECT_TRUE(first.held);
    EXPECT_FALSE(first.up);
    // The move is applied in the same frame as the press, so the position is already (12, 22);
    // only the release waits for the next frame.
    EXPECT_EQ(first.position, glm::vec2(12, 22));
    const PointerSample& second = recorder->samples[1];
    EXPECT_FALSE(second.down);
    EXPECT_FALSE(second.held);
    EXPECT_TRUE(second.up);
    const PointerSample& third = recorder->samples[2];
    EXPECT_FALSE(third.down || third.held || third.up);
}

TEST_F(InputSystemTest, TwoTapsWithinOneFrameAreSeenInTurn) {
    input.QueuePointerDown({1, 1});
    input.QueuePointerUp({1, 1});
    input.QueuePointerDown({5, 5});
    input.QueuePointerUp({5, 5});

    // Four events need four polls: press, release, press, release. A frame never shows both edges
    // at once.
    const bool expectedDown[] = {true, false, true, false};
    const bool expectedUp[] = {false, true, false, true};
    for (int frame = 0; frame < 4; ++frame) {
        input.Poll();
        EXPECT_EQ(input.pointerDown(), expectedDown[frame]) << "frame " << frame;
        EXPECT_EQ(input.pointerUp(), expectedUp[frame]) << "frame " << frame;
    }
    EXPECT_EQ(input.pendingEventCount(), 0u);
}

TEST_F(InputSystemTest, TouchPhasesAndDragDeltaFollowTheFinger) {
    struct Step {
        InputEventKind kind;  // PointerMove with no queue means "no event this frame"
        bool queue;
        glm::vec2 position;
        TouchPhase phase;
        glm::vec2 delta;
    };
    // Deltas are measured from the frame before: (100, 100) to (110, 90) gives (10, -10), and the
    // release at (115, 80) still adds (5, -10). A move to the same place counts as Stationary.
    const Step steps[] = {
        {InputEventKind::PointerDown, true, {100, 100}, TouchPhase::Began, {0, 0}},
        {InputEventKind::PointerMove, true, {110, 90}, TouchPhase::Moved, {10, -10}},
        {InputEventKind::PointerMove, false, {110, 90}, TouchPhase::Stationary, {0, 0}},
        {InputEventKind::PointerMove, true, {110, 90}, TouchPhase::Stationary, {0, 0}},
        {InputEventKind::PointerUp, true, {115, 80}, TouchPhase::Ended, {5, -10}},
    };
    for (const Step& s : steps) {
        if (s.queue) {
            input.Enqueue({s.kind, 3, s.position});
        }
        input.Poll();
        ASSERT_EQ(input.touchCount(), 1);
        const Touch& t = input.touches()[0];
        EXPECT_EQ(t.pointerId, 3);
        EXPECT_EQ(t.phase, s.phase);
        EXPECT_EQ(t.position, s.position);
        EXPECT_EQ(t.deltaPosition, s.delta);
        // The start stays at the point of the press while the finger moves.
        EXPECT_EQ(t.startPosition, glm::vec2(100, 100));
        EXPECT_EQ(input.pointerDelta(), s.delta);
    }
    // An ended touch is listed for the frame of its release and is gone at the next poll.
    input.Poll();
    EXPECT_EQ(input.touchCount(), 0);
}

TEST_F(InputSystemTest, PrimaryPointerIsTheFirstFingerUntilItLifts) {
    input.QueuePointerDown({10, 10}, 0);
    input.Poll();
    input.QueuePointerDown({50, 50}, 1);
    input.QueuePointerMove({60, 60}, 1);
    input.Poll();
    EXPECT_EQ(input.touchCount(), 2);
    EXPECT_FALSE(input.pointerDown());  // the second finger is not the primary pointer
    EXPECT_TRUE(input.pointerHeld());
    // The second finger's move to (60, 60) does not affect the primary position.
    EXPECT_EQ(input.pointerPosition(), glm::vec2(10, 10));

    input.QueuePointerUp({10, 10}, 0);
    input.Poll();
    EXPECT_TRUE(input.pointerUp());
    input.Poll();
    EXPECT_FALSE(input.pointerHeld());  // the remaining finger does not take over
    EXPECT_EQ(input.touchCount(), 1);

    // With the first finger lifted, a new press becomes primary even though finger 1 is still
    // down.
    input.QueuePointerDown({70, 70}, 2);
    input.Poll();
    EXPECT_TRUE(input.pointerDown());
    EXPECT_EQ(input.pointerPosition(), glm::vec2(70, 70));
}

// A move without a press updates the position but creates no touch.
TEST_F(InputSystemTest, HoveringMouseMovesThePointerPositionWithoutATouch) {
    input.QueuePointerMove({30, 40});
    input.Poll();
    EXPECT_EQ(input.touchCount(), 0);
    EXPECT_FALSE(input.pointerHeld());
    EXPECT_EQ(input.pointerPosition(), glm::vec2(30, 40));
}

TEST_F(InputSystemTest, BackKeyIsDownForOneFrame) {
    input.QueueBackKey();
    engine.StepFrames(1);
    EXPECT_TRUE(Input::GetBackKeyDown());
    engine.StepFrames(1);
    EXPECT_FALSE(Input::GetBackKeyDown());
}

TEST_F(InputSystemTest, QuitEventAsksTheEngineToQuit) {
    input.QueueQuit();
    // Queueing alone changes nothing; the request reaches the engine when a frame processes the
    // event.
    EXPECT_FALSE(engine.quitRequested());
    engine.StepFrames(1);
    EXPECT_TRUE(input.quitRequested());
    EXPECT_TRUE(engine.quitRequested());
}

TEST_F(InputSystemTest, EventsQueuedDuringAFrameAreSeenAtTheNextFrameStart) {
    struct Feeder : Behaviour {
        InputSystem* input = nullptr;
        void OnUpdate() override {
            // Feeds a single press, so the second frame's result can only come from the event
            // queued in the first.
            if (!fed) {
                input->QueuePointerDown({1, 2});
                fed = true;
            }
        }
        bool fed = false;
    };
    engine.CreateObject("feeder")->AddBehaviour<Feeder>()->input = &input;
    // Input for this frame was taken before OnUpdate ran, so the press queued there has to wait
    // for the next one.
    engine.StepFrames(1);
    EXPECT_FALSE(input.pointerDown());
    engine.StepFrames(1);
    EXPECT_TRUE(input.pointerDown());
}

}  // namespace
}  // namespace platform
