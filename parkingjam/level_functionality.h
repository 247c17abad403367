#pragma once

#include "platform/scene/handle.h"
#include "platform/scene/single_instance.h"

namespace parkingjam {

// The state of the level being played: how many vehicles it has and how many have left, the
// move budget of a boss level, and whether its outcome has been decided.
class LevelFunctionality : public platform::SingleInstance<LevelFunctionality> {
  public:
    int totalVehicles = 0;
    int vehiclesParked = 0;
    bool flag = false;  // the outcome is decided
    platform::Ref<platform::SceneObject> hurldesParentObj;
    platform::Ref<platform::SceneObject> characters;
    platform::Ref<platform::SceneObject> vehiclesContainer;
    platform::Ref<platform::SceneObject> envGO;
    bool isBossLevel = false;
    int totalMoves = 0;

    // Every vehicle has left: the win, once.
    void CheckCompletionStatus();
    // A pedestrian was hit: the loss, once.
    void CheckFailStatus();
    // The power-up buttons' visibility after the build.
    void PowerUpBtnsActivation();
};

}  // namespace parkingjam
