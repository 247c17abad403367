/*
 * Checks EvaluateEase against known values, at its end points, for the symmetry within each In,
 * Out, InOut family, and for how far Back overshoots. Two of the tests reach the eases by casting
 * integers, so they depend on the enumerators running without gaps from 0 up to kEaseCount - 1. A
 * new family has to be added as three neighbours in the same order, or the symmetry test pairs the
 * wrong curves.
 */
#include <cmath>
#include <numbers>

#include <gtest/gtest.h>

#include "platform/tween/ease.h"

namespace platform {
namespace {

TEST(EaseTest, PublishedValues) {
    const float sqrtHalf = std::numbers::sqrt2_v<float> / 2.0f;
    struct Case {
        Ease ease;
        float t;
        float expected;
    };
    // The InOut rows follow from the In rows: InOutCubic at 0.25 is InCubic at 0.5 halved, 0.125 /
    // 2 = 0.0625. OutBounce changes formula at 1/2.75, 2/2.75 and 2.5/2.75, so 0.5, 0.8 and 0.95
    // each test a different arc.
    const Case cases[] = {
        {Ease::Linear, 0.3f, 0.3f},
        {Ease::InSine, 0.5f, 1.0f - sqrtHalf},
        {Ease::OutSine, 0.5f, sqrtHalf},
        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutCubic, 0.25f, 0.0625f},
        {Ease::InQuart, 0.5f, 0.0625f},
        {Ease::OutQuart, 0.5f, 0.9375f},
        {Ease::InOutQuart, 0.75f, 0.96875f},
        {Ease::InQuint, 0.5f, 0.03125f},
        {Ease::OutQuint, 0.5f, 0.96875f},
        {Ease::InOutQuint, 0.25f, 0.015625f},
        {Ease::InExpo, 0.5f, 0.03125f},
        {Ease::OutExpo, 0.5f, 0.96875f},
        {Ease::InOutExpo, 0.25f, 0.015625f},
        {Ease::InCirc, 0.5f, 1.0f - std::sqrt(0.75f)},
        {Ease::OutCirc, 0.5f, std::sqrt(0.75f)},
        {Ease::InOutCirc, 0.25f, (1.0f - std::sqrt(0.75f)) / 2.0f},
        {Ease::InElastic, 0.5f, -0.015625f},
        {Ease::OutElastic, 0.5f, 1.015625f},
        {Ease::InOutElastic, 0.5f, 0.5f},
        {Ease::InBack, 0.5f, -0.0876975f},
        {Ease::OutBack, 0.5f, 1.0876975f},
        {Ease::InOutBack, 0.5f, 0.5f},
        {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::OutBounce, 1.0f / 2.75f, 1.0f},  // the first landing
        {Ease::OutBounce, 0.8f, 0.94f},
        {Ease::OutBounce, 0.95f, 0.98453125f},
        {Ease::InBounce, 0.5f, 0.234375f},
        {Ease::InOutBounce, 0.25f, 0.1171875f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.ease));
        EXPECT_NEAR(EvaluateEase(c.ease, c.t), c.expected, 1e-5f);
    }
}

TEST(EaseTest, EveryEaseStartsAtZeroEndsAtOneAndClampsTime) {
    for (int i = 0; i < kEaseCount; ++i) {
        const auto ease = static_cast<Ease>(i);
        SCOPED_TRACE(i);
        // The ends are compared exactly. A bare 2^(10t - 10) for InExpo would give about 0.001 at
        // 0, so a formula alone is not enough there. That same gap is why the continuity checks
        // below allow 0.01.
        EXPECT_EQ(EvaluateEase(ease, 0.0f), 0.0f);
        EXPECT_EQ(EvaluateEase(ease, 1.0f), 1.0f);
        EXPECT_EQ(EvaluateEase(ease, -0.5f), 0.0f);
        EXPECT_EQ(EvaluateEase(ease, 1.5f), 1.0f);
        // Continuous at the ends: no formula jumps just inside them.
        EXPECT_NEAR(EvaluateEase(ease, 1e-6f), 0.0f, 0.01f);
        EXPECT_NEAR(EvaluateEase(ease, 1.0f - 1e-6f), 1.0f, 0.01f);
    }
}

// Families are laid out In, Out, InOut after Linear; In mirrors Out, InOut joins both halves.
TEST(EaseTest, InMirrorsOutAndInOutJoinsTheHalves) {
    // The bound lets in complete triples only, so family + 2 stays a valid ease.
    for (int family = 1; family + 2 < kEaseCount; family += 3) {
        const auto in = static_cast<Ease>(family);
        const auto out = static_cast<Ease>(family + 1);
        const auto inOut = static_cast<Ease>(family + 2);
        SCOPED_TRACE(family);
        for (float t : {0.1f, 0.3f, 0.45f, 0.6f, 0.9f}) {
            // With InQuad at 0.3 this reads 0.09 = 1 - 0.91, where 0.91 is OutQuad at 0.7.
            EXPECT_NEAR(EvaluateEase(in, t), 1.0f - EvaluateEase(out, 1.0f - t), 1e-5f);
            EXPECT_NEAR(EvaluateEase(inOut, t) + EvaluateEase(inOut, 1.0f - t), 1.0f, 1e-5f);
        }
        // Back's and Elastic's InOut scale their overshoot, so only the others halve In exactly.
        if (in != Ease::InBack && in != Ease::InElastic) {
            // For Quad: InOut at 0.2 is 0.08, half of In at 0.4, which is 0.16.
            EXPECT_NEAR(EvaluateEase(inOut, 0.2f), EvaluateEase(in, 0.4f) / 2.0f, 1e-5f);
        }
    }
}

TEST(EaseTest, BackOvershootsByTheClassicTenPercent) {
    float lowest = 0.0f;
    float highest = 0.0f;
    // The curve is flat around its extreme, so samples 0.001 apart come close enough to it for the
    // 1e-3 tolerance.
    for (int i = 1; i < 1000; ++i) {
        const float t = static_cast<float>(i) / 1000.0f;
        lowest = std::min(lowest, EvaluateEase(Ease::InBack, t));
        highest = std::max(highest, EvaluateEase(Ease::OutBack, t));
    }
    EXPECT_NEAR(lowest, -0.1f, 1e-3f);
    EXPECT_NEAR(highest, 1.1f, 1e-3f);
}

}  // namespace
}  // namespace platform
