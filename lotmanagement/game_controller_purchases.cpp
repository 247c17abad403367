// GameController: purchases of stands, points and the next level, and scene changes.
#include "lotmanagement/destination_handler.h"
#include "lotmanagement/game_controller.h"
#include "lotmanagement/next_level_purchase.h"
#include "lotmanagement/screen_anchor.h"
#include "lotmanagement/start_point.h"
#include "lotmanagement/start_stand_handler.h"
#include "platform/scene/engine.h"
#include "platform/ui/ui_image.h"
#include "services/firebase_analytics.h"
#include "shell/progress/save_data.h"
#include "shell/progress/tarn_save_load.h"

namespace lotmanagement {

namespace {

// Seconds between showing the loading overlay and starting the load, so the overlay can be on
// screen first.
constexpr float kBeforeLoad = 0.1f;

void Event(const std::string& name, const std::string& value) {
    FirebaseAnalytics::Event(name, name, value);
}

// Returns a reference, so the increments in the purchases change the save data itself.
// SaveData::Instance must exist, as it is not checked here.
ParkingLotLevelsSaveableData& SavedCounts(int level) {
    return SaveData::Instance->ParkingLotLevelData.at(static_cast<size_t>(level));
}

}  // namespace

// The saved count doubles as the index of the stand for sale: with 2 owned, only standObjs[2] can
// be bought. A refused tap changes nothing. An accepted one unlocks, charges, counts and saves,
// then moves the price tag on to the next stand.
void GameController::OnstartPointsPurchase(StartPoint& stand) {
    // current() gives a const level, but the purchase has to update its active count.
    SceneLevelInfo* level = const_cast<SceneLevelInfo*>(current());
    const int S = savedStands();
    // Only the next stand in order has its tag shown; anything else is not for sale.
    if (!level || S >= static_cast<int>(level->standObjs.size()) ||
        level->standObjs[static_cast<size_t>(S)].get() != &stand ||
        SaveData::Instance->Cash < stand.StandPrice) {
        return;
    }
    onStandPointPurchaseSuccessful(S);
    decreaseCash(stand.StandPrice);
    // After the increment, bought is both the new number of stands and the index of the next one
    // for sale.
    const int bought = ++SavedCounts(currentLevel).StartStandsToAvtive;
    // Must come before AimHand, which uses this count to find the next stand's price tag.
    level->nbrOfActiveStands = bought;
    // Saved once both the cash and the count have changed, so the payment and the stand are stored
    // together.
    Tarn_SaveLoad::SaveProgress();
    stand.cashListener.Stop();
    if (bought < static_cast<int>(level->standObjs.size())) {
        if (StartPoint* next = level->standObjs[static_cast<size_t>(bought)].get()) {
            next->ShowPriceTag();
        }
    }
    AimHand();
    // Raised after the bought tag has stopped listening and the next one is shown, so the tags
    // react to the new state.
    onUpdateCashEventForPurchase().Raise();
    // The level is reported from one: the second stand on level index 0 gives
    // "standlotpurchased_1_2".
    Event("standlotpurchased_" + std::to_string(currentLevel + 1) + "_" + std::to_string(bought),
          "standpointpurchased");
}

// Only opens the stand and offers it to the filling as free; cash, counts and saving are left to
// the caller.
void GameController::onStandPointPurchaseSuccessful(int k) {
    const SceneLevelInfo* level = current();
    if (!level || k < 0 || k >= static_cast<int>(level->standObjs.size())) {
        return;
    }
    if (StartPoint* stand = level->standObjs[static_cast<size_t>(k)].get()) {
        stand->Unlock();
        if (startPointRef) {
            startPointRef->filling.AddFreeStand(k);
        }
    }
}

// Follows the same order as a stand purchase, with the saved point count as the index for sale.
// Points also drive the level's progression: their number switches on new kinds of placement, and
// the last one brings up the next-level tag.
void GameController::OnDestinationPointsPurchaseClick(DestinationHandler& point) {
    SceneLevelInfo* level = const_cast<SceneLevelInfo*>(current());
    const int P = savedPoints();
    if (!level || P >= static_cast<int>(level->parkObjs.size()) ||
        level->parkObjs[static_cast<size_t>(P)].get() != &point ||
        SaveData::Instance->Cash < point.ParkPointPrice) {
        return;
    }
    onDestinationPointPurchaseSuccessful(P);
    decreaseCash(point.ParkPointPrice);
    const int bought = ++SavedCounts(currentLevel).ParkingSlotsToActive;
    level->nbrOfActiveParkObjs = bought;
    Tarn_SaveLoad::SaveProgress();
    point.cashListener.Stop();
    if (bought < static_cast<int>(level->parkObjs.size())) {
        if (DestinationHandler* next = level->parkObjs[static_cast<size_t>(bought)].get()) {
            next->ShowPriceTag();
        }
    } else {
        // Reached once every point is owned. Stands are not looked at, so the tag can appear while
        // some are still unbought.
        ShowNextLevelTag(*level);
    }
    if (StartStandHandler* stands = startPointRef.get()) {
        // Equality is enough because bought grows by one per purchase and cannot skip a threshold.
        // A threshold already passed before this purchase is not matched here, so that flag must
        // have been set elsewhere.
        if (bought == level->startPlacingOtherCars) {
            stands->filling.startPlacingOtherCars = true;
        }
        if (bought == level->startPlacingNumCars) {
            stands->filling.startPlacingNumCars = true;
        }
    }
    PlayCamAni(*level, bought);
    AddPointKinds(point);
    AimHand();
    onUpdateCashEventForPurchase().Raise();
    Event("parklotpurchased_" + std::to_string(currentLevel + 1) + "_" + std::to_string(bought),
          "parkpointpurchased");
}

void GameController::onDestinationPointPurchaseSuccessful(int k) {
    const SceneLevelInfo* level = current();
    if (!level || k < 0 || k >= static_cast<int>(level->parkObjs.size())) {
        return;
    }
    if (DestinationHandler* point = level->parkObjs[static_cast<size_t>(k)].get()) {
        point->Unlock();
    }
}

void GameController::onNextLevelPurchase(NextLevelPurchase& tag) {
    if (leaving_ || SaveData::Instance->Cash < tag.nextLevelPrice) {
        return;
    }
    // Raised before paying, so a second tap during the loading wait can neither charge again nor
    // skip a level.
    leaving_ = true;
    decreaseCash(tag.nextLevelPrice);
    // Has to be saved before the load, because the same scene is loaded again and only the saved
    // level makes it different.
    SaveData::Instance->LotManagementLevel += 1;
    Tarn_SaveLoad::SaveProgress();
    tag.cashListener.Stop();
    onUpdateCashEventForPurchase().Clear();
    Event("nextlvlpurchased_" + std::to_string(SaveData::Instance->LotManagementLevel),
          "nextpurchased");
    startLoading(engine().activeSceneName());
}

// Shares leaving_ with the next-level purchase, so whichever comes first is the only one to start
// a load.
void GameController::home() {
    if (leaving_) {
        return;
    }
    leaving_ = true;
    onUpdateCashEventForPurchase().Clear();
    startLoading("MainMenu");
}

void GameController::startLoading(const std::string& sceneName) {
    StartRoutine(LoadBehindOverlay(sceneName));
}

// The name is taken by value because the routine runs on after startLoading has returned, when a
// reference to a temporary such as "MainMenu" would dangle.
platform::Routine GameController::LoadBehindOverlay(std::string sceneName) {
    if (loadingScreen) {
        loadingScreen->SetActive(true);
    }
    if (loadingfiller) {
        loadingfiller->fillAmount = 0.0f;
    }
    co_await platform::WaitSeconds(kBeforeLoad);
    const auto load = engine().LoadSceneAsync(sceneName);
    // Only feeds the progress bar. It ends when the load is done, has failed, reports full
    // progress or was never created.
    while (load && !load->isDone && !load->failed && load->progress < 1.0f) {
        if (loadingfiller) {
            loadingfiller->fillAmount = load->progress;
        }
        co_await platform::NextFrame();
    }
}

// The tutorial hand's five places follow the current level's first stand, first point, the
// next stand's and the next point's price tags and the next-level tag.
void GameController::AimHand() {
    const SceneLevelInfo* level = current();
    if (!level) {
        return;
    }
    // Prefers the price tag and falls back to the stand itself. An index past the end, as when all
    // stands are owned, gives null.
    const auto stand = [&](int k) -> platform::SceneObject* {
        if (k < 0 || k >= static_cast<int>(level->standObjs.size()) || !level->standObjs[k]) {
            return nullptr;
        }
        return level->standObjs[k]->priceObj ? level->standObjs[k]->priceObj.get()
                                             : &level->standObjs[k]->object();
    };
    const auto point = [&](int k) -> platform::SceneObject* {
        if (k < 0 || k >= static_cast<int>(level->parkObjs.size()) || !level->parkObjs[k]) {
            return nullptr;
        }
        return level->parkObjs[k]->priceObj ? level->parkObjs[k]->priceObj.get()
                                            : &level->parkObjs[k]->object();
    };
    platform::SceneObject* firstStand =
        level->standObjs.empty() || !level->standObjs[0] ? nullptr : &level->standObjs[0]->object();
    platform::SceneObject* firstPoint =
        level->parkObjs.empty() || !level->parkObjs[0] ? nullptr : &level->parkObjs[0]->object();
    // The order must match moveHandPos. The active counts serve as indexes of the next item: with
    // 2 active stands, the third place aims at standObjs[2].
    const std::array<platform::SceneObject*, kHandPositions> targets{
        firstStand, firstPoint, stand(level->nbrOfActiveStands), point(level->nbrOfActiveParkObjs),
        level->nextlevelPurchaseObj.get()};
    for (size_t i = 0; i < targets.size(); ++i) {
        // Without a target the anchor keeps the one it had.
        if (!moveHandPos[i] || !targets[i]) {
            continue;
        }
        if (auto* anchor = moveHandPos[i]->GetBehaviour<ScreenAnchor>()) {
            anchor->target = targets[i];
        }
    }
}

}  // namespace lotmanagement
