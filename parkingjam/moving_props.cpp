/*
 * Simple motions for scene objects, each behaviour working alone on its own object. Three move or
 * turn it every frame by the frame time; the other two act on activation and hide the object after
 * a delay.
 */
#include "parkingjam/moving_props.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/render/screen.h"
#include "platform/scene/engine.h"
#include "platform/scene/time.h"
#include "platform/tween/tween.h"

namespace parkingjam {

using platform::SceneObject;

void WaypointMovement::OnUpdate() {
    if (waypoints.empty()) {
        return;
    }
    // Keeps the index valid if the list has shrunk, and after a finished run, which leaves it one
    // past the end.
    currentWaypointIndex =
        std::clamp(currentWaypointIndex, 0, static_cast<int>(waypoints.size()) - 1);
    SceneObject* target = waypoints[static_cast<size_t>(currentWaypointIndex)].get();
    if (!target) {
        return;
    }
    const glm::vec3 here = object().position();
    const glm::vec3 goal = target->position();
    const float distance = glm::distance(here, goal);
    if (distance > 0.0f) {
        // Moves speed * dt units: speed 2, distance 10 and dt 0.1 give 0.02 of the way, or 0.2
        // units. The cap at 1 prevents overshooting the point.
        const float fraction = std::min(1.0f, speed / distance * platform::Time::deltaTime());
        object().setPosition(here + (goal - here) * fraction);
    }
    if (lookat) {
        object().LookAt(goal);
    }
    if (glm::distance(object().position(), goal) < waypointReachedThreshold) {
        if (++currentWaypointIndex >= static_cast<int>(waypoints.size())) {
            if (loop) {
                currentWaypointIndex = 0;
            } else {
                setEnabled(false);
            }
        }
    }
}

glm::vec3 PendulumRotation::SwingAxis() const {
    const bool landscape = platform::Screen::width() > platform::Screen::height();
    // The default axis (0, 0, -1) becomes (-1, 0, 0) in portrait; a square screen counts as
    // portrait. An axis that is zero, or parallel to y in portrait, cannot be normalised in
    // OnUpdate.
    return landscape ? rotationAxis : glm::cross(glm::vec3{0.0f, 1.0f, 0.0f}, rotationAxis);
}

void PendulumRotation::OnUpdate() {
    const glm::vec3 axis = glm::normalize(SwingAxis());
    const float angle = glm::radians(isSwingingRight ? swingAngle : -swingAngle);
    const glm::quat target = glm::angleAxis(angle, axis);
    const glm::quat now = object().localRotation();
    // Covers a share of the remaining angle, so the swing slows towards its end: at speed 2 and dt
    // 0.02, 60 degrees left become 57.6.
    const float t = std::clamp(swingSpeed * platform::Time::deltaTime(), 0.0f, 1.0f);
    const glm::quat next = glm::slerp(now, target, t);
    object().setLocalRotation(next);
    const float remaining = glm::degrees(glm::angle(glm::inverse(next) * target));
    // The slerp only creeps up on its target, so within 1 degree counts as arrived. Rounding can
    // push the angle's cosine past 1 and give NaN, which also means the two rotations coincide.
    if (remaining < 1.0f || std::isnan(remaining)) {
        isSwingingRight = !isSwingingRight;
    }
}

void RotationController::OnUpdate() {
    const float dt = platform::Time::deltaTime();
    object().Rotate({speedX * dt, speedY * dt, speedZ * dt});
}

void ShakingArm::OnEnable() {
    SceneObject* self = gameObject();
    // Ends an earlier shake first, so that two do not work on the scale at once.
    platform::Tween::Kill(self, true);
    platform::Tween::ShakeScale(self, 0.6f, glm::vec3(0.75f), 10, 30.0f, true);
    Invoke("Hide", 0.65f, [self] { self->SetActive(false); });
}

void MultitaskScript::OnEnable() {
    if (!_delayOff) {
        return;
    }
    SceneObject* self = gameObject();
    Invoke("HideAfterDelay", _delay, [self] {
        if (self->childCount() > 0) {
            // The child is switched off itself, so it stays hidden if the parent is activated
            // again.
            self->child(0)->SetActive(false);
        }
        self->SetActive(false);
    });
}

}  // namespace parkingjam
