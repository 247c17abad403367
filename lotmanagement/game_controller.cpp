/*
 * Opens the current lot from the save, and keeps cash, price tags and the tutorial hand in step
 * with it. LevelStart() repairs the save, copies the owned counts into the level list, picks the
 * camera and then sets up stands and points. Cash changes follow one path: the record is changed
 * and saved, the text is redrawn, and the cash event is raised for the listening price tags. The
 * saved record is the shared state, and the tutorial step in it decides when the hand appears or
 * goes.
 */
#include "lotmanagement/game_controller.h"

#include <algorithm>

#include "lotmanagement/car_handler.h"
#include "lotmanagement/destination_handler.h"
#include "lotmanagement/model/lot_levels.h"
#include "lotmanagement/model/lot_rules.h"
#include "lotmanagement/model/save_repair.h"
#include "lotmanagement/next_level_purchase.h"
#include "lotmanagement/price_tag.h"
#include "lotmanagement/scene_toggles.h"
#include "lotmanagement/start_point.h"
#include "lotmanagement/start_stand_handler.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio.h"
#include "platform/core/device.h"
#include "platform/navigation/nav_agent.h"
#include "platform/navigation/nav_surface.h"
#include "platform/render/camera.h"
#include "platform/scene/time.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_text.h"
#include "services/firebase_analytics.h"
#include "services/my_ads_manager.h"
#include "shell/progress/save_data.h"
#include "shell/progress/tarn_save_load.h"
#include "shell/screen_fader.h"

