#pragma once

#include <glm/vec2.hpp>

#include "platform/scene/behaviour.h"
#include "platform/scene/handle.h"

namespace lotmanagement {

class GameController;
class ParkedLotHandler;
class StartPoint;
class StartStandHandler;

// Turns each tap on the 3D lot into an action by the tag of the first object a ray from the
// main camera hits: "StandPoint" selects a stand with a waiting car, "ParkingPoint" sends the
// selected car there, "PurchaseButton" buys the stand, point or level of its price tag.
class InputTouchManager final : public platform::Behaviour {
  public:
    platform::Ref<ParkedLotHandler> ParkedLotRef;
    platform::Ref<StartStandHandler> startStandRef;
    platform::Ref<GameController> gameControllerRf;
    platform::Ref<StartPoint> CurrentPoint;  // the selected stand

    // Empties the cash-changed listeners and reloads the scene at once.
    void resets();
    // Acts on a tap at a screen point as if the pointer went down there.
    void Tap(glm::vec2 screen);

  protected:
    void OnUpdate() override;

  private:
    void OnParkingPoint(platform::SceneObject& hit);
    void OnStandPoint(platform::SceneObject& hit);
    void OnPurchaseButton(platform::SceneObject& hit);
};

}  // namespace lotmanagement
