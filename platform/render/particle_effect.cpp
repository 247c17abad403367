/*
 * Spawns, moves and paints short-lived particles held in one list. Each frame tick goes through
 * Advance, which moves and expires the old particles before emitting new ones, so a newborn is
 * first moved on the next tick. Starting a cycle resets its clock and the fractional emission
 * debt, then fires the burst; Record only reads the list.
 */
#include "platform/render/particle_effect.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "platform/core/random.h"
#include "platform/render/camera_view.h"
#include "platform/render/draw_list.h"
#include "platform/render/render_quality.h"
#include "platform/scene/time.h"

namespace platform {

void ParticleEffect::Play() {
    emitting_ = true;
    cycleTime_ = 0.0f;
    emissionDebt_ = 0.0f;
    Emit(Thinned(burstCount));
}

int ParticleEffect::Thinned(int count) {
    const float density = std::clamp(RenderQuality().particleDensity, 0.0f, 1.0f);
    // Rounds to nearest with halves away from zero: 5 at density 0.5 gives 3, while 1 at 0.25
    // gives none.
    return static_cast<int>(std::lround(static_cast<float>(count) * density));
}

void ParticleEffect::OnStart() {
    if (playOnStart) {
        Play();
    }
}

void ParticleEffect::OnUpdate() {
    Advance(Time::deltaTime());
}

void ParticleEffect::Emit(int count) {
    const SceneObject& o = object();
    const glm::vec3 origin = o.position();
    const glm::vec3 up = o.up();
    const glm::vec3 right = o.right();
    const int cap = Thinned(maxParticles);
    // The cap is tested per particle, and whatever does not fit is dropped rather than owed to a
    // later tick.
    for (int i = 0; i < count && static_cast<int>(particles_.size()) < cap; ++i) {
        const float half = 0.5f * std::clamp(spreadDegrees, 0.0f, 360.0f);
        const float angle = glm::radians(Random::Range(-half, half));
        const float speed = Random::Range(minSpeed, maxSpeed);
        const glm::vec3 direction = up * std::cos(angle) + right * std::sin(angle);
        // The floor on lifetime keeps the age / lifetime division in Record away from zero.
        particles_.push_back({origin, direction * speed, 0.0f, std::max(lifetime, 1e-3f)});
    }
}

void ParticleEffect::Advance(float seconds) {
    if (seconds <= 0.0f) {
        return;
    }
    for (Particle& p : particles_) {
        p.velocity += gravity * seconds;
        p.position += p.velocity * seconds;
        p.age += seconds;
    }
    // Expiring before emission frees room under the cap for this tick's particles.
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
    if (!emitting_) {
        return;
    }
    const float length = std::max(duration, 1e-3f);
    float left = seconds;
    // Splits a long tick at cycle ends: with duration 1, cycleTime_ 0.75 and 0.5 seconds to go, it
    // emits for 0.25, ends the cycle, then spends the other 0.25 in the next one if looping.
    while (emitting_ && left > 0.0f) {
        const float remaining = length - cycleTime_;
        const float step = std::min(left, remaining);
        emissionDebt_ +=
            emissionRate * step * std::clamp(RenderQuality().particleDensity, 0.0f, 1.0f);
        // Only whole particles are emitted and the fraction carries over: a debt of 2.5 emits 2
        // and keeps 0.5.
        const int due = static_cast<int>(emissionDebt_);
        emissionDebt_ -= static_cast<float>(due);
        Emit(due);
        cycleTime_ += step;
        left -= step;
        if (step >= remaining) {
            if (looping) {
                cycleTime_ = 0.0f;
                Emit(Thinned(burstCount));
            } else {
                emitting_ = false;
            }
        }
    }
}

void ParticleEffect::Record(const CameraView& view, DrawList& out) const {
    const float nearZ = view.lens().nearClip;
    for (const Particle& p : particles_) {
        const float t = std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
        const Color c = Tinted(Color::Lerp(startColor, endColor, t));
        const glm::vec3 s = view.WorldToScreen(p.position);
        if (c.a <= 0.0f || (view.perspective() && s.z < nearZ)) {
            continue;
        }
        const float pixels = (startSize + (endSize - startSize) * t) * view.PixelsPerUnit(s.z);
        if (pixels <= 0.0f) {
            continue;
        }
        if (particleShape == ParticleShape::Square) {
            out.FillRect({s.x - pixels * 0.5f, s.y - pixels * 0.5f, pixels, pixels}, c).transient =
                true;
        } else {
            out.FillEllipse({s.x, s.y}, {pixels, pixels}, c).transient = true;
        }
    }
}

}  // namespace platform
