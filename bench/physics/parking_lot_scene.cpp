/*
 * Builds a repeatable scene for timing physics: static boxes first, then cars that never settle.
 * Each car gets a collider, a body limited to one axis and a driver that renews its velocity at
 * every physics step, so the load does not fade as the scene runs.
 */
#include "bench/physics/parking_lot_scene.h"

#include <random>

#include <glm/vec3.hpp>

#include "platform/physics/box_collider.h"
#include "platform/physics/contact.h"
#include "platform/physics/rigid_body.h"

namespace platform::bench {
namespace {

// Drives its car along one axis and reverses on every contact, so the lot keeps moving.
class ShuttleDriver : public Behaviour {
  public:
    explicit ShuttleDriver(const glm::vec3& velocity) : velocity_(velocity) {}

  protected:
    // Setting the velocity anew each step overwrites what a collision did to the car's speed. The
    // object must also hold a RigidBody.
    void OnPhysicsStep() override {
        object().GetBehaviour<RigidBody>()->setLinearVelocity(velocity_);
    }
    // Only the stored velocity flips, say from (4, 0, 0) to (-4, 0, 0); the body receives it at
    // the next OnPhysicsStep.
    void OnContactEnter(const Contact&) override { velocity_ = -velocity_; }

  private:
    glm::vec3 velocity_;
};

void StaticBox(Engine& engine, const glm::vec3& position, const glm::vec3& size, bool trigger) {
    SceneObject* o = engine.CreateObject(trigger ? "zone" : "barrier");
    o->setPosition(position);
    o->AddBehaviour<BoxCollider>(size)->setIsTrigger(trigger);
}

}  // namespace

void BuildParkingLot(Engine& engine) {
    // 4 walls of 10 segments each: 40 static boxes around the lot.
    for (int i = 0; i < 10; ++i) {
        // Centres run from -18 to 18 in steps of 4, so the 4 m segments meet end to end from -20
        // to 20. Walls 1 m thick centred at 20.5 have their inner face at 20.
        const float along = -18.0f + 4.0f * static_cast<float>(i);
        StaticBox(engine, {along, 0.5f, -20.5f}, {4, 1, 1}, false);
        StaticBox(engine, {along, 0.5f, 20.5f}, {4, 1, 1}, false);
        StaticBox(engine, {-20.5f, 0.5f, along}, {1, 1, 4}, false);
        StaticBox(engine, {20.5f, 0.5f, along}, {1, 1, 4}, false);
    }
    // 20 barriers and 20 trigger zones inside, on a fixed pseudo-random layout.
    std::mt19937 random(7);
    // Braced arguments are evaluated left to right, so x is drawn before z. An extra draw would
    // shift every later box.
    std::uniform_real_distribution<float> inside(-17.0f, 17.0f);
    for (int i = 0; i < 20; ++i) {
        StaticBox(engine, {inside(random), 0.5f, inside(random)}, {1, 1, 1}, false);
        StaticBox(engine, {inside(random), 0.5f, inside(random)}, {2, 1, 2}, true);
    }
    // 40 cars in 8 lanes, driven along x (even lanes) or z (odd lanes).
    for (int i = 0; i < 40; ++i) {
        // Car 13, for example, has lane 5, offset 6 and start -8, so it drives along z from (6,
        // 0.5, -8).
        const int lane = i % 8;
        const float offset = -14.0f + 4.0f * static_cast<float>(lane);
        const float start = -15.0f + 7.0f * static_cast<float>(i / 8);
        const bool alongX = lane % 2 == 0;
        SceneObject* car = engine.CreateObject("car");
        car->setPosition(alongX ? glm::vec3(start, 0.5f, offset) : glm::vec3(offset, 0.5f, start));
        car->AddBehaviour<BoxCollider>(alongX ? glm::vec3(2, 1, 1) : glm::vec3(1, 1, 2));
        auto* body = car->AddBehaviour<RigidBody>();
        body->setUseGravity(false);
        // A sleeping body would drop out of the simulation and make the step cheaper.
        body->setSleepingAllowed(false);
        // Leaves one direction of travel free, so a collision can neither turn a car nor push it
        // out of its lane.
        body->setConstraints(RigidBodyConstraints::FreezePositionY |
                             RigidBodyConstraints::FreezeRotation |
                             (alongX ? RigidBodyConstraints::FreezePositionZ
                                     : RigidBodyConstraints::FreezePositionX));
        car->AddBehaviour<ShuttleDriver>(alongX ? glm::vec3(4, 0, 0) : glm::vec3(0, 0, 4));
    }
}

}  // namespace platform::bench
