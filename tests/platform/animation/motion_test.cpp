/*
 * Checks that motions move an object while their state plays and leave no trace once it ends.
 * Motions are made fresh by factories and mostly run by an Animator, which begins them, applies
 * them each frame with a time from 0 to 1 and ends them when the state is left or the animator
 * disabled. Some tests make those calls themselves. Poses are compared through one distance that
 * covers position, rotation and scale. Frame counts assume sixty frames per second, so 15 frames
 * are a quarter of a second.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "platform/animation/animator.h"
#include "platform/animation/blink_motion.h"
#include "platform/animation/bob_motion.h"
#include "platform/animation/function_motion.h"
#include "platform/animation/pulse_motion.h"
#include "platform/animation/shake_motion.h"
#include "platform/animation/spin_motion.h"
#include "platform/scene/engine.h"

namespace platform {
namespace {

// The three local parts a motion may change, taken together so that a test notices when any of
// them is not put back.
struct Pose {
    glm::vec3 position;
    glm::quat rotation;
    glm::vec3 scale;
};

Pose PoseOf(const SceneObject& o) {
    return {o.localPosition(), o.localRotation(), o.localScale()};
}

// Distance between poses: position and scale differences plus the rotation angle between them.
float Distance(const Pose& a, const Pose& b) {
    // Grows with the angle between the rotations but is not the angle: it is one minus the cosine
    // of half of it, so a quarter turn gives 1 - 0.707 = 0.293. The absolute value is needed
    // because q and -q are the same rotation.
    const float turn = 1.0f - std::fabs(glm::dot(a.rotation, b.rotation));
    return glm::length(a.position - b.position) + glm::length(a.scale - b.scale) + turn;
}

// Differs from the default pose in position, rotation and scale, so a motion that reset the object
// to defaults instead of to its earlier pose would be caught.
const Pose kRest{{1.0f, 2.0f, 3.0f},
                 glm::angleAxis(0.4f, glm::normalize(glm::vec3(1.0f, 1.0f, 0.0f))),
                 {2.0f, 2.0f, 2.0f}};

void SetPose(SceneObject& o, const Pose& p) {
    o.setLocalPosition(p.position);
    o.setLocalRotation(p.rotation);
    o.setLocalScale(p.scale);
}

// Holds a factory and not a motion, because the animator takes ownership and each test needs a new
// one.
struct MotionCase {
    const char* label;
    std::function<std::unique_ptr<Motion>()> make;
};

// The spin makes half a turn on purpose: after a full turn the end of a pass would look like its
// start, and the looping test could not tell a restart from carrying on.
const MotionCase kReadyMadeMotions[] = {
    {"shake", [] { return std::make_unique<ShakeMotion>(ShakeSettings{.fadeOut = false}); }},
    {"bob", [] { return std::make_unique<BobMotion>(); }},
    {"pulse", [] { return std::make_unique<PulseMotion>(); }},
    {"spin", [] { return std::make_unique<SpinMotion>(SpinSettings{.turns = 0.5f}); }},
};

// Copies the entries above, which is sound because objects in one source file are initialised in
// the order they are defined.
const MotionCase kMotions[] = {
    kReadyMadeMotions[0],
    kReadyMadeMotions[1],
    kReadyMadeMotions[2],
    kReadyMadeMotions[3],
    {"function",
     [] {
         // Writes absolute values to all three parts and restores none of them, so putting the
         // object back is left entirely to FunctionMotion.
         return std::make_unique<FunctionMotion>([](SceneObject& o, float t) {
             o.setLocalPosition({t, -t, 7.0f});
             o.setLocalScale(glm::vec3(0.5f + t));
             o.setLocalEulerAngles({0.0f, 90.0f * t, 0.0f});
         });
     }},
};

class EveryMotion : public ::testing::TestWithParam<MotionCase> {
  protected:
    EveryMotion() {
        object = engine.CreateObject("piece");
        SetPose(*object, kRest);
        animator = object->AddBehaviour<Animator>();
        // Idle has no motion, so the object should rest at kRest whenever the animator is in it.
        animator->AddState("Idle");
        animator->AddStateMotion("Wiggle", GetParam().make(), 1.0f, true);
    }
    Engine engine;
    SceneObject* object = nullptr;
    Animator* animator = nullptr;
};

TEST_P(EveryMotion, MovesTheObjectAndPutsItBackWhenTheStateIsLeft) {
    animator->Play("Wiggle");
    // A third of the one-second pass, away from its start, middle and end, where a motion could
    // happen to be at its rest pose.
    engine.StepFrames(20);
    EXPECT_GT(Distance(PoseOf(*object), kRest), 0.01f) << "the motion did something";
    animator->Play("Idle");
    // Checked before the next frame, so Play itself has to end the old motion. The second check,
    // five frames on, shows that nothing moves the object again.
    EXPECT_LT(Distance(PoseOf(*object), kRest), 1e-5f);
    engine.StepFrames(5);
    EXPECT_LT(Distance(PoseOf(*object), kRest), 1e-5f);
}

TEST_P(EveryMotion, DisablingTheAnimatorPutsTheObjectBack) {
    animator->Play("Wiggle");
    engine.StepFrames(20);
    animator->setEnabled(false);
    // Again checked without a frame: a disabled animator gets no later update in which it could
    // tidy up.
    EXPECT_LT(Distance(PoseOf(*object), kRest), 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(Motions, EveryMotion, ::testing::ValuesIn(kMotions),
                         [](const auto& info) { return std::string(info.param.label); });

// A scene's own function decides for itself whether its passes join up.
using ReadyMadeMotion = EveryMotion;

// The alias gives the same fixture a second suite name, which lets this test run on the ready-made
// motions alone. The motion is driven by hand; the fixture's animator is never stepped, so it does
// not interfere.
TEST_P(ReadyMadeMotion, LoopingCarriesOnSmoothlyIntoTheNextPass) {
    std::unique_ptr<Motion> motion = GetParam().make();
    motion->Begin(*object);
    motion->Apply(*object, 0.5f);
    motion->Apply(*object, 0.9999f);
    const Pose endOfPass = PoseOf(*object);
    // The time falling back to 0 is the only sign of a new pass. The half-turn spin has to go on
    // from 180 degrees, since jumping back to its start would give a distance of about 1 against
    // the 0.002 allowed.
    motion->Apply(*object, 0.0f);
    EXPECT_LT(Distance(PoseOf(*object), endOfPass), 2e-3f);
    // End has to take off what earlier passes built up as well, such as the half turn carried over
    // by the spin.
    motion->End(*object);
    EXPECT_LT(Distance(PoseOf(*object), kRest), 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(Motions, ReadyMadeMotion, ::testing::ValuesIn(kReadyMadeMotions),
                         [](const auto& info) { return std::string(info.param.label); });

// One row: a motion, a change made from outside while it runs, and the pose expected once it is
// over, which is kRest with that change alone.
struct OffsetCase {
    const char* label;
    std::function<std::unique_ptr<Motion>()> make;
    std::function<void(SceneObject&)> moveMeanwhile;
    Pose expectedAfter;
};

class AdditiveMotion : public ::testing::TestWithParam<OffsetCase> {};

TEST_P(AdditiveMotion, KeepsWhatElseMovedTheObjectMeanwhile) {
    Engine engine;
    SceneObject* object = engine.CreateObject("car");
    SetPose(*object, kRest);
    auto* animator = object->AddBehaviour<Animator>();
    animator->AddState("Idle");
    animator->AddStateMotion("Busy", GetParam().make(), 0.5f, true);
    animator->Play("Busy");
    engine.StepFrames(7);
    // Made between two groups of seven frames, halfway through the motion's activity, so the
    // motion has an offset of its own on the object when the change arrives.
    GetParam().moveMeanwhile(*object);
    engine.StepFrames(7);
    animator->Play("Idle");
    // A motion that wrote back the pose it saw at the start would lose the change. For the shake,
    // x has to end at 1 + 5 = 6.
    EXPECT_LT(Distance(PoseOf(*object), GetParam().expectedAfter), 1e-4f);
}

// 1.5707964 is half of pi, a quarter turn in radians. Multiplied on the left it is applied after
// the rotation the object already has.
const glm::quat kQuarterTurnY = glm::angleAxis(1.5707964f, glm::vec3(0.0f, 1.0f, 0.0f));

INSTANTIATE_TEST_SUITE_P(
    Motions, AdditiveMotion,
    ::testing::Values(
        OffsetCase{"shake", [] { return std::make_unique<ShakeMotion>(); },
                   [](SceneObject& o) {
                       // The expected pose adds this shift to the local position as it is,
                       // although kRest is rotated, so it must not be taken along the object's own
                       // axes.
                       o.Translate({5.0f, 0.0f, 0.0f}, true);
                   },
                   Pose{kRest.position + glm::vec3(5.0f, 0.0f, 0.0f), kRest.rotation, kRest.scale}},
        OffsetCase{
            "bob", [] { return std::make_unique<BobMotion>(); },
            [](SceneObject& o) {
                o.Translate({0.0f, 0.0f, -2.0f}, true);
            },
            Pose{kRest.position + glm::vec3(0.0f, 0.0f, -2.0f), kRest.rotation, kRest.scale}},
        OffsetCase{"pulse", [] { return std::make_unique<PulseMotion>(); },
                   [](SceneObject& o) { o.setLocalScale(o.localScale() * 3.0f); },
                   Pose{kRest.position, kRest.rotation, kRest.scale * 3.0f}},
        OffsetCase{"spin", [] { return std::make_unique<SpinMotion>(); },
                   [](SceneObject& o) { o.setLocalRotation(kQuarterTurnY * o.localRotation()); },
                   Pose{kRest.position, kQuarterTurnY* kRest.rotation, kRest.scale}}),
    [](const auto& info) { return std::string(info.param.label); });

class MotionTiming : public ::testing::Test {
  protected:
    MotionTiming() {
        animator = engine.CreateObject("clock")->AddBehaviour<Animator>();
        animator->AddState("Idle");
    }
    // Adds a state whose function motion records its times; answers them.
    std::shared_ptr<std::vector<float>> RecordIn(const std::string& state, float length,
                                                 bool loop) {
        // Shared between the lambda, which the animator keeps, and the test that reads the times.
        auto times = std::make_shared<std::vector<float>>();
        animator->AddStateMotion(
            state, [times](SceneObject&, float t) { times->push_back(t); }, length, loop);
        return times;
    }
    Engine engine;
    Animator* animator = nullptr;
};

TEST_F(MotionTiming, LoopingMotionWrapsAndOneOffHoldsItsEnd) {
    const auto looping = RecordIn("Both", 0.5f, true);
    const auto once = RecordIn("Both", 0.5f, false);
    animator->Play("Both");
    // 0.75 s is one and a half passes of 0.5 s, so the looping motion is at 0.5 again while the
    // other stays at 1. Looping is set per motion, so one state can hold both kinds.
    engine.StepFrames(45);  // 0.75 s
    EXPECT_NEAR(looping->back(), 0.5f, 1e-3f);
    EXPECT_FLOAT_EQ(once->back(), 1.0f);
}

TEST_F(MotionTiming, MotionsRunOnTheStateClock) {
    animator->AddState("Fast", {.speed = 2.0f});
    const auto times = RecordIn("Fast", 1.0f, false);
    animator->Play("Fast");
    // 15 frames are 0.25 s, doubled by the state's speed to 0.5 of the one-second motion.
    engine.StepFrames(15);
    EXPECT_NEAR(times->back(), 0.5f, 1e-3f);
}

TEST(BlinkMotion, BlinksAChildAndGivesItBackItsActiveState) {
    Engine engine;
    SceneObject* hint = engine.CreateObject("hint");
    SceneObject* glow = engine.CreateObject("glow", hint);
    auto* animator = hint->AddBehaviour<Animator>();
    animator->AddState("Idle");
    animator->AddStateMotion(
        "Blink", std::make_unique<BlinkMotion>("glow", BlinkSettings{.blinks = 2}), 1.0f, true);
    animator->Play("Blink");
    std::vector<bool> seen;
    for (int frame = 0; frame < 60; ++frame) {
        engine.StepFrames(1);
        seen.push_back(glow->activeSelf());
    }
    // Two cycles per second, each shown for its first half.
    EXPECT_TRUE(seen[5]);
    // Entry 20 is taken after 21 frames, 0.35 s. At two cycles a second that is 0.7 of a cycle, in
    // the hidden half. Entry 35 is at 1.2 cycles, so the child is shown again.
    EXPECT_FALSE(seen[20]);
    EXPECT_TRUE(seen[35]);
    EXPECT_FALSE(seen[50]);
    animator->Play("Idle");
    EXPECT_TRUE(glow->activeSelf());

    // The second round starts hidden, which tells restoring the earlier state apart from simply
    // showing the child at the end.
    glow->SetActive(false);
    animator->Play("Blink");
    engine.StepFrames(5);
    EXPECT_TRUE(glow->activeSelf());
    animator->Play("Idle");
    EXPECT_FALSE(glow->activeSelf()) << "hidden before, hidden after";
}

TEST(BlinkMotion, PulsesASetterSmoothlyAndLeavesItVisible) {
    std::vector<float> visibility;
    // Uses a setter instead of a child's active state, so visibility can take values in between: 1
    // at the start, 0.5 at a quarter and 0 in the middle.
    BlinkMotion pulse([&](float v) { visibility.push_back(v); },
                      BlinkSettings{.blinks = 1, .shape = BlinkShape::Pulse});
    EXPECT_FLOAT_EQ(pulse.VisibilityAt(0.0f), 1.0f);
    EXPECT_NEAR(pulse.VisibilityAt(0.5f), 0.0f, 1e-6f);
    EXPECT_NEAR(pulse.VisibilityAt(0.25f), 0.5f, 1e-6f);
    Engine engine;
    SceneObject* object = engine.CreateObject("label");
    pulse.Begin(*object);
    pulse.Apply(*object, 0.5f);
    pulse.End(*object);
    // Begin, Apply and End together call the setter twice, and the last call has to bring back
    // full visibility after the 0 set by Apply.
    ASSERT_EQ(visibility.size(), 2u);
    EXPECT_FLOAT_EQ(visibility.back(), 1.0f);
}

TEST(TriggerMotion, PlaysOncePerTriggerThenRestsAndConsumesIt) {
    Engine engine;
    SceneObject* button = engine.CreateObject("button");
    auto* animator = button->AddBehaviour<Animator>();
    // No state is added here, so a trigger motion has to play without any.
    animator->AddTriggerMotion(
        "press", std::make_unique<PulseMotion>(PulseSettings{.peakScale = 1.5f}), 0.5f);
    animator->SetTrigger("press");
    // This frame uses the trigger up and also counts as the first frame of the motion, so 14 more
    // make 15, half of its 0.5 s.
    engine.StepFrames(1);
    EXPECT_FALSE(animator->GetBool("press"));
    engine.StepFrames(14);  // 0.25 s: the top of the swell
    EXPECT_NEAR(button->localScale().x, 1.5f, 0.01f);
    // 31 frames in all are just over 0.5 s, so the swell is finished and the scale is back at 1.
    engine.StepFrames(16);
    EXPECT_NEAR(button->localScale().x, 1.0f, 1e-5f);
    engine.StepFrames(30);
    EXPECT_NEAR(button->localScale().x, 1.0f, 1e-5f) << "once only";

    animator->SetTrigger("press");
    engine.StepFrames(15);
    EXPECT_NEAR(button->localScale().x, 1.5f, 0.01f) << "set again, plays again";
}

TEST(TriggerMotion, StillPlaysWhenATransitionUsedTheTrigger) {
    Engine engine;
    SceneObject* car = engine.CreateObject("car");
    auto* animator = car->AddBehaviour<Animator>();
    animator->AddState("Parked");
    animator->AddState("Crashed");
    animator->AddTransition(
        {.from = "Parked", .to = "Crashed", .conditions = {AnimatorCondition::If("crash")}});
    animator->AddTriggerMotion("crash", std::make_unique<ShakeMotion>(), 0.5f);
    // One trigger serves both the transition and the motion in the same update, so the transition
    // using it up must not hide it from the motion.
    animator->SetTrigger("crash");
    engine.StepFrames(5);
    EXPECT_TRUE(animator->IsInState("Crashed"));
    // The car was created at the origin and nothing else moves it, so the length of its local
    // position is the shake's own offset.
    EXPECT_GT(glm::length(car->localPosition()), 1e-4f) << "shaking";
    // 45 frames in all are 0.75 s, past the 0.5 s shake, after which the car has to be back at the
    // origin.
    engine.StepFrames(40);
    EXPECT_LT(glm::length(car->localPosition()), 1e-6f);
}

}  // namespace
}  // namespace platform
