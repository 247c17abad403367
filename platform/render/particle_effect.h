#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "platform/core/color.h"
#include "platform/render/renderer.h"

namespace platform {

enum class ParticleShape { Circle, Square };

// A small particle system in world space. Play() starts a cycle: a burst of burstCount
// particles at once, then emissionRate particles per second for duration seconds; a looping
// effect starts the next cycle (burst included) when one ends, until Stop(). Particles leave
// the object's position in directions spread around its up axis (within its xy plane), slow
// or speed up by gravity, and fade and shrink from their start to end colour and size over
// their lifetime. Time is the engine's scaled frame time, and every random draw comes from
// platform::Random, so a seeded run repeats exactly. The render quality's particle density
// thins bursts, rates and the cap alike.
class ParticleEffect : public Renderer {
  public:
    struct Particle {
        glm::vec3 position{0.0f};
        glm::vec3 velocity{0.0f};
        float age = 0.0f;
        float lifetime = 1.0f;
    };

    int burstCount = 20;
    float emissionRate = 0.0f;  // particles per second during a cycle
    float duration = 1.0f;      // seconds per cycle
    bool looping = false;
    bool playOnStart = false;
    float lifetime = 1.0f;  // seconds
    float minSpeed = 1.0f;  // world units per second
    float maxSpeed = 3.0f;
    float spreadDegrees = 360.0f;  // cone around the object's up; 360 is every direction
    glm::vec3 gravity{0.0f, 0.0f, 0.0f};
    Color startColor = Color::White();
    Color endColor = Color::White().WithAlpha(0.0f);
    float startSize = 0.2f;  // world units
    float endSize = 0.0f;
    ParticleShape particleShape = ParticleShape::Circle;
    int maxParticles = 1000;

    void Play();
    // Ends emission; live particles finish their lives.
    void Stop() noexcept { emitting_ = false; }
    // Removes every live particle (emission goes on if playing).
    void Clear() noexcept { particles_.clear(); }
    // Emitting, or particles still alive.
    [[nodiscard]] bool isPlaying() const noexcept { return emitting_ || !particles_.empty(); }
    [[nodiscard]] bool isEmitting() const noexcept { return emitting_; }
    [[nodiscard]] const std::vector<Particle>& particles() const noexcept { return particles_; }
    // Moves the effect forward by seconds (the frame tick does this with the scaled delta).
    void Advance(float seconds);

    void Record(const CameraView& view, DrawList& out) const override;

  protected:
    void OnStart() override;
    void OnUpdate() override;

  private:
    // count scaled by the render quality's particle density.
    [[nodiscard]] static int Thinned(int count);
    void Emit(int count);

    std::vector<Particle> particles_;
    bool emitting_ = false;
    float cycleTime_ = 0.0f;
    float emissionDebt_ = 0.0f;  // fractional particles owed by the rate
};

}  // namespace platform
