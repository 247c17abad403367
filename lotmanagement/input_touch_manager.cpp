/*
 * Routes a pointer press to the lot in two stages: OnUpdate drops presses that land on the
 * interface, and Tap casts a ray and picks a handler by the tag of the object hit. Parking a car
 * takes two taps that share CurrentPoint: the first stores a stand whose car can move, the second
 * sends that car to a free point. Purchase taps do not use the selection and go straight to the
 * game controller. A successful tap on a stand or point also moves the tutorial on when it is at
 * the matching step.
 */
#include "lotmanagement/input_touch_manager.h"

#include "lotmanagement/car_handler.h"
#include "lotmanagement/destination_handler.h"
#include "lotmanagement/game_controller.h"
#include "lotmanagement/next_level_purchase.h"
#include "lotmanagement/parked_lot_handler.h"
#include "lotmanagement/start_point.h"
#include "platform/input/input.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/scene/engine.h"
#include "platform/ui/ui_system.h"
#include "shell/progress/save_data.h"

namespace lotmanagement {

namespace {
const platform::Color kSelected = platform::Color::Hex(0x40C057);

// Gives -1 without save data, which matches no tutorial step.
int TutorialStep() {
    return SaveData::Instance ? SaveData::Instance->LotManagementTutorial : -1;
}
}  // namespace

void InputTouchManager::OnUpdate() {
    if (!platform::Input::GetPointerDown()) {
        return;
    }
    const glm::vec2 screen = platform::Input::pointerPosition();
    // A tap on the interface (Home, double cash, panels) is not a tap on the lot below it.
    if (engine().System<platform::UiSystem>().IsPointerOverControl(screen)) {
        return;
    }
    Tap(screen);
}

void InputTouchManager::Tap(glm::vec2 screen) {
    const platform::Camera* camera = platform::Camera::main();
    if (!camera) {
        return;
    }
    const auto hit = platform::Physics::Raycast(camera->ScreenPointToRay(screen));
    if (!hit || !hit->gameObject) {
        return;
    }
    platform::SceneObject& object = *hit->gameObject;
    if (object.CompareTag("ParkingPoint")) {
        OnParkingPoint(object);
    } else if (object.CompareTag("StandPoint")) {
        OnStandPoint(object);
    } else if (object.CompareTag("PurchaseButton")) {
        OnPurchaseButton(object);
    }
}

void InputTouchManager::OnParkingPoint(platform::SceneObject& hit) {
    auto* point = hit.GetBehaviour<DestinationHandler>();
    StartPoint* stand = CurrentPoint.get();
    // The stand is checked again here, since it may have changed after it was selected. A tap on
    // an occupied point leaves the selection as it was, so another point can be tried.
    if (!point || !stand || point->Parkingsituation != CurrentParkState::IsFree ||
        stand->CurrentStandSituation != CurrentParkState::IsFilled) {
        return;
    }
    if (ParkedLotRef) {
        ParkedLotRef->PlaceingADesiredCar(*stand, *point);
    }
    if (TutorialStep() == 2 && gameControllerRf) {
        gameControllerRf->moveShowHandToPos();
        gameControllerRf->disabelHandObj();
    }
}

void InputTouchManager::OnStandPoint(platform::SceneObject& hit) {
    auto* stand = hit.GetBehaviour<StartPoint>();
    // A filled stand is not enough: its car must also be in the CanMove state. Otherwise the
    // earlier selection stays.
    if (!stand || stand->CurrentStandSituation != CurrentParkState::IsFilled ||
        !stand->CurrentCar || stand->CurrentCar->CarSituationState != CarSituationStates::CanMove) {
        return;
    }
    CurrentPoint = stand;
    stand->StartLightDecision(kSelected);
    if (ParkedLotRef) {
        ParkedLotRef->Play(ParkedLotRef->CarClick);
    }
    // Reached only after a successful selection, so a refused tap does not move the tutorial on.
    if (TutorialStep() == 1 && gameControllerRf) {
        gameControllerRf->moveShowHandToPos();
    }
}

void InputTouchManager::OnPurchaseButton(platform::SceneObject& hit) {
    GameController* controller = gameControllerRf.get();
    if (!controller) {
        return;
    }
    // A stand's or point's button lies two levels below it, so the grandparent is searched. The
    // next-level tag is the button's direct parent.
    platform::SceneObject* parent = hit.parent();
    platform::SceneObject* holder = parent ? parent->parent() : nullptr;
    if (auto* stand = holder ? holder->GetBehaviour<StartPoint>() : nullptr) {
        controller->OnstartPointsPurchase(*stand);
    } else if (auto* point = holder ? holder->GetBehaviour<DestinationHandler>() : nullptr) {
        controller->OnDestinationPointsPurchaseClick(*point);
    } else if (auto* next = parent ? parent->GetBehaviour<NextLevelPurchase>() : nullptr) {
        controller->onNextLevelPurchase(*next);
    }
}

void InputTouchManager::resets() {
    // The event is static and survives the reload, so it must be emptied first or it would keep
    // listeners from the old scene.
    GameController::onUpdateCashEventForPurchase().Clear();
    engine().ReloadScene();
}

}  // namespace lotmanagement
