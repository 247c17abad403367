#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <glm/vec3.hpp>

#include "platform/physics/box_collider.h"
#include "platform/physics/collider.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/contact.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/engine.h"

namespace platform::testing {

// Entries read "<object> <hook> <other object>", e.g. "car contact-enter wall".
using Journal = std::vector<std::string>;

// Records every contact and trigger hook its object receives; `react` lets a test act inside a
// hook (hook name and the other object).
class EventRecorder : public Behaviour {
  public:
    explicit EventRecorder(Journal& journal) : journal_(journal) {}

    std::vector<Contact> contacts;  // the data of every contact hook, in order
    std::function<void(const std::string& hook, SceneObject& other)> react;

  protected:
    void OnContactEnter(const Contact& c) override { NoteContact("contact-enter", c); }
    void OnContactStay(const Contact& c) override { NoteContact("contact-stay", c); }
    void OnContactExit(const Contact& c) override { NoteContact("contact-exit", c); }
    void OnTriggerEnter(Collider& other) override { Note("trigger-enter", *other.gameObject()); }
    void OnTriggerStay(Collider& other) override { Note("trigger-stay", *other.gameObject()); }
    void OnTriggerExit(Collider& other) override { Note("trigger-exit", *other.gameObject()); }
    void OnTriggerEnter2D(Collider2D& other) override { Note("enter-2d", *other.gameObject()); }
    void OnTriggerExit2D(Collider2D& other) override { Note("exit-2d", *other.gameObject()); }

  private:
    void NoteContact(const std::string& hook, const Contact& c) {
        contacts.push_back(c);
        Note(hook, *c.gameObject);
    }
    void Note(const std::string& hook, SceneObject& other) {
        journal_.push_back(object().name() + " " + hook + " " + other.name());
        if (react) {
            react(hook, other);
        }
    }

    Journal& journal_;
};

// Sets its body's velocity before every physics step, as games drive vehicles.
class VelocityDriver : public Behaviour {
  public:
    explicit VelocityDriver(const glm::vec3& velocity) : velocity(velocity) {}
    glm::vec3 velocity;

  protected:
    void OnPhysicsStep() override {
        if (auto* body = object().GetBehaviour<RigidBody>()) {
            body->setLinearVelocity(velocity);
        }
    }
};

// Moves its object by a fixed offset before every physics step (kinematic or static movers).
class TransformMover : public Behaviour {
  public:
    explicit TransformMover(const glm::vec3& perStep) : perStep(perStep) {}
    glm::vec3 perStep;

  protected:
    void OnPhysicsStep() override { object().setPosition(object().position() + perStep); }
};

// A fresh engine per test, advanced one 0.02 s frame (one physics step) at a time. The journal
// is declared first so it outlives the engine, whose tear-down may still deliver hooks.
class PhysicsTest : public ::testing::Test {
  protected:
    static constexpr double kStep = 0.02;

    void Steps(int count = 1) { engine.StepFrames(count, kStep); }

    SceneObject* Make(const std::string& name, const glm::vec3& position,
                      SceneObject* parent = nullptr) {
        SceneObject* o = engine.CreateObject(name, parent);
        o->setPosition(position);
        return o;
    }
    // A static box collider.
    SceneObject* Box(const std::string& name, const glm::vec3& position,
                     const glm::vec3& size = glm::vec3(1.0f)) {
        SceneObject* o = Make(name, position);
        o->AddBehaviour<BoxCollider>(size);
        return o;
    }
    // A dynamic box without gravity that never sleeps, as driven vehicles are set up.
    RigidBody* DrivenBox(const std::string& name, const glm::vec3& position,
                         const glm::vec3& size = glm::vec3(1.0f)) {
        SceneObject* o = Box(name, position, size);
        auto* body = o->AddBehaviour<RigidBody>();
        body->setUseGravity(false);
        body->setSleepingAllowed(false);
        return body;
    }
    EventRecorder* Record(SceneObject* o) { return o->AddBehaviour<EventRecorder>(journal); }

    // The journal entries containing `fragment`.
    [[nodiscard]] Journal With(const std::string& fragment) const {
        Journal found;
        std::copy_if(journal.begin(), journal.end(), std::back_inserter(found),
                     [&](const std::string& e) { return e.find(fragment) != std::string::npos; });
        return found;
    }
    [[nodiscard]] size_t CountOf(const std::string& entry) const {
        return static_cast<size_t>(std::count(journal.begin(), journal.end(), entry));
    }

    Journal journal;
    Engine engine;
};

}  // namespace platform::testing
