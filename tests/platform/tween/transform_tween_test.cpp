/*
 * Checks the tweens that move, scale, rotate, shake and punch scene objects, and those that carry
 * them along paths. Most tests place an object, start a tween, run to a chosen moment and compare
 * the transform with a value worked out by hand, often once midway and once past the end. World
 * and local variants are told apart by a scaled parent or a tilted object. Shakes draw on the
 * shared random generator, so the tests that compare or measure them seed it first.
 */
#include <vector>

#include <glm/geometric.hpp>

#include "platform/core/random.h"
#include "platform/scene/euler.h"
#include "platform/tween/oscillation.h"
#include "tests/platform/tween/tween_test_support.h"

namespace platform::testing {
namespace {

using TransformTweenTest = TweenTest;

TEST_F(TransformTweenTest, WorldAndLocalMovesUnderAScaledParent) {
    struct Case {
        const char* name;
        TweenHandle (*start)(SceneObject*);
        glm::vec3 world;
        glm::vec3 local;
    };
    // The parent sits at x = 10 with scale 2, so world = parent + 2 * local. World x 20 is local
    // (20 - 10) / 2 = 5, and local (1, 2, 0) is world (12, 4, 0).
    const Case cases[] = {
        {"world",
         [](SceneObject* o) {
             return Tween::Move(o, {20, 0, 0}, 0.5f);
         },
         {20, 0, 0},
         {5, 0, 0}},
        {"local",
         [](SceneObject* o) {
             return Tween::LocalMove(o, {1, 2, 0}, 0.5f);
         },
         {12, 4, 0},
         {1, 2, 0}},
        {"world y", [](SceneObject* o) { return Tween::MoveY(o, 6, 0.5f); }, {10, 6, 0}, {0, 3, 0}},
        {"local z",
         [](SceneObject* o) { return Tween::LocalMoveZ(o, -1, 0.5f); },
         {10, 0, -2},
         {0, 0, -1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SceneObject* parent = Make("parent");
        parent->setPosition({10, 0, 0});
        parent->setLocalScale(glm::vec3(2.0f));
        SceneObject* child = Make("child", parent);
        c.start(child);
        // A little longer than the tween, so the end values are in place whatever the rounding of
        // frame times.
        Seconds(0.6);
        ExpectVecNear(child->position(), c.world);
        ExpectVecNear(child->localPosition(), c.local);
    }
}

TEST_F(TransformTweenTest, AxisTweensOfOneObjectRunSideBySide) {
    SceneObject* box = Make("box");
    box->setPosition({1, 1, 1});
    box->setLocalScale({1, 1, 1});
    // Each tween may write only its own axis. One that wrote back the whole vector it captured at
    // its start would undo the others, which run at the same time and end at different moments.
    Tween::MoveX(box, 4, 1.0f);
    Tween::MoveY(box, -2, 0.5f);
    Tween::ScaleZ(box, 3, 1.0f);
    Tween::ScaleX(box, 0.5f, 0.25f);
    Seconds(1.1);
    EXPECT_EQ(box->position(), glm::vec3(4, -2, 1));
    EXPECT_EQ(box->localScale(), glm::vec3(0.5f, 1, 3));
}

TEST_F(TransformTweenTest, ScaleWholeAndUniform) {
    SceneObject* a = Make("a");
    SceneObject* b = Make("b");
    Tween::Scale(a, {2, 3, 4}, 0.5f);
    // From makes the given scale the start and the current scale, 1, the end. The start is applied
    // at once, before a frame has run, so the object is not seen at full size first.
    Tween::Scale(b, 0.0f, 0.5f).From();  // pops in from nothing
    EXPECT_EQ(b->localScale(), glm::vec3(0.0f));
    Seconds(0.6);
    EXPECT_EQ(a->localScale(), glm::vec3(2, 3, 4));
    EXPECT_EQ(b->localScale(), glm::vec3(1.0f));
}

// Yaw of the object's forward, in degrees 0..360.
float YawOf(const SceneObject& o) {
    // Forward along +z is yaw 0 and along +x is 90. atan2 answers -180 to 180, so negative angles
    // are lifted by a full turn.
    const glm::vec3 f = o.forward();
    const float yaw = glm::degrees(std::atan2(f.x, f.z));
    return yaw < 0.0f ? yaw + 360.0f : yaw;
}

TEST_F(TransformTweenTest, RotateShortestOrLiteral) {
    struct Case {
        const char* name;
        RotateMode mode;
        glm::vec3 to;
        bool relative;
        float startYaw;
        float halfYaw;
        float endYaw;
    };
    // The half-way yaw is what separates the modes, since both may end on the same angle. From 0
    // to 270, Shortest turns -90 and passes 315, while Literal turns +270 and passes 135. Relative
    // adds to the start: 30 + 360 / 2 = 210.
    const Case cases[] = {
        {"shortest goes back 90", RotateMode::Shortest, {0, 270, 0}, false, 0, 315, 270},
        {"literal goes on 270", RotateMode::Literal, {0, 270, 0}, false, 0, 135, 270},
        {"literal beyond a turn", RotateMode::Literal, {0, 720, 0}, false, 0, 0, 0},
        {"literal relative", RotateMode::Literal, {0, 360, 0}, true, 30, 210, 30},
        {"shortest relative", RotateMode::Shortest, {0, 100, 0}, true, 30, 80, 130},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SceneObject* o = Make("o");
        o->setEulerAngles({0, c.startYaw, 0});
        Tween::Rotate(o, c.to, 1.0f, c.mode).SetEase(Ease::Linear).SetRelative(c.relative);
        Seconds(0.5);
        // Compares angles across the wrap at 360. A yaw of 359.95 against 0 gives 899.95, which
        // modulo 360 is 179.95, close to 180; a plain difference would be off by nearly a full
        // turn.
        EXPECT_NEAR(std::fmod(YawOf(*o) + 360.0f - c.halfYaw + 180.0f, 360.0f), 180.0f, 0.1f);
        Seconds(0.6);
        EXPECT_NEAR(std::fmod(YawOf(*o) + 360.0f - c.endYaw + 180.0f, 360.0f), 180.0f, 0.1f);
    }
}

TEST_F(TransformTweenTest, LiteralRotationSpinsThroughEveryQuarter) {
    SceneObject* o = Make("o");
    // 720 degrees in 2 s is 90 degrees for each 15 frames. The samples cover the first of the two
    // turns, where a spin reduced to its end rotation would show no movement.
    Tween::LocalRotate(o, {0, 720, 0}, 2.0f, RotateMode::Literal).SetEase(Ease::Linear);
    std::vector<float> yaws;
    for (int quarter = 0; quarter < 4; ++quarter) {
        Frames(15);
        yaws.push_back(YawOf(*o));
    }
    const std::vector<float> expected = {90, 180, 270, 0};
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(std::fmod(yaws[i] + 360.0f - expected[i] + 180.0f, 360.0f), 180.0f, 0.2f);
    }
}

TEST_F(TransformTweenTest, RotateByTurnsAboutAWorldOrLocalAxis) {
    SceneObject* world = Make("world");
    SceneObject* local = Make("local");
    for (SceneObject* o : {world, local}) {
        o->setEulerAngles({90, 0, 0});  // nose down: local up is world forward
    }
    // Both objects start with forward (0, -1, 0) and up (0, 0, 1). The same axis and angle then
    // give different results, because one axis is read in world space and the other in the
    // object's own.
    Tween::RotateBy(world, {0, 1, 0}, 90, 0.5f);
    Tween::LocalRotateBy(local, {0, 1, 0}, 90, 0.5f);
    Seconds(0.6);
    ExpectVecNear(world->forward(), {0, -1, 0});  // spinning about world up keeps the nose down
    ExpectVecNear(world->up(), {1, 0, 0});
    ExpectVecNear(local->up(), {0, 0, 1});  // spinning about its own up keeps its up
    ExpectVecNear(local->forward(), {1, 0, 0});
}

TEST_F(TransformTweenTest, PathRunsAtConstantSpeedAndLooksAhead) {
    SceneObject* o = Make("o");
    // The path begins where the object stands, so its two legs are 20 long in all and it covers 10
    // a second. After 0.5 s it is 5 along the first leg, after 1.5 s it is 5 along the second.
    Tween::Path(o, {{10, 0, 0}, {10, 0, 10}}, 2.0f, 0.01f).SetEase(Ease::Linear);
    Seconds(0.5);
    ExpectVecNear(o->position(), {5, 0, 0});
    ExpectVecNear(o->forward(), {1, 0, 0}, 1e-3f);
    Seconds(1.0);
    ExpectVecNear(o->position(), {10, 0, 5});
    ExpectVecNear(o->forward(), {0, 0, 1}, 1e-3f);
    Seconds(0.6);
    EXPECT_EQ(o->position(), glm::vec3(10, 0, 10));
    // At the very end no path is left to look along, so the last direction has to be kept.
    ExpectVecNear(o->forward(), {0, 0, 1}, 1e-3f);
}

TEST_F(TransformTweenTest, PathLooksBackOnTheWayBackOfAYoyo) {
    SceneObject* o = Make("o");
    Tween::Path(o, {{10, 0, 0}, {10, 0, 10}}, 2.0f, 0.01f)
        .SetEase(Ease::Linear)
        .SetLoops(2, LoopType::Yoyo);
    // Half a second into the way back leaves 15 of the 20 units, the middle of the second leg, now
    // facing -z. A second later 5 are left, on the first leg facing -x.
    Seconds(2.5);
    ExpectVecNear(o->position(), {10, 0, 5});
    ExpectVecNear(o->forward(), {0, 0, -1}, 1e-3f);
    Seconds(1.0);
    ExpectVecNear(o->position(), {5, 0, 0});
    ExpectVecNear(o->forward(), {-1, 0, 0}, 1e-3f);
    Seconds(0.6);
    EXPECT_EQ(o->position(), glm::vec3(0.0f));
    ExpectVecNear(o->forward(), {-1, 0, 0}, 1e-3f);
}

TEST_F(TransformTweenTest, RelativePathStartsFromTheObject) {
    SceneObject* o = Make("o");
    o->setPosition({1, 1, 1});
    // The points are offsets from the start (1, 1, 1): the corner is at (1, 5, 1) and the end at
    // (4, 5, 1). Half of the length 4 + 3 is 3.5, which puts y at 4.5.
    Tween::Path(o, {{0, 4, 0}, {3, 4, 0}}, 1.0f).SetEase(Ease::Linear).SetRelative();
    Seconds(0.5);
    ExpectVecNear(o->position(), {1, 4.5f, 1});
    Seconds(0.6);
    EXPECT_EQ(o->position(), glm::vec3(4, 5, 1));
}

// Starts an oscillation on o lasting one second.
using Oscillation = TweenHandle (*)(SceneObject*);

TEST_F(TransformTweenTest, ShakesAndPunchesEndExactlyWhereTheyBegan) {
    struct Case {
        const char* name;
        Oscillation start;
    };
    const Case cases[] = {
        {"shake position",
         [](SceneObject* o) {
             return Tween::ShakePosition(o, 1, {1, 1, 0});
         }},
        {"shake rotation",
         [](SceneObject* o) {
             return Tween::ShakeRotation(o, 1, {20, 20, 20});
         }},
        {"shake scale",
         [](SceneObject* o) {
             return Tween::ShakeScale(o, 1, {0.3f, 0.3f, 0.3f});
         }},
        {"punch position",
         [](SceneObject* o) {
             return Tween::PunchPosition(o, {0, 2, 0}, 1);
         }},
        {"punch rotation",
         [](SceneObject* o) {
             return Tween::PunchRotation(o, {0, 0, 30}, 1);
         }},
        {"punch scale",
         [](SceneObject* o) {
             return Tween::PunchScale(o, {0.5f, 0.5f, 0}, 1, 8, 0.5f);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SceneObject* o = Make("o");
        // Uneven values with no exact binary form, so that adding an offset and taking it away
        // again would probably leave a rounding trace that the exact comparisons catch.
        o->setLocalPosition({0.3f, -1.7f, 2.1f});
        o->setLocalEulerAngles({12, 34, 56});
        o->setLocalScale({1.1f, 0.9f, 1.3f});
        const glm::vec3 position = o->localPosition();
        const glm::quat rotation = o->localRotation();
        const glm::vec3 scale = o->localScale();
        c.start(o);
        bool moved = false;
        for (int frame = 0; frame < 65; ++frame) {
            Frames(1);
            // Without this a tween that did nothing would pass the checks below. The absolute
            // value of the dot product is used because q and -q are the same rotation.
            moved = moved || o->localPosition() != position || o->localScale() != scale ||
                    std::abs(glm::dot(o->localRotation(), rotation)) < 0.9999f;
        }
        EXPECT_TRUE(moved);
        EXPECT_EQ(o->localPosition(), position);
        EXPECT_EQ(o->localScale(), scale);
        EXPECT_NEAR(std::abs(glm::dot(o->localRotation(), rotation)), 1.0f, 1e-6f);
    }
}

TEST_F(TransformTweenTest, ShakeRepeatsForASeed) {
    auto record = [this](uint64_t seed) {
        // Seeding comes right before the shake is created, and each recording uses a fresh object
        // at the same start, so the seed is the one difference between runs.
        Random::Seed(seed);
        SceneObject* o = Make("o");
        Tween::ShakePosition(o, 0.5f, {0.5f, 0.25f, 0.0f});
        std::vector<glm::vec3> samples;
        for (int frame = 0; frame < 31; ++frame) {
            Frames(1);
            samples.push_back(o->localPosition());
        }
        return samples;
    };
    const std::vector<glm::vec3> first = record(42);
    EXPECT_EQ(record(42), first);
    // A different seed must change the path; otherwise the equality above would also hold for a
    // shake that ignored the generator.
    EXPECT_NE(record(43), first);
}

TEST(OscillationTest, ShakeWaypointsKeepStrengthTurnBackAndFade) {
    Random::Seed(7);
    const glm::vec3 strength{0.5f, 0.25f, 0.0f};
    const OffsetWaypoints steady = ShakeWaypoints(1.0f, strength, 10, 45.0f, false);
    ASSERT_EQ(steady.size(), 12u);  // the start, ten shakes, the start again
    EXPECT_EQ(steady.front(), glm::vec3(0.0f));
    EXPECT_EQ(steady.back(), glm::vec3(0.0f));
    // The first and last waypoints are left out: they are zero and have no direction to measure.
    for (size_t i = 1; i + 1 < steady.size(); ++i) {
        // Dividing by the strength of each axis turns the ellipse of possible offsets into a unit
        // circle, so size and angle can be checked apart from the strength.
        const glm::vec2 direction{steady[i].x / strength.x, steady[i].y / strength.y};
        EXPECT_NEAR(glm::length(direction), 1.0f, 1e-5f);  // full size without fade-out
        EXPECT_EQ(steady[i].z, 0.0f);  // no z strength: the shake stays in the plane
        // The first shake follows the zero start and has no predecessor to oppose. For the rest,
        // within 45 degrees of straight back means at least 135 degrees apart, so the dot product
        // of the unit vectors is at most -cos 45, about -0.707.
        if (i > 1) {
            const glm::vec2 previous{steady[i - 1].x / strength.x, steady[i - 1].y / strength.y};
            // Each shake heads back within 45 degrees of straight opposite.
            EXPECT_LE(glm::dot(glm::normalize(direction), glm::normalize(previous)),
                      -std::cos(glm::radians(45.0f)) + 1e-4f);
        }
    }
    const OffsetWaypoints fading = ShakeWaypoints(1.0f, glm::vec3(1.0f), 10, 90.0f, true);
    // Begins at 2 because each shake is compared with the one before it, and stops short of the
    // closing zero, which would be smaller in any case.
    for (size_t i = 2; i + 1 < fading.size(); ++i) {
        EXPECT_LT(glm::length(fading[i]), glm::length(fading[i - 1]));
    }
    EXPECT_NEAR(glm::length(fading[1]), 1.0f, 1e-5f);
}

TEST_F(TransformTweenTest, PunchVisitsItsSwingsAtEqualSteps) {
    SceneObject* o = Make("o");
    o->setLocalPosition({0, 1, 0});
    // Three swings in a quarter second: offsets 3, -1 (half of 2/3 of 3), 1, then back at 0,
    // every four frames of 1/64 s.
    Tween::PunchPosition(o, {0, 3, 0}, 0.25f, 12, 0.5f);
    std::vector<float> heights;
    for (int step = 0; step < 4; ++step) {
        // Four frames of 1/64 s are 1/16 s, a quarter of the punch, so each sample falls exactly
        // on a waypoint and not between two. The heights are the offsets added to the starting y
        // of 1.
        engine.StepFrames(4, 1.0 / 64.0);
        heights.push_back(o->localPosition().y);
    }
    const std::vector<float> expected = {4, 0, 2, 1};
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(heights[i], expected[i], 1e-5f);
    }
}

TEST_F(TransformTweenTest, PunchGoesOutFirstAndElasticityZeroNeverPassesTheStart) {
    SceneObject* o = Make("o");
    // With elasticity 0 the backward swings shrink to nothing, so y may return to the start but
    // not go below it.
    Tween::PunchPosition(o, {0, 1, 0}, 1.0f, 10, 0.0f);
    float highest = 0.0f;
    float lowest = 0.0f;
    float firstMove = 0.0f;
    for (int frame = 0; frame < 61; ++frame) {
        Frames(1);
        const float y = o->localPosition().y;
        // Keeps the first height that differs from the start. If the object never moves this stays
        // 0 and the check for a positive first move fails.
        if (firstMove == 0.0f) {
            firstMove = y;
        }
        highest = std::max(highest, y);
        lowest = std::min(lowest, y);
    }
    EXPECT_GT(firstMove, 0.0f);
    EXPECT_NEAR(highest, 1.0f, 0.1f);
    EXPECT_GE(lowest, 0.0f);
}

}  // namespace
}  // namespace platform::testing
