/*
 * Checks how a ParticleEffect emits, moves, ages and draws its particles. The tests start an
 * effect with Play, which emits the burst at once, and then mostly advance the engine by frames of
 * 1/60 s, so the expected counts follow from frames, rate, duration and lifetime. The random
 * generator and the quality profile are shared beyond a single effect, so the tests that depend on
 * them set them before Play.
 */
#include "platform/render/particle_effect.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/core/random.h"
#include "platform/render/render_quality.h"
#include "platform/scene/time.h"
#include "tests/platform/render/render_fixture.h"

namespace platform {
namespace {

class ParticleEffectTest : public RenderFixture {
  protected:
    ParticleEffect* AddEffect() {
        SceneObject* o = engine_->CreateObject("Effect");
        auto* effect = o->AddBehaviour<ParticleEffect>();
        effect->lifetime = 1.0f;
        // A speed of at least 1 keeps every particle moving, so positions change between frames
        // and a velocity can be normalised.
        effect->minSpeed = 1.0f;
        effect->maxSpeed = 4.0f;
        return effect;
    }
    // Returns copies, which can still be compared after the effect has moved on or been destroyed.
    std::vector<glm::vec3> Positions(const ParticleEffect& e) {
        std::vector<glm::vec3> out;
        for (const auto& p : e.particles()) {
            out.push_back(p.position);
        }
        return out;
    }
};

TEST_F(ParticleEffectTest, TheSameSeedRepeatsTheSameParticles) {
    auto run = [this](uint64_t seed) {
        // Seeding inside the run restarts the shared sequence; otherwise the second run with 99
        // would continue where the first left off.
        Random::Seed(seed);
        ParticleEffect* e = AddEffect();
        e->burstCount = 30;
        e->emissionRate = 20.0f;
        e->gravity = {0, -5, 0};
        e->Play();
        Step(20);
        auto positions = Positions(*e);
        engine_->Destroy(&e->object());
        Step();
        return positions;
    };
    const auto first = run(99);
    EXPECT_EQ(first.size(), 30u + 6u);  // the burst and a third of a second at 20 a second
    EXPECT_EQ(run(99), first);
    EXPECT_NE(run(100), first);
}

TEST_F(ParticleEffectTest, BurstThenRateForTheDurationThenParticlesDie) {
    ParticleEffect* e = AddEffect();
    e->burstCount = 10;
    e->emissionRate = 30.0f;
    e->duration = 0.55f;
    e->Play();
    EXPECT_EQ(e->particles().size(), 10u);
    EXPECT_TRUE(e->isPlaying());
    Step(40);  // past the emission, within the first lifetime
    EXPECT_FALSE(e->isEmitting());
    EXPECT_EQ(e->particles().size(), 10u + 16u);  // 16.5 owed, whole particles only
    // 110 frames make about 1.83 s, and a particle born as emission ends at 0.55 s is dead by 1.55
    // s.
    Step(70);                                     // well past every lifetime
    EXPECT_TRUE(e->particles().empty());
    EXPECT_FALSE(e->isPlaying());
}

// Density scales burst, rate and cap alike. At 0.5 the burst is 10 and half a second adds 15, but
// the cap of 20 holds back the rest; at 1.0 the 20 + 30 particles are held to 40.
TEST_F(ParticleEffectTest, TheQualityProfileThinsBurstsRatesAndTheCap) {
    const struct {
        float density;
        std::size_t afterBurst;
        std::size_t afterHalfASecond;  // a rate of 60 a second on top, under a cap of 40
    } cases[] = {{1.0f, 20, 40}, {0.5f, 10, 20}, {0.0f, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.density);
        RenderQuality().particleDensity = c.density;
        ParticleEffect* e = AddEffect();
        e->burstCount = 20;
        e->emissionRate = 60.0f;
        e->maxParticles = 40;
        e->Play();
        EXPECT_EQ(e->particles().size(), c.afterBurst);
        Step(30);
        EXPECT_EQ(e->particles().size(), c.afterHalfASecond);
        engine_->Destroy(&e->object());
        Step();
    }
    // The profile outlives the test, and the last case would leave a density of 0 behind for later
    // ones.
    ResetRenderQuality();
}

TEST_F(ParticleEffectTest, LoopingStartsEachCycleWithABurstUntilStopped) {
    ParticleEffect* e = AddEffect();
    e->burstCount = 5;
    e->duration = 0.25f;
    e->looping = true;
    e->lifetime = 10.0f;
    e->Play();
    // 55 frames make about 0.92 s, with bursts at 0, 0.25, 0.5 and 0.75 s. The lifetime of 10 s
    // keeps all of them alive.
    Step(55);  // into the fourth cycle
    EXPECT_EQ(e->particles().size(), 4u * 5u);
    e->Stop();
    Step(30);
    EXPECT_EQ(e->particles().size(), 20u);
    EXPECT_TRUE(e->isPlaying());  // particles alive
    e->Clear();
    EXPECT_FALSE(e->isPlaying());
}

TEST_F(ParticleEffectTest, ParticlesFollowScaledTime) {
    ParticleEffect* e = AddEffect();
    e->burstCount = 8;
    e->Play();
    Step(2);
    const auto before = Positions(*e);
    engine_->clock().timeScale = 0.0f;
    Step(10);
    EXPECT_EQ(Positions(*e), before);
    engine_->clock().timeScale = 1.0f;
    Step(1);
    EXPECT_NE(Positions(*e), before);
}

TEST_F(ParticleEffectTest, SpreadKeepsDirectionsInsideTheConeAroundUp) {
    ParticleEffect* e = AddEffect();
    e->object().setEulerAngles({0, 0, -90});  // up turned to +x
    e->burstCount = 200;
    // This is the full angle of the cone, so directions stay within 20 degrees of +x, where x is
    // at least cos 20, about 0.94. They fan out in the xy plane, hence z near 0.
    e->spreadDegrees = 40.0f;
    e->Play();
    for (const auto& p : e->particles()) {
        const glm::vec3 d = glm::normalize(p.velocity);
        EXPECT_GT(d.x, std::cos(glm::radians(20.0f)) - 1e-4f);
        EXPECT_NEAR(d.z, 0.0f, 1e-5f);
    }
}

TEST_F(ParticleEffectTest, EachLiveParticleIsDrawnShrinkingAndFading) {
    AddOrthographicCamera();
    ParticleEffect* e = AddEffect();
    e->burstCount = 12;
    e->startSize = 0.4f;
    e->endSize = 0.0f;
    e->startColor = Color(1, 1, 1, 1);
    e->endColor = Color(1, 1, 1, 0);
    e->Play();
    Step();
    const auto commands = WorldCommands();
    ASSERT_EQ(commands.size(), 12u);
    // With a lifetime of 1 s the age is also the share of life spent: the size is 0.4 * 59/60 *
    // 50, about 19.67 pixels, and alpha about 0.983.
    const float t = 1.0f / 60.0f;  // age after one frame
    EXPECT_EQ(commands[0].kind, DrawKind::Ellipse);
    EXPECT_NEAR(commands[0].size.x, 0.4f * (1.0f - t) * 50.0f, 1e-3f);
    EXPECT_NEAR(commands[0].color.a, 1.0f - t, 1e-4f);
}

}  // namespace
}  // namespace platform