namespace lotmanagement {

namespace {

platform::Ref<GameController> instance;

constexpr float kFadeSeconds = 2.0f;
constexpr float kFirstTagRefresh = 1.0f;

// Valid only once progress exists, which is why LevelStart() calls EnsureProgressExists() before
// its first use.
SaveData& Record() {
    return *SaveData::Instance;
}

void Event(const std::string& name, const std::string& value) {
    FirebaseAnalytics::Event(name, name, value);
}

}  // namespace

MulticastEvent<>& GameController::onUpdateCashEventForPurchase() {
    return CashListener::Event();
}

GameController* GameController::Instance() {
    return instance.get();
}

// Gives null for an index outside the level list, for example -1 when the saved level is 0.
const SceneLevelInfo* GameController::current() const {
    if (currentLevel < 0 || currentLevel >= static_cast<int>(allLevels.size())) {
        return nullptr;
    }
    return &allLevels[static_cast<size_t>(currentLevel)];
}

// A level the save has no entry for yet counts as owning nothing. currentLevel must be 0 or more
// here.
int GameController::savedStands() const {
    const auto& saved = Record().ParkingLotLevelData;
    return currentLevel < static_cast<int>(saved.size())
               ? saved[static_cast<size_t>(currentLevel)].StartStandsToAvtive
               : 0;
}

int GameController::savedPoints() const {
    const auto& saved = Record().ParkingLotLevelData;
    return currentLevel < static_cast<int>(saved.size())
               ? saved[static_cast<size_t>(currentLevel)].ParkingSlotsToActive
               : 0;
}

void GameController::OnCreate() {
    instance = this;
    LevelStart();
}

void GameController::LevelStart() {
    platform::Time::setTargetFrameRate(60);
    Tarn_SaveLoad::EnsureProgressExists();
    SaveData& record = Record();
    // Written back only if the preparation altered something, which spares a save on an ordinary
    // start.
    if (PrepareLotSave(record, authoredLevels).changed()) {
        Tarn_SaveLoad::SaveProgress();
    }
    // Stops at the shorter list, so a level without a saved entry keeps the counts it already has.
    for (size_t i = 0; i < allLevels.size() && i < record.ParkingLotLevelData.size(); ++i) {
        allLevels[i].nbrOfActiveStands = record.ParkingLotLevelData[i].StartStandsToAvtive;
        allLevels[i].nbrOfActiveParkObjs = record.ParkingLotLevelData[i].ParkingSlotsToActive;
    }
    // The save counts levels from 1 and the list from 0: saved level 3 is index 2.
    currentLevel = record.LotManagementLevel - 1;
    updateCashText();
    if (LevelText) {
        LevelText->text = "LOT " + std::to_string(record.LotManagementLevel);
    }
    // Done before enableLevelProgression(), whose PlayCamAni() call needs CamAni to be set.
    if (const SceneLevelInfo* level = current(); level && level->levelCam) {
        level->levelCam->object().SetActive(true);
        SceneCam = level->levelCam;
        CamAni = level->levelCam->object().GetBehaviour<platform::Animator>();
    }
    if (record.LotManagementLevel >= 1) {
        enableLevelProgression();
    }
}

void GameController::OnStart() {
    if (ScreenFader* fader = ScreenFader::Instance.get()) {
        fader->FadeOut(kFadeSeconds, {}, true);
    }
    Invoke("delayInvoke", kFirstTagRefresh, [this] { delayInvoke(); });
    const platform::NetworkReachability reach = platform::Device().reachability;
    const bool online = reach == platform::NetworkReachability::ViaCarrier ||
                        reach == platform::NetworkReachability::ViaLocalArea;
    // The double cash offer starts only with a connection and an ads manager present; otherwise
    // isInternetAvailable is left as it was.
    if (online && MyAdsManager::Instance()) {
        isInternetAvailable = true;
        offer_ = StartRoutine(OfferDoubleCash());
    }
    Event("lm_startedlvl_" + std::to_string(currentLevel + 1), "started");
}

void GameController::OnDestroy() {
    if (adPauseRunning_) {
        // A pause cut short by a scene change must not leave the next scene frozen.
        EndAdPause();
    }
}

// Raises the event without any change of cash, so that tags already listening redraw their prices
// soon after the start.
void GameController::delayInvoke() {
    RaiseCashChanged();
}

void GameController::RaiseCashChanged() {
    onUpdateCashEventForPurchase().Raise();
}

// --- level set-up ---

void GameController::enableLevelProgression() {
    SceneLevelInfo* level = currentLevel >= 0 && currentLevel < static_cast<int>(allLevels.size())
                                ? &allLevels[static_cast<size_t>(currentLevel)]
                                : nullptr;
    // An index outside the list leaves the scene as it is.
    if (!level) {
        return;
    }
    SetShown(level->LevelObj, true);
    StartStandHandler* stands = startPointRef.get();
    if (stands) {
        stands->filling.poolingSpeedTime = level->PoolingSpeed;
    }
    // Each count is also the index of the next item for sale: with S at 2, stands 0 and 1 are
    // owned and stand 2 gets the tag.
    const int S = level->nbrOfActiveStands;
    const int P = level->nbrOfActiveParkObjs;
    SetUpStands(*level, S);
    SetUpPoints(*level, P);
    if (stands) {
        // The car kinds are held back until enough points are owned: with a threshold of 3, they
        // start when P reaches 3.
        stands->filling.startPlacingOtherCars = P >= level->startPlacingOtherCars;
        stands->filling.startPlacingNumCars = P >= level->startPlacingNumCars;
        stands->AllAvailableStands = level->standObjs;
        // Every pooled car drives on this level's ground.
        auto* surface =
            level->LevelObj ? level->LevelObj->GetBehaviour<platform::NavSurface>() : nullptr;
        for (const StartStandHandler::Pool* pool : stands->pools()) {
            for (const auto& car : *pool) {
                if (car && car->agent()) {
                    car->agent()->setSurface(surface);
                }
            }
        }
    }
    // Must follow SetUpStands() and SetUpPoints(), because locking a point hides its tag again.
    // With everything owned the index is past the end and no tag is shown.
    if (S < static_cast<int>(level->standObjs.size()) && level->standObjs[S]) {
        level->standObjs[S]->ShowPriceTag();
    }
    if (P < static_cast<int>(level->parkObjs.size()) && level->parkObjs[P]) {
        level->parkObjs[P]->ShowPriceTag();
    }
    PlayCamAni(*level, P);
    // Only the points decide this; stands may still be unsold when the next level is offered.
    if (P >= static_cast<int>(level->parkObjs.size())) {
        ShowNextLevelTag(*level);
    }
    AimHand();
}

// Ownership is a plain count, so items are owned in list order: the first ones are unlocked and
// the rest locked. Empty entries are skipped but still take up an index.
void GameController::SetUpStands(SceneLevelInfo& level, int owned) {
    for (int i = 0; i < static_cast<int>(level.standObjs.size()); ++i) {
        if (StartPoint* stand = level.standObjs[static_cast<size_t>(i)].get()) {
            if (i < owned) {
                stand->Unlock();
            } else {
                stand->Lock();
            }
        }
    }
}

void GameController::SetUpPoints(SceneLevelInfo& level, int owned) {
    for (int i = 0; i < static_cast<int>(level.parkObjs.size()); ++i) {
        if (DestinationHandler* point = level.parkObjs[static_cast<size_t>(i)].get()) {
            if (i < owned) {
                point->Unlock();
                // Only owned points report their kinds, so the filling is not told about kinds
                // that have nowhere to park yet.
                AddPointKinds(*point);
            } else {
                point->Lock();
            }
        }
    }
}

void GameController::AddPointKinds(const DestinationHandler& point) {
    StartStandHandler* stands = startPointRef.get();
    if (!stands) {
        return;
    }
    stands->filling.AddOwnedPointKinds(point.Destinationtype, point.SecondryDestinationtype);
}

void GameController::PlayCamAni(const SceneLevelInfo& level, int ownedPoints) {
    // Plays once the owned points reach the level's threshold. The state check keeps a later call
    // from restarting an animation that is already in that state.
    if (ownedPoints >= level.MoveCamToNextPos && CamAni && CamAni->HasState("CamAni") &&
        !CamAni->IsInState("CamAni")) {
        CamAni->Play("CamAni", 0.0f);
    }
}

void GameController::ShowNextLevelTag(SceneLevelInfo& level) {
    if (!level.nextlevelPurchaseObj) {
        return;
    }
    if (auto* tag = level.nextlevelPurchaseObj->GetBehaviour<NextLevelPurchase>()) {
        tag->Show();
    }
}

// --- cash ---

void GameController::increaseCash(int cash) {
    // The sum added is what RewardPaid() makes of the reward and isTwoX, so it may differ from the
    // argument.
    Record().Cash = AddCash(Record().Cash, RewardPaid(cash, isTwoX));
    // Saved before any display or listener runs, so they all see a balance that is already stored.
    Tarn_SaveLoad::SaveProgress();
    if (CashTextAnimator) {
        CashTextAnimator->Play("CashTextAni", 0.0f);
    }
    PlaySound(CashCollect);
    updateCashText();
    RaiseCashChanged();
    const int step = Record().LotManagementTutorial;
    // moveShowHandToPos() still checks the cash itself, so earning in these steps does not
    // necessarily bring up the hand.
    if (step >= 2 && step <= 4) {
        moveShowHandToPos();
    }
}

void GameController::decreaseCash(int cash) {
    // Widened before the sign is turned, because the lowest int has no positive counterpart in an
    // int.
    Record().Cash = AddCash(Record().Cash, -static_cast<long long>(cash));
    Tarn_SaveLoad::SaveProgress();
    if (CashTextAnimator) {
        CashTextAnimator->Play("CashTextAni", 0.0f);
    }
    PlaySound(CashDetect);
    updateCashText();
    RaiseCashChanged();
    const int step = Record().LotManagementTutorial;
    // Showing the hand has already moved the step on: shown at step 2 it stores 3, so the purchase
    // it pointed to finds 3 here and hides it. The same holds for 3 and 4.
    if (step == 3 || step == 4) {
        disabelHandObj();
    }
}

void GameController::updateCashText() {
    if (CashText) {
        CashText->text = std::to_string(Record().Cash);
    }
}

// An empty clip name means no sound, so callers need not check their clips first.
void GameController::PlaySound(const std::string& clipName) const {
    if (!clipName.empty()) {
        platform::Audio::PlayOneShot(clipName);
    }
}

// --- tutorial hand ---

void GameController::moveShowHandToPos() {
    const int step = Record().LotManagementTutorial;
    const int cash = Record().Cash;
    // The range test also guards the moveHandPos index below.
    if (!TutorialHandMoves(step, cash) || step < 0 || step >= kHandPositions) {
        return;
    }
    SetShown(TutorialPanel, true);
    SetShown(handObj, true);
    const platform::SceneObject* target = moveHandPos[static_cast<size_t>(step)].get();
    auto* hand = handObj ? handObj->GetBehaviour<platform::RectTransform>() : nullptr;
    auto* aim = target ? target->GetBehaviour<platform::RectTransform>() : nullptr;
    if (hand && aim) {
        hand->anchoredPosition = aim->anchoredPosition;
    }
    // Stored at once so that each position is shown a single time, even after a restart. The step
    // advances even if the hand or its target is missing and nothing could be placed.
    Record().LotManagementTutorial += 1;
    Tarn_SaveLoad::SaveProgress();
}

void GameController::disabelHandObj() {
    SetShown(TutorialPanel, false);
    SetShown(handObj, false);
}

}  // namespace lotmanagement
