/*
 * Runs a car's cycle as a chain of routines in which each stage starts the next. On a stand,
 * StartTimer counts down and moveBackToStart retreats when the bar is empty; after arrival,
 * afterParkingComplete fills the bar and pays, then exitToPos drives the car off and puts it back
 * at its start. Both branches end by setting IsFreenNow. The fill image is the shared progress
 * value, lowered from 1 to 0 by the countdown and raised from 0 to 1 by parking, so only one of
 * the two may run at a time.
 */
#include "lotmanagement/car_handler.h"

#include <algorithm>

#include <glm/gtc/quaternion.hpp>

#include "lotmanagement/destination_handler.h"
#include "lotmanagement/game_controller.h"
#include "lotmanagement/input_touch_manager.h"
#include "lotmanagement/model/lot_rules.h"
#include "lotmanagement/scene_toggles.h"
#include "lotmanagement/start_point.h"
#include "platform/navigation/nav_agent.h"
#include "platform/scene/time.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_text.h"

namespace lotmanagement {

void CarHandler::OnStart() {
    starter();
}

void CarHandler::starter() {
    if (Fillertimer && Fillertimer->childCount() > 0) {
        FillerImage = Fillertimer->child(0)->GetBehaviour<platform::UiImage>();
    }
    if (priceObj && priceObj->childCount() > 0) {
        Reward = priceObj->child(0)->GetBehaviour<platform::UiText>();
    }
    SetShown(Fillertimer, false);
    if (Reward) {
        Reward->text = "+" + std::to_string(rewardedCash);
    }
    SetShown(priceObj, false);
}

platform::NavAgent* CarHandler::agent() const {
    return object().GetBehaviour<platform::NavAgent>();
}

void CarHandler::DriveTo(const platform::SceneObject& target) {
    if (platform::NavAgent* nav = agent()) {
        // StopAgent() switches the whole component off, so it has to be on again before it is
        // given a destination.
        nav->setEnabled(true);
        nav->setStopped(false);
        nav->SetDestination(target.position());
    }
}

void CarHandler::StopAgent() {
    if (platform::NavAgent* nav = agent()) {
        nav->setEnabled(false);
    }
}

void CarHandler::onStartStandReached(float StartTimerTime, float DecreaseSpeed, float increaseSpeed,
                                     StartPoint* currentPoint) {
    // Kept so that StartTimer can free the stand when the countdown runs out.
    stand_ = currentPoint;
    StartRoutine(StartTimer(StartTimerTime, DecreaseSpeed, increaseSpeed));
}

void CarHandler::stopTimerCorotine() {
    SetShown(Fillertimer, false);
    SetShown(priceObj, false);
    SetFill(0.0f);
    StopAllRoutines();
}

void CarHandler::ShowBar(float fill) {
    SetShown(Fillertimer, true);
    SetFill(fill);
    if (FillerImage) {
        FillerImage->color = startFiller;
    }
}

void CarHandler::SetFill(float fill) {
    if (FillerImage) {
        FillerImage->fillAmount = fill;
    }
}

float CarHandler::Fill() const {
    return FillerImage ? FillerImage->fillAmount : 0.0f;
}

platform::Routine CarHandler::StartTimer(float startTimerTime, float decreaseSpeed,
                                         float increaseSpeed) {
    SetShown(priceObj, true);
    ParkCompleteFillerSpeed = increaseSpeed;
    co_await platform::WaitSeconds(startTimerTime);
    // The state can change during the wait, so only a car still in CanMove gets a bar. It is not
    // checked again in the loop below: a car sent off later needs stopTimerCorotine() to end its
    // countdown.
    if (CarSituationState != CarSituationStates::CanMove) {
        co_return;
    }
    ShowBar(1.0f);
    while (true) {
        co_await platform::EndOfFrame();
        // Tested before the fill is lowered, so the retreat begins one frame after the bar has run
        // empty.
        if (Fill() <= 0.0f) {
            // Rearms the horn for the next countdown, as CountDown() clears the flag once it has
            // sounded.
            playHorn = true;
            glm::vec3 back = object().position();
            if (StartPoint* s = stand_.get()) {
                // The stand is released as the retreat begins, not when the car has reached its
                // pool.
                s->CurrentStandSituation = CurrentParkState::IsFree;
                s->CurrentCar = nullptr;
                if (s->StartMovingPos) {
                    back = s->StartMovingPos->position();
                }
            }
            StartRoutine(moveBackToStart(back, kRetreatSeconds));
            co_return;
        }
        CountDown(decreaseSpeed);
    }
}

void CarHandler::CountDown(float decreaseSpeed) {
    // With a fill of 0.5, a frame of 0.02 s and a speed of 0.1, the new fill is 0.498.
    const float fill = Fill() - platform::Time::deltaTime() * decreaseSpeed;
    SetFill(fill);
    if (!FillerImage) {
        return;
    }
    switch (CountdownColour(fill)) {
        case BarColour::End:
            FillerImage->color = EndFiller;
            if (playHorn && GCRef) {
                GCRef->PlaySound(GCRef->hornClip);
                playHorn = false;
            }
            break;
        case BarColour::Medium:
            FillerImage->color = mediumFiller;
            break;
        // Nothing to set here: ShowBar() already gave the bar its start colour.
        case BarColour::Start:
            break;
    }
}

platform::Routine CarHandler::moveBackToStart(glm::vec3 backPos, float time) {
    if (InputRef) {
        InputRef->CurrentPoint = nullptr;
    }
    const glm::vec3 from = object().position();
    float elapsed = 0.0f;
    while (elapsed < time) {
        co_await platform::EndOfFrame();
        elapsed += platform::Time::smoothDeltaTime();
        // Blends from the fixed starting position, so the frame rate does not change the path. The
        // clamp makes the last step land exactly on backPos: 0.52 s of 0.5 s counts as 1.
        object().setPosition(glm::mix(from, backPos, std::clamp(elapsed / time, 0.0f, 1.0f)));
    }
    CarSituationState = CarSituationStates::IsFreenNow;
    SetShown(priceObj, false);
    // Has to stay last, because it stops all of the car's routines, this one included.
    stopTimerCorotine();
}

bool CarHandler::ReceiveMessage(std::string_view methodName) {
    if (methodName == "ParkingDoneAtPlace") {
        ParkingDoneAtPlace();
        return true;
    }
    return false;
}

void CarHandler::ParkingDoneAtPlace() {
    CarSituationState = CarSituationStates::IsParked;
    if (CurrentDesScript) {
        // The turn runs beside the parking bar; neither waits for the other.
        StartRoutine(SmoothSetRotation(CurrentDesScript, kTurnOnPointSeconds));
    }
    StartRoutine(afterParkingComplete());
    if (GameController* controller = GCRef.get()) {
        controller->PlaySound(controller->carDesReach);
        controller->showAds();
    }
}

platform::Routine CarHandler::SmoothSetRotation(platform::Ref<DestinationHandler> point,
                                                float time) {
    const glm::quat from = object().rotation();
    float elapsed = 0.0f;
    while (elapsed < time) {
        co_await platform::EndOfFrame();
        // Unscaled time keeps the turn at its normal pace when the game's time scale changes.
        elapsed += platform::Time::unscaledDeltaTime();
        // Looked up anew each frame, since the point may go away during the turn; the car then
        // keeps the rotation it has reached.
        DestinationHandler* target = point.get();
        if (!target || !target->ParkingPointPos) {
            co_return;
        }
        const float t = std::min(elapsed / time, 1.0f);
        object().setRotation(glm::slerp(from, target->ParkingPointPos->rotation(), t));
    }
}

platform::Routine CarHandler::afterParkingComplete() {
    // With the agent off, nothing steers against the turn and the slide out, which write the
    // transform directly.
    StopAgent();
    co_await platform::WaitSeconds(kWaitBeforeParkingBarSeconds);
    ShowBar(0.0f);
    while (Fill() < 1.0f) {
        co_await platform::EndOfFrame();
        // The speed was stored by StartTimer() and must be above zero for the bar to fill; 0.5
        // takes two seconds. The cap ends the bar at exactly 1.
        SetFill(std::min(Fill() + platform::Time::deltaTime() * ParkCompleteFillerSpeed, 1.0f));
    }
    if (GCRef) {
        GCRef->increaseCash(rewardedCash);
    }
    SetShown(Fillertimer, false);
    glm::vec3 exit = object().position();
    if (DestinationHandler* point = CurrentDesScript.get()) {
        // The point is free for the next car from here on, while this one is still backing out.
        point->Parkingsituation = CurrentParkState::IsFree;
        if (point->ExitBackwordPos) {
            exit = point->ExitBackwordPos->position();
        }
    }
    StartRoutine(exitToPos(exit, kBackOutSeconds));
}

platform::Routine CarHandler::exitToPos(glm::vec3 pos, float time) {
    const glm::vec3 from = object().position();
    // Keeps the car's own height, so an exit marker placed higher or lower does not lift or sink
    // it.
    const glm::vec3 to{pos.x, from.y, pos.z};
    float elapsed = 0.0f;
    while (elapsed < time) {
        co_await platform::EndOfFrame();
        elapsed += platform::Time::smoothDeltaTime();
        object().setPosition(glm::mix(from, to, std::clamp(elapsed / time, 0.0f, 1.0f)));
    }
    DestinationHandler* point = CurrentDesScript.get();
    if (point && point->AfterParkSituationComPos) {
        DriveTo(*point->AfterParkSituationComPos);
    }
    co_await platform::WaitSeconds(kDriveAwaySeconds);
    StopAgent();
    // Fetched again because the point may have gone during the drive.
    point = CurrentDesScript.get();
    if (point && point->initialStartingPos) {
        object().setPosition(point->initialStartingPos->position());
        object().setRotation(point->initialStartingPos->rotation());
    }
    // Set only after the car is back at its start, so it does not count as free while still
    // driving away.
    CarSituationState = CarSituationStates::IsFreenNow;
}

}  // namespace lotmanagement
