/*
 * Plays one hammer blow from a clock and tells the game about it. Each frame the swing adds scaled
 * time, poses the pivot from the total, and at two moments calls the script beside it: first to
 * spawn the explosion, then to hand control back to the gameplay handler. The builders lower down
 * assemble the hammer and its particle bursts from code and are registered as engine templates, so
 * both can be spawned by name.
 */
#include "parkingjam/hammer_script.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "parkingjam/gameplay_handler.h"
#include "parkingjam/mesh_parts.h"
#include "platform/render/camera.h"
#include "platform/render/particle_effect.h"
#include "platform/scene/engine.h"
#include "platform/scene/time.h"

namespace parkingjam {

using platform::Color;
using platform::SceneObject;

void HammerScript::ExplosionEffect() {
    // The template named here must be registered before the blow lands; RegisterHammerTemplates
    // does that for the default name.
    engine().Instantiate(explosion, object().position(), object().rotation());
}

void HammerScript::FunctionalityAfterHammerAnimFinishes() {
    if (GameplayHandler* handler = GameplayHandler::instance) {
        handler->HammerMethod();
    }
}

// The hammer stands on the vehicle whichever way that faces; the swing reads best square to
// the camera, so the facing node takes the camera's heading.
void HammerSwing::OnStart() {
    // Without a main camera or a facing node the hammer keeps the heading it was spawned with.
    const platform::Camera* camera = platform::Camera::main();
    SceneObject* f = facing.get();
    if (camera && f) {
        const glm::vec3 ahead = camera->object().forward();
        // Only the heading is taken, not the camera's tilt, so the hammer stays upright under a
        // camera that looks down.
        const float yaw = std::atan2(ahead.x, ahead.z);
        f->setRotation(glm::angleAxis(yaw, glm::vec3{0.0f, 1.0f, 0.0f}));
    }
    // At time zero the scale is zero, so the hammer isn't seen at full size before its first
    // update.
    Pose(0.0f);
}

void HammerSwing::OnUpdate() {
    if (ended_) {
        return;
    }
    time_ += platform::Time::deltaTime();
    Pose(time_);
    // The flags make each call happen once. Both tests run in the same update, so even a single
    // long frame past the end still strikes first and finishes second.
    if (!struck_ && time_ >= kImpactSeconds) {
        struck_ = true;
        if (HammerScript* s = script.get()) {
            s->ExplosionEffect();
        }
    }
    if (time_ >= kEndSeconds) {
        ended_ = true;
        if (HammerScript* s = script.get()) {
            s->FunctionalityAfterHammerAnimFinishes();
        }
    }
}

// Raised and growing in, an accelerating slam, a small bounce, a rest, then shrinking away.
void HammerSwing::Pose(float t) {
    SceneObject* p = pivot.get();
    if (!p) {
        return;
    }
    float angle = 0.0f;
    if (t < kImpactSeconds) {
        const float u = t / kImpactSeconds;
        // Falls slowly at first, then fast: halfway to the impact u is 0.5 and the angle is still
        // 80 * 0.75 = 60 degrees; it reaches 0 at the impact.
        angle = kRaisedDegrees * (1.0f - u * u);
    } else if (t < kImpactSeconds + 0.16f) {
        const float u = (t - kImpactSeconds) / 0.16f;
        // A parabola that is 0 at both ends and peaks at u = 0.5, so the head lifts 14 degrees at
        // 0.23 s and rests again from 0.31 s.
        angle = 14.0f * 4.0f * u * (1.0f - u);
    }
    p->setLocalEulerAngles({0.0f, 0.0f, -angle});  // negative: the head rises
    const float grow = std::min(t / 0.06f, 1.0f);
    const float shrink = std::clamp((kEndSeconds - t) / 0.2f, 0.0f, 1.0f);
    // The smaller factor wins: full size is reached at 0.06 s, and the shrinking starts at 0.5 s
    // to end at zero size at 0.7 s, when the swing finishes.
    object().setLocalScale(glm::vec3(std::min(grow, shrink)));
}

namespace {

// A mallet across the vehicle: the handle's end on a pivot beside it, the head over the roof
// when the pivot is at rest.
SceneObject* BuildHammer(platform::Engine& engine, SceneObject* parent) {
    SceneObject* root = engine.CreateObject("Hammer", parent);
    SceneObject* facing = engine.CreateObject("Facing", root);
    SceneObject* pivot = engine.CreateObject("Pivot", facing);
    // The head hangs 3.4 to the other side of the pivot, which brings it back over the root's
    // centre at rest. Change this offset and the head's together.
    pivot->setLocalPosition({3.4f, 2.2f, 0.0f});
    const Color wood = Color::Hex(0xC68642);
    const Color steel = Color::Hex(0x7F8C9A);
    AddBox(engine, pivot, "Handle", {3.4f, 0.4f, 0.4f}, {-1.7f, 0.0f, 0.0f}, wood, 40);
    AddBox(engine, pivot, "Grip", {1.0f, 0.5f, 0.5f}, {-0.5f, 0.0f, 0.0f}, Color::Hex(0xE63946),
           40);
    AddBox(engine, pivot, "Head", {1.7f, 1.4f, 1.4f}, {-3.4f, 0.0f, 0.0f}, steel, 41);
    AddBox(engine, pivot, "Band", {0.4f, 1.48f, 1.48f}, {-3.4f, 0.0f, 0.0f}, Color::Hex(0xFFC53D),
           42);
    auto* script = root->AddBehaviour<HammerScript>();
    script->explosion = kHammerExplosionTemplate;
    auto* swing = root->AddBehaviour<HammerSwing>();
    swing->facing = facing;
    swing->pivot = pivot;
    swing->script = script;
    return root;
}

platform::ParticleEffect* Burst(platform::Engine& engine, SceneObject* parent, const char* name,
                                Color color, int count, float speed, float size,
                                platform::ParticleShape shape) {
    auto* burst = engine.CreateObject(name, parent)->AddBehaviour<platform::ParticleEffect>();
    burst->burstCount = count;
    burst->lifetime = 0.6f;
    burst->minSpeed = speed * 0.4f;
    // Particles start at between 40% and 100% of the given speed, so a burst spreads in depth
    // instead of forming a shell.
    burst->maxSpeed = speed;
    burst->spreadDegrees = 160.0f;
    burst->gravity = {0.0f, -7.0f, 0.0f};
    burst->startColor = color;
    burst->endColor = color.WithAlpha(0.0f);
    burst->startSize = size;
    burst->endSize = size * 0.3f;
    burst->particleShape = shape;
    burst->playOnStart = true;
    burst->sortingOrder = 70;
    return burst;
}

// Sparks and dust off the roof, gone after a second.
SceneObject* BuildExplosion(platform::Engine& engine, SceneObject* parent) {
    SceneObject* root = engine.CreateObject("HammerExplosion", parent);
    SceneObject* at = engine.CreateObject("Impact", root);
    at->setLocalPosition({0.0f, 1.4f, 0.0f});
    Burst(engine, at, "Sparks", Color::Hex(0xFFC53D), 30, 8.0f, 0.5f,
          platform::ParticleShape::Square);
    Burst(engine, at, "Flash", Color::Hex(0xFF7A2F), 16, 4.5f, 0.7f,
          platform::ParticleShape::Circle);
    Burst(engine, at, "Dust", Color(1.0f, 1.0f, 1.0f, 0.6f), 10, 3.0f, 0.6f,
          platform::ParticleShape::Circle);
    // The delay must outlast the bursts' lifetime of 0.6 s, or the particles would vanish in
    // mid-flight.
    engine.Destroy(root, 1.0f);
    return root;
}

}  // namespace

void RegisterHammerTemplates(platform::Engine& engine) {
    engine.RegisterTemplate(kHammerTemplate, BuildHammer);
    engine.RegisterTemplate(kHammerExplosionTemplate, BuildExplosion);
}

}  // namespace parkingjam
