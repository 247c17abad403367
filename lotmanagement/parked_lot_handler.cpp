/*
 * Decides whether the car on a stand may go to a given point and carries out the outcome.
 * PlaceingADesiredCar compares the car's type with the two types the point holds, then hands over
 * to CarCanGo or onWronGPlaceClick. Accepting moves the occupancy from stand to point and links
 * the car to its point; refusing changes no parking state and only gives sound and light.
 */
#include "lotmanagement/parked_lot_handler.h"

#include "lotmanagement/car_arrival_notifier.h"
#include "lotmanagement/car_handler.h"
#include "lotmanagement/destination_handler.h"
#include "lotmanagement/input_touch_manager.h"
#include "lotmanagement/model/lot_types.h"
#include "lotmanagement/start_point.h"
#include "platform/audio/audio.h"
#include "platform/audio/audio_clips.h"
#include "platform/audio/audio_source.h"

namespace lotmanagement {

namespace {
const platform::Color kRight = platform::Color::Hex(0x40C057);
const platform::Color kWrong = platform::Color::Hex(0xFA5252);
}  // namespace

void ParkedLotHandler::OnStart() {
    audio_ = object().GetBehaviour<platform::AudioSource>();
}

void ParkedLotHandler::Play(const std::string& clipName) {
    // audio_ is empty until OnStart and stays so if the object has no AudioSource; the clip then
    // goes through the global player instead.
    if (platform::AudioSource* source = audio_.get()) {
        source->PlayOneShot(platform::AudioClips::Get(clipName));
    } else {
        platform::Audio::PlayOneShot(clipName);
    }
}

void ParkedLotHandler::PlaceingADesiredCar(StartPoint& stand, DestinationHandler& point) {
    CarHandler* car = stand.CurrentCar.get();
    if (!car) {
        return;
    }
    if (PointAccepts(car->CarType, point.Destinationtype, point.SecondryDestinationtype)) {
        CarCanGo(stand, point);
    } else {
        onWronGPlaceClick(point);
    }
}

void ParkedLotHandler::CarCanGo(StartPoint& stand, DestinationHandler& point) {
    // Checked again because this method is public and can be entered without PlaceingADesiredCar.
    CarHandler* car = stand.CurrentCar.get();
    if (!car) {
        return;
    }
    if (inputRef) {
        inputRef->CurrentPoint = nullptr;
    }
    point.DestinationLightDecision(kRight);
    // The point counts as filled from departure on, while the car is still on its way.
    point.Parkingsituation = CurrentParkState::IsFilled;
    if (point.ParkingPointPos) {
        car->DriveTo(*point.ParkingPointPos);
    }
    if (auto* notifier = car->object().GetBehaviour<CarArrivalNotifier>()) {
        notifier->isReachedParkingDes = true;
    }
    car->CarSituationState = CarSituationStates::Movning;
    car->CurrentDesScript = &point;
    stand.CurrentStandSituation = CurrentParkState::IsFree;
    // The local `car` pointer outlasts this reset, so the timer can still be stopped below.
    stand.CurrentCar = nullptr;
    car->stopTimerCorotine();
    Play(rightDesClip);
}

void ParkedLotHandler::onWronGPlaceClick(DestinationHandler& point) {
    Play(WrongDesClip);
    point.DestinationLightDecision(kWrong);
}

}  // namespace lotmanagement
