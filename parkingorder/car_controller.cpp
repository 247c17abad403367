/*
 * Turns a car on the board and passes presses on it to the manager. Two kinds of turn write the
 * same rotation: a routine that brings the nose round frame by frame, and a 180-degree tween used
 * once after a press. A new turn request therefore stops both before it starts one.
 */
#include "parkingorder/car_controller.h"

#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "parkingorder/board_picking.h"
#include "parkingorder/game_manager_parking_order.h"
#include "platform/audio/audio.h"
#include "platform/input/input.h"
#include "platform/scene/engine.h"
#include "platform/scene/time.h"
#include "platform/tween/tween.h"

namespace parkingorder {

namespace {
constexpr float kTurnSpeed = 7.0f;  // direction units per second
constexpr float kHalfTurnSeconds = 0.3f;

// The last step returns target itself, not a value near it, so TurnTowards can loop on plain
// inequality.
glm::vec3 MoveTowards(glm::vec3 current, glm::vec3 target, float maxStep) {
    const glm::vec3 delta = target - current;
    const float distance = glm::length(delta);
    return distance <= maxStep || distance == 0.0f ? target : current + delta / distance * maxStep;
}
}  // namespace

glm::vec3 NoseOf(const platform::SceneObject& car) {
    glm::vec3 right = car.right();
    right.z = 0.0f;
    return right;
}

// The angle is measured from the +x axis, so (0, 1) gives 90 degrees; any tilt the car had is
// replaced.
void SetNose(platform::SceneObject& car, glm::vec3 direction) {
    if (glm::length(glm::vec3(direction.x, direction.y, 0.0f)) < 1e-5f) {
        return;
    }
    const float angle = std::atan2(direction.y, direction.x);
    car.setRotation(glm::angleAxis(angle, glm::vec3(0.0f, 0.0f, 1.0f)));
}

void CarController::OnRotate(glm::vec3 target) {
    StopTurn();
    if (_moved) {
        halfTurn_ =
            platform::Tween::RotateBy(gameObject(), {0.0f, 0.0f, 1.0f}, 180.0f, kHalfTurnSeconds)
                .SetEase(platform::Ease::Linear);
        _moved = false;
        return;
    }
    _RotateCorotine = StartRoutine(TurnTowards(target));
}

// Moves the tip of the direction vector in a straight line, not by an angle, so the time depends
// on the target's length: from (1, 0) to (0, 3) is 3.16 units, about 0.45 s at 7 per second. When
// the target lies right behind, the vector can pass through almost zero, and SetNose skips that
// frame.
platform::Routine CarController::TurnTowards(glm::vec3 target) {
    target.z = 0.0f;
    glm::vec3 direction = NoseOf(object());
    while (direction != target) {
        direction = MoveTowards(direction, target, kTurnSpeed * platform::Time::deltaTime());
        SetNose(object(), direction);
        co_await platform::NextFrame();
    }
}

void CarController::StopTurn() {
    StopRoutine(_RotateCorotine);
    _RotateCorotine = {};
    halfTurn_.Kill();
}

bool CarController::isTurning() const {
    return engine().routines().IsRunning(_RotateCorotine) || halfTurn_.IsActive();
}

void CarController::OnMouseDown() {
    platform::Audio::PlayOneShot("whoosh", 0.6f);
    // Set on every tap, a refused one too: the car's next turn is then a half turn.
    _moved = true;
    if (GameManager_ParkingOrder* manager = GameManager_ParkingOrder::Instance()) {
        manager->MoveCar(myPosition);
    }
}

void CarController::OnUpdate() {
    if (!platform::Input::GetPointerDown()) {
        return;
    }
    const auto point = BoardPointUnderPointer(platform::Input::pointerPosition());
    // Depth is left out of the distance. With the default radius, a press 0.6 right of and 0.6
    // above the centre is 0.849 away and still counts.
    if (point &&
        glm::length(glm::vec3(point->x, point->y, 0.0f) -
                    glm::vec3(object().position().x, object().position().y, 0.0f)) <= tapRadius) {
        OnMouseDown();
    }
}

}  // namespace parkingorder
