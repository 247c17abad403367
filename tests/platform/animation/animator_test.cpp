/*
 * Steps an Animator frame by frame and checks which state it is in, how far that state has run and
 * what became of the parameters. The engine advances a sixtieth of a second per frame, so 30
 * frames are half of a default one-second state. Tests add states and transitions first, then set
 * parameters or call Play, then step, since transitions are taken during an update. Where the
 * handling of motions matters, a recording motion counts its begins and ends and keeps its times
 * in a log shared with the test.
 */
#include "platform/animation/animator.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "platform/core/log.h"
#include "platform/scene/engine.h"
#include "platform/scene/time.h"
#include "tests/platform/animation/recording_motion.h"

namespace platform {
namespace {

class AnimatorTest : public ::testing::Test {
  protected:
    AnimatorTest() {
        animator = engine.CreateObject("hero")->AddBehaviour<Animator>();
        // Added first, which makes it the state the animator starts in and returns to after being
        // disabled. States added by the tests come after it.
        animator->AddState("Idle");
    }

    // A state of lengthSeconds whose motion records what it runs.
    std::shared_ptr<MotionLog> AddRecordedState(const std::string& name, float lengthSeconds,
                                                bool loop = false) {
        // The motion is handed over to the animator, so the log is shared: the test can read the
        // counts without reaching into the animator.
        auto log = std::make_shared<MotionLog>();
        animator->AddStateMotion(name, std::make_unique<RecordingMotion>(log), lengthSeconds, loop);
        return log;
    }

