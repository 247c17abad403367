#pragma once

#include <glm/vec3.hpp>

#include "parkingorder/board/zone.h"
#include "platform/scene/behaviour.h"
#include "platform/tween/tween_handle.h"

namespace parkingorder {

// One car of the board. Its nose is its right axis; it turns about the view axis (z). A press
// on the car (not on the interface over it) asks the manager to drive it into the gap.
class CarController final : public platform::Behaviour {
  public:
    ZoneColor myColor = ZoneColor::None;
    int myPosition = 0;       // zone index it stands in
    bool _checkDone = false;  // stands in the zone of its colour
    bool _moved = false;      // tapped since its last turn: the next turn is a half turn

    // Radius in world units around the car's centre that takes its taps.
    float tapRadius = 0.85f;

    // Stops the running turn and starts a new one: a 180-degree turn over 0.3 s when _moved
    // is set (the car was tapped), otherwise a turn of the nose towards `target` (a direction
    // in the board plane).
    void OnRotate(glm::vec3 target);
    // What a press on the car does: the swipe sound, _moved, then a drive if the manager
    // allows one.
    void OnMouseDown();
    [[nodiscard]] bool isTurning() const;

  protected:
    void OnUpdate() override;

  private:
    platform::Routine TurnTowards(glm::vec3 target);
    void StopTurn();

    platform::RoutineHandle _RotateCorotine;
    platform::TweenHandle halfTurn_;
};

// The car's nose direction in the board plane.
[[nodiscard]] glm::vec3 NoseOf(const platform::SceneObject& car);
// Turns the car so that its nose points along direction (ignored when it has no length).
void SetNose(platform::SceneObject& car, glm::vec3 direction);

}  // namespace parkingorder
