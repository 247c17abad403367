/*
 * Walks a pedestrian back and forth along a list of waypoints and swings its limbs to match. Each
 * update first decides whether to stop, because of a hold or a vehicle ahead, then passes that on
 * to the walk cycle, picks the target point and takes a step. The hold and release functions at
 * the end set the flag that the update reads, so a hold lasts across frames.
 */
#include "parkingjam/waypoints.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "parkingjam/pj_layers.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/time.h"

namespace parkingjam {

using platform::SceneObject;

PedestrianRoute::PedestrianRoute(bool measuresFromPlayer, int firstPoint,
                                 float lookAheadWidthDivisor)
    : current(firstPoint),
      measuresFromPlayer_(measuresFromPlayer),
      lookAheadWidthDivisor_(lookAheadWidthDivisor) {}

void PedestrianRoute::OnCreate() {
    anim = object().GetBehaviourInChildren<WalkCycle>(true);
}

void PedestrianRoute::OnStart() {
    newScale = object().localScale();
    // Narrows only the x size of the look-ahead box. It is taken once at start, so a later change
    // of scale has no effect on it.
    newScale.x /= lookAheadWidthDivisor_;
}

void PedestrianRoute::OnEnable() {
    if (WalkCycle* walk = anim.get()) {
        walk->SetBool(true);
    }
}

void PedestrianRoute::OnDisable() {
    if (WalkCycle* walk = anim.get()) {
        walk->SetBool(false);
    }
}

bool PedestrianRoute::VehicleAhead() const {
    // Leaves out the characters' layer, so that pedestrians do not block the view. Both casts also
    // ignore triggers, so an exit point's probe does not stop a walker.
    const platform::LayerMaskBits mask =
        platform::kDefaultRaycastLayers & ~platform::LayerBit(kCharactersLayer);
    auto isVehicle = [](const std::optional<platform::RaycastHit>& hit) {
        if (!hit || !hit->gameObject) {
            return false;
        }
        // A hit may land on a child's collider, while the tag sits on the object of the body.
        const SceneObject* o = hit->rigidBody ? hit->rigidBody->gameObject() : hit->gameObject;
        return o->CompareTag("Draggable");
    };
    const SceneObject* ray = fwdRayPoint ? fwdRayPoint.get() : &object();
    if (isVehicle(platform::Physics::Raycast(ray->position(), ray->forward(), rayDistance, mask,
                                             platform::QueryTriggers::Ignore))) {
        return true;
    }
    // The box catches vehicles that the thin ray passes beside.
    return isVehicle(platform::Physics::BoxCast(
        object().position() + glm::vec3{0, newScale.y, 0}, newScale, object().forward(),
        object().rotation(), rayDistance, mask, platform::QueryTriggers::Ignore));
}

// Turns round at both ends without repeating the end point: three waypoints give 0, 1, 2, 1, 0, 1.
// With a single waypoint the index stays 0 and just the direction flips.
void PedestrianRoute::Advance() {
    const int last = static_cast<int>(waypoints.size()) - 1;
    if (!isMovingReverse) {
        if (++current > last) {
            isMovingReverse = true;
            current = std::max(last - 1, 0);
        }
    } else {
        const int reached = current;
        current = std::max(current - 1, 0);
        if (reached <= 1) {
            isMovingReverse = false;
            current = reached == 1 ? 0 : std::min(1, last);
        }
    }
}

void PedestrianRoute::OnUpdate() {
    stopMove = held || VehicleAhead();
    if (WalkCycle* walk = anim.get()) {
        walk->SetBool(!stopMove);
    }
    if (waypoints.empty()) {
        return;
    }
    // Guards against a first point outside the list, or a list that has since become shorter.
    current = std::clamp(current, 0, static_cast<int>(waypoints.size()) - 1);
    const SceneObject* from = measuresFromPlayer_ && player ? player.get() : &object();
    SceneObject* target = waypoints[static_cast<size_t>(current)].get();
    if (!target) {
        return;
    }
    if (glm::distance(from->position(), target->position()) <= WPradius) {
        Advance();
        target = waypoints[static_cast<size_t>(current)].get();
        if (!target) {
            return;
        }
    }
    glm::vec3 goal = target->position();
    // Keeps the pedestrian at its own height, so it neither climbs nor tilts toward a point set
    // higher or lower.
    goal.y = object().position().y;
    const glm::vec3 here = object().position();
    const glm::vec3 toward = goal - here;
    const float distance = glm::length(toward);
    if (distance > 1e-4f) {
        object().LookAt(goal);
    }
    if (!stopMove && distance > 0.0f) {
        // Capped at the remaining distance so that a long frame cannot overshoot: with 0.1 left
        // and 0.2 of travel, it moves 0.1.
        const float step = std::min(distance, speed * platform::Time::deltaTime());
        object().setPosition(here + toward / distance * step);
    }
}

void WalkCycle::OnUpdate() {
    if (moving_) {
        phase_ += platform::Time::deltaTime() * stepsPerSecond * 6.2831853f;
    } else {
        phase_ *= 0.8f;  // the limbs come to rest
    }
    // Legs swing up to 32 degrees in opposite directions, and each arm goes against the leg on its
    // side at 0.8 of that.
    const float swing = 32.0f * std::sin(phase_);
    auto set = [](const platform::Ref<SceneObject>& limb, float degrees) {
        if (SceneObject* o = limb.get()) {
            o->setLocalEulerAngles({degrees, 0.0f, 0.0f});
        }
    };
    set(leftLeg, swing);
    set(rightLeg, -swing);
    set(leftArm, -swing * 0.8f);
    set(rightArm, swing * 0.8f);
}

// The route may sit on the object itself or on its first child; otherwise the result is null and
// holding or releasing does nothing.
PedestrianRoute* RouteOf(SceneObject& pedestrian) {
    if (auto* own = pedestrian.GetBehaviour<PedestrianRoute>()) {
        return own;
    }
    return pedestrian.childCount() > 0 ? pedestrian.child(0)->GetBehaviour<PedestrianRoute>()
                                       : nullptr;
}

void HoldPedestrian(SceneObject& pedestrian) {
    if (PedestrianRoute* route = RouteOf(pedestrian)) {
        route->held = true;
        // Takes effect at once instead of at the next update, which works stopMove out anew from
        // held.
        route->stopMove = true;
        if (WalkCycle* walk = route->anim.get()) {
            walk->SetBool(false);
        }
    }
}

void ReleasePedestrian(SceneObject& pedestrian) {
    if (PedestrianRoute* route = RouteOf(pedestrian)) {
        route->held = false;
        // Lasts until the next update, which stops the pedestrian again if a vehicle is ahead.
        route->stopMove = false;
        if (WalkCycle* walk = route->anim.get()) {
            walk->SetBool(true);
        }
    }
}

}  // namespace parkingjam
