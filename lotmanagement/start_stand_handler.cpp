/*
 * Runs the stand filling as an endless routine and turns its choices into moving cars. The filling
 * sees stands and pools only as indices through the StandWorld overrides, and returns the pause to
 * keep before its next step. Place claims the car and the stand, while StartMoveToStand slides the
 * car over many frames and finally hands it to its CarHandler. Handles are checked again along the
 * way, because objects can disappear between frames.
 */
#include "lotmanagement/start_stand_handler.h"

#include <algorithm>

#include <glm/gtc/quaternion.hpp>

#include "lotmanagement/car_handler.h"
#include "lotmanagement/game_controller.h"
#include "lotmanagement/model/lot_rules.h"
#include "lotmanagement/start_point.h"
#include "platform/navigation/nav_agent.h"
#include "platform/scene/time.h"
#include "shell/progress/save_data.h"

namespace lotmanagement {

void StartStandHandler::OnStart() {
    StartRoutine(startPlacingCarForAvailableStandSlots());
}

// These point to the member lists themselves, so a change made through them affects later picks;
// they are valid only while this handler lives.
std::vector<StartStandHandler::Pool*> StartStandHandler::pools() {
    return {&SimpleCars,      &NumCars,  &PetrolPumpCars, &PowerUpCars,
            &disableSignCars, &TaxiCars, &AmbulanceCars};
}

platform::Routine StartStandHandler::startPlacingCarForAvailableStandSlots() {
    float wait = filling.Begin(*this);
    while (true) {
        // A pause of zero still gives up one frame. Without that, the loop would never return
        // control to the engine while Resume keeps answering 0.
        if (wait > 0.0f) {
            co_await platform::WaitSeconds(wait);
        } else {
            co_await platform::NextFrame();
        }
        wait = filling.Resume(*this);
    }
}

// Null stands for an index outside the list as well as for a stand that no longer exists, so
// callers test the result.
StartPoint* StartStandHandler::Stand(int stand) const {
    if (stand < 0 || stand >= static_cast<int>(AllAvailableStands.size())) {
        return nullptr;
    }
    return AllAvailableStands[static_cast<size_t>(stand)].get();
}

int StartStandHandler::StandCount() const {
    return static_cast<int>(AllAvailableStands.size());
}

CurrentParkState StartStandHandler::StandState(int stand) const {
    const StartPoint* s = Stand(stand);
    // A stand that is gone can never take a car.
    return s ? s->CurrentStandSituation : CurrentParkState::NotPurchased;
}

const StartStandHandler::Pool& StartStandHandler::PoolOf(CarPool pool) const {
    switch (pool) {
        case CarPool::Simple:
            return SimpleCars;
        case CarPool::Numbered:
            return NumCars;
        case CarPool::PetrolPump:
            return PetrolPumpCars;
        case CarPool::PowerUp:
            return PowerUpCars;
        case CarPool::DisableSign:
            return disableSignCars;
        case CarPool::Taxi:
            return TaxiCars;
        case CarPool::Ambulance:
            // Leaves the switch for the shared return below, which also gives a value outside the
            // enumerators a pool.
            break;
    }
    return AmbulanceCars;
}

int StartStandHandler::PoolSize(CarPool pool) const {
    return static_cast<int>(PoolOf(pool).size());
}

// A bad index or a car that is gone is reported as not idle, so it does not look available.
bool StartStandHandler::CarIsIdle(CarPool pool, int car) const {
    const Pool& cars = PoolOf(pool);
    if (car < 0 || car >= static_cast<int>(cars.size())) {
        return false;
    }
    const CarHandler* handler = cars[static_cast<size_t>(car)].get();
    return handler && handler->CarSituationState == CarSituationStates::IsFreenNow;
}

void StartStandHandler::Place(CarPool pool, int car, int stand) {
    // at() throws on a car index outside the pool, whereas an unknown stand just ends the call;
    // pass a car that CarIsIdle has accepted.
    CarHandler* handler = PoolOf(pool).at(static_cast<size_t>(car)).get();
    StartPoint* target = Stand(stand);
    if (!handler || !target) {
        return;
    }
    StartRoutine(StartMoveToStand(handler, target, kSlideOntoStandSeconds));
    // Car and stand are claimed here, not on arrival: the car stops being idle and the stand stops
    // being free, so a scan during the slide finds neither available.
    handler->CarSituationState = CarSituationStates::Movning;
    target->CurrentCar = handler;
    target->CurrentStandSituation = CurrentParkState::IsFilled;
    if (platform::NavAgent* agent = handler->agent()) {
        agent->setStopped(false);
    }
}

void StartStandHandler::StandFoundFree(int stand) {
    if (StartPoint* s = Stand(stand)) {
        if (s->BorderLinesToEnable) {
            s->BorderLinesToEnable->SetActive(true);
        }
        if (s->priceObj) {
            s->priceObj->SetActive(false);
        }
    }
}

// The handles are taken by value because the coroutine outlives the call that started it.
platform::Routine StartStandHandler::StartMoveToStand(platform::Ref<CarHandler> car,
                                                      platform::Ref<StartPoint> stand, float time) {
    if (!car || !stand || !stand->StartMovingPos || !stand->EndCarStandPos) {
        co_return;
    }
    const glm::vec3 from = stand->StartMovingPos->position();
    const glm::quat fromRotation = stand->StartMovingPos->rotation();
    float elapsed = 0.0f;
    while (elapsed < time) {
        co_await platform::EndOfFrame();
        // Tested after each suspension, as the car, the stand or its end position may have gone
        // meanwhile. StartMovingPos needs no new test because its values were copied before the
        // loop.
        if (!car || !stand || !stand->EndCarStandPos) {
            co_return;
        }
        elapsed += platform::Time::smoothDeltaTime();
        // With a time of 0.5 s and 0.125 s elapsed, t is 0.25, a quarter of the way. The clamp
        // keeps a long last frame from carrying the car past the stand.
        const float t = std::clamp(elapsed / time, 0.0f, 1.0f);
        car->object().setPosition(glm::mix(from, stand->EndCarStandPos->position(), t));
        car->object().setRotation(glm::slerp(fromRotation, stand->EndCarStandPos->rotation(), t));
    }
    // Also places the car when `time` is zero or less and the loop never ran.
    car->object().setPosition(stand->EndCarStandPos->position());
    car->CarSituationState = CarSituationStates::CanMove;
    car->onStartStandReached(TimeToStartCounterForAllCars, SpeedToDecreaseFillerAtStand,
                             SpeedToinreaseFillerAtPark, stand.get());
    // As long as the saved tutorial value is 0, a car's arrival makes the controller update the
    // hand.
    if (SaveData::Instance && SaveData::Instance->LotManagementTutorial == 0 && GcRef) {
        GcRef->moveShowHandToPos();
    }
}

}  // namespace lotmanagement
