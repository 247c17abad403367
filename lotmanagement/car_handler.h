#pragma once

#include <string>
#include <string_view>

#include <glm/vec3.hpp>

#include "lotmanagement/model/lot_types.h"
#include "platform/core/color.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/handle.h"
#include "services/send_message.h"

namespace platform {
class NavAgent;
class UiImage;
class UiText;
}  // namespace platform

namespace lotmanagement {

class DestinationHandler;
class GameController;
class InputTouchManager;
class StartPoint;

// One car of the lot and its cycle: idle in its pool, slid onto a stand, a countdown while it
// waits there, a drive to the point it is sent to, a parking bar, the reward, backing out and
// driving away; or, when the countdown runs out, a retreat without reward.
class CarHandler final : public platform::Behaviour, public MessageReceiver {
  public:
    // --- authored ---
    CarSituationStates CarSituationState = CarSituationStates::IsFreenNow;
    Cartype CarType = Cartype::simple;
    platform::Ref<platform::SceneObject> Fillertimer;  // first child: the fill image
    platform::Color startFiller{0.0f, 1.0f, 0.0f, 1.0f};
    platform::Color mediumFiller{1.0f, 0.0f, 1.0f, 1.0f};
    platform::Color EndFiller{1.0f, 0.0f, 0.0f, 1.0f};
    platform::Ref<platform::SceneObject> priceObj;  // reward label; first child: its text
    int rewardedCash = 0;
    platform::Ref<GameController> GCRef;
    platform::Ref<InputTouchManager> InputRef;

    // --- state ---
    platform::Ref<DestinationHandler> CurrentDesScript;
    platform::Ref<platform::UiImage> FillerImage;
    platform::Ref<platform::UiText> Reward;
    float ParkCompleteFillerSpeed = 0.0f;
    bool playHorn = true;

    // Called by the stand handler when the car stands on its stand: starts the countdown.
    void onStartStandReached(float StartTimerTime, float DecreaseSpeed, float increaseSpeed,
                             StartPoint* currentPoint);
    // Hides the bar and the reward label, empties the bar and stops every routine of the car.
    void stopTimerCorotine();
    // The arrival notifier's message: the car stands on the point it was sent to.
    void ParkingDoneAtPlace();
    bool ReceiveMessage(std::string_view methodName) override;

    // Sends the car along a computed path (the agent on, its movement switch on).
    void DriveTo(const platform::SceneObject& target);
    [[nodiscard]] platform::NavAgent* agent() const;
    [[nodiscard]] StartPoint* stand() const { return stand_.get(); }

  protected:
    void OnStart() override;

  private:
    void starter();
    platform::Routine StartTimer(float startTimerTime, float decreaseSpeed, float increaseSpeed);
    platform::Routine moveBackToStart(glm::vec3 backPos, float time);
    platform::Routine SmoothSetRotation(platform::Ref<DestinationHandler> point, float time);
    platform::Routine afterParkingComplete();
    platform::Routine exitToPos(glm::vec3 pos, float time);
    // One countdown frame: the fill lowered and coloured, the horn once below 0.3.
    void CountDown(float decreaseSpeed);
    void ShowBar(float fill);
    void SetFill(float fill);
    [[nodiscard]] float Fill() const;
    void StopAgent();

    platform::Ref<StartPoint> stand_;
};

}  // namespace lotmanagement