    Engine engine;
    // Borrowed: the behaviour belongs to an object created by the engine above.
    Animator* animator = nullptr;
};

TEST_F(AnimatorTest, EntersTheFirstStateOnItsFirstUpdate) {
    animator->AddState("Run");
    EXPECT_EQ(animator->currentStateName(), "Idle");
    engine.StepFrames(30);
    EXPECT_TRUE(animator->IsInState("Idle"));
    // All 30 frames count for the starting state, 30 / 60 = 0.5. A state entered through a
    // transition is still at 0 at the end of the frame that enters it.
    EXPECT_NEAR(animator->normalisedTime(), 0.5f, 1e-4f);
}

// One row: `set` prepares the parameter, `condition` guards Idle to Run, and `moves` says whether
// Run should be reached. An empty `set` leaves the parameter missing.
struct ConditionCase {
    const char* label;
    std::function<void(Animator&)> set;
    AnimatorCondition condition;
    bool moves;
};

class TransitionCondition : public AnimatorTest,
                            public ::testing::WithParamInterface<ConditionCase> {};

TEST_P(TransitionCondition, MovesOnlyWhenTheConditionHolds) {
    const ConditionCase& c = GetParam();
    animator->AddState("Run");
    animator->AddTransition({.from = "Idle", .to = "Run", .conditions = {c.condition}});
    c.set(*animator);
    engine.StepFrames(2);
    EXPECT_EQ(animator->currentStateName(), c.moves ? "Run" : "Idle");
}

// Comparisons are strict, so 0.5 is not greater than 0.5, and an integer is compared with a
// fractional threshold as it stands, 3 > 2.5. A missing parameter fails every condition tried on
// it. It is not read as false or zero, for then IfNot("go") and Less("n", 1.0) would hold.
INSTANTIATE_TEST_SUITE_P(
    Cases, TransitionCondition,
    ::testing::Values(
        ConditionCase{"bool_true_if", [](Animator& a) { a.SetBool("go", true); },
                      AnimatorCondition::If("go"), true},
        ConditionCase{"bool_false_if", [](Animator& a) { a.SetBool("go", false); },
                      AnimatorCondition::If("go"), false},
        ConditionCase{"bool_false_ifnot", [](Animator& a) { a.SetBool("go", false); },
                      AnimatorCondition::IfNot("go"), true},
        ConditionCase{"bool_true_ifnot", [](Animator& a) { a.SetBool("go", true); },
                      AnimatorCondition::IfNot("go"), false},
        ConditionCase{"trigger_set", [](Animator& a) { a.SetTrigger("go"); },
                      AnimatorCondition::If("go"), true},
        ConditionCase{"trigger_reset",
                      [](Animator& a) {
                          // Set and reset before any update, so no transition gets to see the
                          // trigger.
                          a.SetTrigger("go");
                          a.ResetTrigger("go");
                      },
                      AnimatorCondition::If("go"), false},
        ConditionCase{"float_above", [](Animator& a) { a.SetFloat("speed", 0.6f); },
                      AnimatorCondition::Greater("speed", 0.5f), true},
        ConditionCase{"float_at_threshold", [](Animator& a) { a.SetFloat("speed", 0.5f); },
                      AnimatorCondition::Greater("speed", 0.5f), false},
        ConditionCase{"float_below", [](Animator& a) { a.SetFloat("speed", 0.1f); },
                      AnimatorCondition::Less("speed", 0.5f), true},
        ConditionCase{"int_above_float_threshold", [](Animator& a) { a.SetInteger("n", 3); },
                      AnimatorCondition::Greater("n", 2.5f), true},
        ConditionCase{"int_equals", [](Animator& a) { a.SetInteger("n", 3); },
                      AnimatorCondition::Equals("n", 3), true},
        ConditionCase{"int_not_equal_when_equal", [](Animator& a) { a.SetInteger("n", 3); },
                      AnimatorCondition::NotEqual("n", 3), false},
        ConditionCase{"int_not_equal", [](Animator& a) { a.SetInteger("n", 2); },
                      AnimatorCondition::NotEqual("n", 3), true},
        ConditionCase{"missing_if", [](Animator&) {}, AnimatorCondition::If("go"), false},
        ConditionCase{"missing_ifnot", [](Animator&) {}, AnimatorCondition::IfNot("go"), false},
        ConditionCase{"missing_less", [](Animator&) {}, AnimatorCondition::Less("n", 1.0f), false}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(AnimatorTest, TriggerFiresOnceAndIsConsumed) {
    const auto jump = AddRecordedState("Jump", 0.5f);
    animator->AddTransition(
        {.from = "Idle", .to = "Jump", .conditions = {AnimatorCondition::If("jump")}});
    // With no condition, the exit time alone brings the animator back, once Jump has run its full
    // half second.
    animator->AddTransition({.from = "Jump", .to = "Idle", .exitTime = 1.0f});

    animator->SetTrigger("jump");
    engine.StepFrames(1);
    EXPECT_TRUE(animator->IsInState("Jump"));
    EXPECT_FALSE(animator->GetBool("jump")) << "consumed by the transition";
    // Two seconds are four times the length of Jump, so a trigger left set would send the animator
    // into it again and raise the count of begins.
    engine.StepFrames(120);
    EXPECT_TRUE(animator->IsInState("Idle"));
    EXPECT_EQ(jump->begins, 1) << "one trigger, one jump";
    EXPECT_EQ(jump->ends, 1);
}

TEST_F(AnimatorTest, TriggerWaitsUntilTheRestOfItsTransitionHolds) {
    animator->AddState("Run");
    animator->AddTransition(
        {.from = "Idle",
         .to = "Run",
         .conditions = {AnimatorCondition::If("go"), AnimatorCondition::If("ready")}});
    // The trigger's condition is listed first and holds while the second fails. It has to stay set
    // until the whole transition is taken, or setting "ready" later would no longer be enough.
    animator->SetTrigger("go");
    engine.StepFrames(5);
    EXPECT_TRUE(animator->IsInState("Idle"));
    EXPECT_TRUE(animator->GetBool("go")) << "still set, not used up";
    animator->SetBool("ready", true);
    engine.StepFrames(1);
    EXPECT_TRUE(animator->IsInState("Run"));
    EXPECT_FALSE(animator->GetBool("go"));
    EXPECT_TRUE(animator->GetBool("ready")) << "bools are never consumed";
}

TEST_F(AnimatorTest, AnyStateTransitionsComeFirstAndDoNotRestartThemselves) {
    animator->AddState("Run");
    animator->AddState("Dead");
    animator->AddTransition(
        {.from = "Idle", .to = "Run", .conditions = {AnimatorCondition::If("run")}});
    // Leaving out `from` makes the transition apply in whatever state the animator is in.
    animator->AddTransition({.to = "Dead", .conditions = {AnimatorCondition::If("dead")}});
    animator->SetBool("run", true);
    animator->SetBool("dead", true);
    // Both conditions hold in this frame and Idle to Run was added first, yet the any-state
    // transition wins.
    engine.StepFrames(1);
    EXPECT_TRUE(animator->IsInState("Dead"));
    // 31 frames bring Dead to about 31 / 60 = 0.52. Had the condition, which still holds,
    // re-entered the state on each frame, its time would have stayed near 0.
    engine.StepFrames(31);
    EXPECT_TRUE(animator->IsInState("Dead"));
    EXPECT_GT(animator->normalisedTime(), 0.49f) << "held condition did not restart the state";
}

TEST_F(AnimatorTest, AnyStateTransitionToSelfRestartsWhenAllowed) {
    const auto hit = AddRecordedState("Hit", 1.0f);
    animator->AddTransition(
        {.to = "Hit", .conditions = {AnimatorCondition::If("hit")}, .canTransitionToSelf = true});
    animator->SetTrigger("hit");
    engine.StepFrames(30);
    animator->SetTrigger("hit");
    engine.StepFrames(1);
    EXPECT_TRUE(animator->IsInState("Hit"));
    // The restart puts the clock back to 0 within this frame. The first run of the motion is ended
    // before the second begins, hence two begins and one end.
    EXPECT_NEAR(animator->normalisedTime(), 0.0f, 1e-4f);
    EXPECT_EQ(hit->begins, 2);
    EXPECT_EQ(hit->ends, 1);
}

TEST_F(AnimatorTest, ExitTimeWaitsForTheStateToReachIt) {
    animator->AddState("Hit", {.speed = 2.0f, .lengthSeconds = 1.0f});
    animator->AddTransition({.from = "Hit", .to = "Idle", .exitTime = 1.0f});
    animator->Play("Hit");
    engine.StepFrames(29);  // 0.48 s at double speed: normalised 0.97
    EXPECT_TRUE(animator->IsInState("Hit"));
    // 31 frames at double speed make 31 / 60 * 2 = 1.03, past the exit time. Frame 30 would land
    // right on 1.0, where float rounding could decide the result.
    engine.StepFrames(2);
    EXPECT_TRUE(animator->IsInState("Idle"));
}

TEST_F(AnimatorTest, RefusesATransitionThatWouldFireEveryFrame) {
    animator->AddState("Run");
    // Has to exist before the transition is added, because the warning comes from AddTransition
    // and not from a later update.
    LogCapture capture;
    // With neither a condition nor an exit time nothing could hold this transition back. It is
    // refused with one warning and the animator stays in Idle.
    animator->AddTransition({.from = "Idle", .to = "Run"});
    EXPECT_EQ(capture.CountOf(LogLevel::Warning), 1u);
    engine.StepFrames(2);
    EXPECT_TRUE(animator->IsInState("Idle"));
}

// The state speed, the animator speed and, in Normal mode, the time scale multiply. The "both" row
// gives 3.0 * 0.5 * 1.0 = 1.5 after one second of a one-second state.
struct SpeedCase {
    const char* label;
    float stateSpeed;
    float animatorSpeed;
    float timeScale;
    AnimatorUpdateMode mode;
    float normalisedAfterOneSecond;
};

class AnimatorSpeed : public AnimatorTest, public ::testing::WithParamInterface<SpeedCase> {};

TEST_P(AnimatorSpeed, ScalesTheStateClock) {
    const SpeedCase& c = GetParam();
    animator->SetStateSpeed("Idle", c.stateSpeed);
    animator->setSpeed(c.animatorSpeed);
    animator->setUpdateMode(c.mode);
    Time::setTimeScale(c.timeScale);
    engine.StepFrames(60);
    // Normalised time is neither wrapped nor capped at the end of a state, so the "fast_state" row
    // reads 2.0 here.
    EXPECT_NEAR(animator->normalisedTime(), c.normalisedAfterOneSecond, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AnimatorSpeed,
    ::testing::Values(
        SpeedCase{"plain", 1.0f, 1.0f, 1.0f, AnimatorUpdateMode::Normal, 1.0f},
        SpeedCase{"fast_state", 2.0f, 1.0f, 1.0f, AnimatorUpdateMode::Normal, 2.0f},
        SpeedCase{"slow_animator", 1.0f, 0.5f, 1.0f, AnimatorUpdateMode::Normal, 0.5f},
        SpeedCase{"both", 3.0f, 0.5f, 1.0f, AnimatorUpdateMode::Normal, 1.5f},
        SpeedCase{"half_time_scale", 1.0f, 1.0f, 0.5f, AnimatorUpdateMode::Normal, 0.5f},
        SpeedCase{"game_paused", 1.0f, 1.0f, 0.0f, AnimatorUpdateMode::Normal, 0.0f},
        SpeedCase{"paused_unscaled", 1.0f, 1.0f, 0.0f, AnimatorUpdateMode::UnscaledTime, 1.0f}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(AnimatorTest, StateLengthComesFromItsLongestMotion) {
    AddRecordedState("Wave", 0.25f);
    AddRecordedState("Wave", 0.5f);
    animator->Play("Wave");
    engine.StepFrames(15);
    // 0.25 s out of the longer 0.5 s gives 0.5. Measured by the shorter motion it would be 1.0,
    // and by the sum of both 0.33.
    EXPECT_NEAR(animator->normalisedTime(), 0.5f, 1e-3f);
}

TEST_F(AnimatorTest, PlayingTheCurrentStateCarriesOnUnlessGivenATime) {
    const auto wave = AddRecordedState("Wave", 1.0f, true);
    animator->Play("Wave");
    engine.StepFrames(30);
    animator->Play("Wave");
    EXPECT_NEAR(animator->normalisedTime(), 0.5f, 1e-3f);
    // An explicit time restarts even the current state, and it takes effect at once: the clock and
    // the end of the old run are checked before the next frame.
    animator->Play("Wave", 0.25f);
    EXPECT_NEAR(animator->normalisedTime(), 0.25f, 1e-3f);
    EXPECT_EQ(wave->ends, 1) << "a restart ends the motion and begins it again";
    engine.StepFrames(1);
    EXPECT_EQ(wave->begins, 2);
}

TEST_F(AnimatorTest, PlayingAnUnknownStateWarnsAndStays) {
    engine.StepFrames(10);
    LogCapture capture;
    animator->Play("Fly");
    EXPECT_TRUE(capture.Contains("Fly"));
    EXPECT_TRUE(animator->IsInState("Idle"));
    // Ten frames had brought Idle to about 0.17, so a value above 0.1 shows that the failed Play
    // did not reset the clock either.
    EXPECT_GT(animator->normalisedTime(), 0.1f);
}

TEST_F(AnimatorTest, DisablingStopsMotionsAndEnablingStartsAgainFromTheDefault) {
    const auto wave = AddRecordedState("Wave", 1.0f, true);
    animator->SetBool("keep", true);
    animator->Play("Wave");
    engine.StepFrames(10);
    animator->setEnabled(false);
    // Disabling ends the running motion at once, without waiting for a frame.
    EXPECT_EQ(wave->ends, 1);
    engine.StepFrames(10);
    // The log holds one time per frame: ten from before the animator was disabled and none from
    // the ten frames after.
    EXPECT_EQ(wave->times.size(), 10u) << "no motion while disabled";
    animator->setEnabled(true);
    engine.StepFrames(1);
    EXPECT_TRUE(animator->IsInState("Idle"));
    EXPECT_TRUE(animator->GetBool("keep")) << "parameters survive";
}

TEST(AnimatorParameters, KeepTheTypeOfTheirFirstSet) {
    AnimatorParameters parameters;
    parameters.SetInteger("coins", 3);
    LogCapture capture;
    // The name is already an integer, so this is refused with a warning and the value stays 3.
    // Reading it as a float converts it.
    parameters.SetBool("coins", true);
    EXPECT_EQ(capture.CountOf(LogLevel::Warning), 1u);
    EXPECT_EQ(parameters.TypeOf("coins"), AnimatorParameterType::Int);
    EXPECT_EQ(parameters.GetInteger("coins"), 3);
    EXPECT_FLOAT_EQ(parameters.GetFloat("coins"), 3.0f);
    // A missing integer reads as 0, the same as one set to 0, so TypeOf is the way to tell the two
    // apart.
    EXPECT_FALSE(parameters.TypeOf("missing").has_value());
    EXPECT_EQ(parameters.GetInteger("missing"), 0);
}

}  // namespace
}  // namespace platform
