/*
 * Settles what happens after a pedestrian accident: the player either continues the level or loses
 * it. Both outcomes go through the handler's isRevive flag, which marks the offer as open;
 * whichever comes first clears it, so the other then does nothing. References are fetched again on
 * use, because the level state may not exist when this behaviour starts.
 */
#include "parkingjam/revive_controller.h"

#include "parkingjam/gameplay_handler.h"
#include "parkingjam/level_functionality.h"
#include "parkingjam/movement_script.h"
#include "parkingjam/rewarded_offer.h"
#include "parkingjam/waypoints.h"
#include "platform/scene/engine.h"
#include "platform/scene/time.h"
#include "services/my_ads_manager.h"

namespace parkingjam {

using platform::SceneObject;

void ReviveController::OnStart() {
    TakeRefs();
}

// The level state is built after the scene; the panel first opens once it exists.
void ReviveController::TakeRefs() {
    if (!_gameplayHandler) {
        _gameplayHandler = GameplayHandler::instance;
    }
    if (!_levelFunctionality) {
        _levelFunctionality = LevelFunctionality::instance;
    }
}

void ReviveController::ShowReward() {
    MyAdsManager* ads = MyAdsManager::Instance();
    if (ads && ads->IsSecondaryRewardedAvailable()) {
        // The callback may arrive after the scene is gone, so it checks a Ref before touching this
        // object.
        ads->ShowRewardedVideo([this, alive = platform::Ref<ReviveController>(this)] {
            if (alive) {
                RewardSkipped();
            }
        });
    }
}

void ReviveController::OfferRevive() {
    ShowRewardedOffer(*this, toast.get(), [this] { Revive(); });
}

void ReviveController::ReviveReward() {
    Invoke("Revive", 0.05f, [this] { Revive(); });
}

void ReviveController::Revive() {
    TakeRefs();
    GameplayHandler* handler = _gameplayHandler.get();
    // Only an open offer revives: a late second report of a video changes nothing.
    if (!handler || !handler->isRevive) {
        return;
    }
    LevelFunctionality* level = _levelFunctionality.get();
    if (SceneObject* vehicle = handler->lastVehicle.get(); vehicle && level) {
        auto* script = vehicle->GetBehaviour<MovementScript>();
        // When the vehicle is the last one not yet parked, it is put back for another try, since
        // removing it would finish the level. With 8 vehicles and 7 parked it is reset; with 5
        // parked it counts as the sixth and is destroyed.
        if (level->totalVehicles == level->vehiclesParked + 1) {
            if (script) {
                script->ResetPos();
            }
        } else {
            // The vehicle goes; the pedestrian it hit walks on.
            if (script && script->granny) {
                // Done before the vehicle is destroyed, because the pedestrian is reached through
                // its script.
                ReleasePedestrian(*script->granny);
            }
            ++level->vehiclesParked;
            level->CheckCompletionStatus();
            engine().Destroy(vehicle);
        }
    }
    handler->isRevive = false;
    if (level) {
        level->flag = false;
    }
    handler->reviveUsed = false;
    if (SceneObject* panel = handler->revivePenal.get()) {
        panel->SetActive(false);
    }
    // A boss level may have run out of moves during the accident; with nothing left on the road,
    // the check for that is run now.
    if (level && level->isBossLevel && level->totalMoves <= 0 && handler->vehiclesOnRoad <= 0) {
        handler->MovesCheckOnHitting();
    }
    platform::Time::setTimeScale(1.0f);
}

void ReviveController::RewardSkipped() {
    TakeRefs();
    GameplayHandler* handler = _gameplayHandler.get();
    if (!handler || !handler->isRevive) {
        return;
    }
    // Cleared before the level fails, so a video reward arriving later cannot revive a lost level.
    handler->isRevive = false;
    if (SceneObject* panel = handler->revivePenal.get()) {
        panel->SetActive(false);
    }
    handler->LevelFail(true);
}

}  // namespace parkingjam
