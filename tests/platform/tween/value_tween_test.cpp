/*
 * Checks that tweens blend each supported value type and drive the caller's setters. HalfAndEnd
 * runs one linear tween per type and returns its middle and final values, taking the stepping
 * function from the fixture that calls it. The remaining tests cover incremental loops on a color
 * and the fade and fill helpers, comparing against values worked out from start, end and elapsed
 * time.
 */
#include <glm/vec2.hpp>

#include "platform/core/color.h"
#include "tests/platform/tween/tween_test_support.h"

namespace platform::testing {
namespace {

using ValueTweenTest = TweenTest;

// Tweens a T from start to end over one second, linearly, and reports half way and at the end.
template <class T>
std::pair<T, T> HalfAndEnd(EngineTest& test, T start, T end, void (*step)(EngineTest&, double)) {
    T current = start;
    // The lambdas refer to the local above, so the tween has to end before this function returns.
    // The two steps add up to 1.1 s against a duration of 1 s.
    Tween::To<T>([&] { return current; }, [&](T v) { current = v; }, end, 1.0f)
        .SetEase(Ease::Linear);
    step(test, 0.5);
    const T half = current;
    step(test, 0.6);
    return {half, current};
}

class ValueTypesTest : public EngineTest {
  protected:
    // Static, so that it can be passed as HalfAndEnd's function pointer. The downcast holds
    // because the callers pass their own fixture as the test.
    static void Step(EngineTest& test, double seconds) {
        static_cast<ValueTypesTest&>(test).Seconds(seconds);
    }
};

TEST_F(ValueTypesTest, EveryValueTypeBlendsAndEndsExactly) {
    {
        const auto [half, end] = HalfAndEnd<float>(*this, 1.0f, 3.0f, Step);
        EXPECT_NEAR(half, 2.0f, 1e-4f);
        EXPECT_EQ(end, 3.0f);
    }
    {
        // The second component crosses zero, from 4 to -4, so its midpoint is 0.
        const auto [half, end] = HalfAndEnd<glm::vec2>(*this, {0, 4}, {2, -4}, Step);
        EXPECT_NEAR(half.x, 1.0f, 1e-4f);
        EXPECT_NEAR(half.y, 0.0f, 1e-4f);
        EXPECT_EQ(end, glm::vec2(2, -4));
    }
    {
        const auto [half, end] = HalfAndEnd<glm::vec3>(*this, {0, 0, 0}, {1, 2, 3}, Step);
        ExpectVecNear(half, {0.5f, 1.0f, 1.5f});
        EXPECT_EQ(end, glm::vec3(1, 2, 3));
    }
    {
        const Color to = Color::Hex(0x336699).WithAlpha(0.2f);
        const auto [half, end] = HalfAndEnd<Color>(*this, Color::Black(), to, Step);
        // Channels blend independently. Black has zero red, green and blue, so half way is half
        // the target; alpha goes from 1 to 0.2 and passes 0.6.
        EXPECT_NEAR(half.r, to.r / 2.0f, 1e-4f);
        EXPECT_NEAR(half.g, to.g / 2.0f, 1e-4f);
        EXPECT_NEAR(half.b, to.b / 2.0f, 1e-4f);
        EXPECT_NEAR(half.a, 0.6f, 1e-4f);
        EXPECT_EQ(end, to);
    }
}

TEST_F(ValueTweenTest, ColorIncrementalLoopsAddTheWholeChangeEachLoop) {
    Color tint{0.1f, 0.2f, 0.3f, 0.0f};
    Tween::To<Color>([&] { return tint; }, [&](Color c) { tint = c; }, {0.2f, 0.2f, 0.3f, 0.25f},
                     1.0f)
        .SetLoops(3, LoopType::Incremental);
    // Each loop adds end minus start again: red is 0.1 + 3 * 0.1 = 0.4 and alpha 3 * 0.25 = 0.75.
    // Green has no change to add and must stay exactly equal.
    Seconds(3.1);
    EXPECT_NEAR(tint.r, 0.4f, 1e-5f);
    EXPECT_NEAR(tint.a, 0.75f, 1e-5f);
    EXPECT_EQ(tint.g, 0.2f);
}

TEST_F(ValueTweenTest, FadeAndFillAmountDriveTheirSetters) {
    float alpha = 1.0f;
    float fill = 0.0f;
    Tween::Fade([&] { return alpha; }, [&](float a) { alpha = a; }, 0.0f, 0.5f)
        .SetEase(Ease::Linear);
    Tween::FillAmount([&] { return fill; }, [&](float f) { fill = f; }, 0.8f, 1.0f)
        .SetEase(Ease::Linear)
        .SetDelay(0.5f);
    Seconds(0.25);
    EXPECT_NEAR(alpha, 0.5f, 1e-3f);
    EXPECT_EQ(fill, 0.0f);
    // At one second the fade is long over, and the fill is 0.5 s past its delay, half way to 0.8.
    Seconds(0.75);
    EXPECT_EQ(alpha, 0.0f);
    EXPECT_NEAR(fill, 0.4f, 1e-3f);
}

}  // namespace
}  // namespace platform::testing
