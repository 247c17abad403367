// GameplayHandler: the barrier, pedestrian and hammer power-ups, their offer and tutorials.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "parkingjam/gameplay_handler.h"
#include "parkingjam/level_functionality.h"
#include "parkingjam/movement_script.h"
#include "parkingjam/power_up_rules.h"
#include "parkingjam/waypoints.h"
#include "platform/core/color.h"
#include "platform/core/log.h"
#include "platform/physics/box_collider.h"
#include "platform/render/outline_highlight.h"
#include "platform/scene/engine.h"
#include "platform/scene/time.h"
#include "platform/ui/button.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_text.h"
#include "services/my_ads_manager.h"
#include "shell/helper.h"
#include "shell/progress/save_data.h"
#include "shell/progress/tarn_save_load.h"

namespace parkingjam {

using platform::SceneObject;

namespace {

// These ids are shared with powerUpID, PowerUpPrice and the offer's pictures, which use id - 1.
// They must stay consecutive, as AddPowerUp checks a range, and 0 must stay free, as it means no
// pending reward.
constexpr int kBarriers = 1;
constexpr int kPedestrians = 2;
constexpr int kHammer = 3;

void Show(const GameplayHandler::ObjectRef& o, bool shown) {
    if (SceneObject* object = o.get()) {
        object->SetActive(shown);
    }
}

void SetInteractable(const GameplayHandler::ButtonRef& button, bool on) {
    if (platform::Button* b = button.get()) {
        b->setInteractable(on);
    }
}

// A button inside a hidden parent counts as not visible, so no tutorial points at it.
bool IsVisible(const GameplayHandler::ButtonRef& button) {
    return button && button->object().activeInHierarchy();
}

// The button's pointing hand is its first child.
void ShowHand(const GameplayHandler::ButtonRef& button, bool shown) {
    if (platform::Button* b = button.get(); b && b->object().childCount() > 0) {
        b->object().child(0)->SetActive(shown);
    }
}

// The count of power-up id in the record; a negative count read from the save file is
// set to 0 and saved, with a warning.
int& CountOf(int id) {
    // Returns a reference into the save record, so a caller's ++ or -- changes the record itself.
    // Callers check SaveData::Instance first. An id other than 1 or 2 selects the hammer count.
    SaveData& save = *SaveData::Instance;
    int& count = id == kBarriers      ? save.BarrierPowerUps
                 : id == kPedestrians ? save.CharacterPowerUps
                                      : save.HammerPowerUps;
    if (count < 0) {
        platform::LogWarning("Power-up count " + std::to_string(count) + " of kind " +
                             std::to_string(id) + " is below 0; 0 is used");
        count = 0;
        Tarn_SaveLoad::SaveProgress();
    }
    return count;
}

void Toast(const GameplayHandler::TextRef& toast, const std::string& message) {
    Helper::ShowMessage(toast.get(), message, platform::Color::White(), 2.0f);
}

// Every descendant of group tagged tag, the group itself excluded.
template <class Visit>
void ForTagged(SceneObject* group, const char* tag, Visit visit) {
    // An explicit stack replaces recursion. A null group leaves it empty, so nothing is visited
    // and callers can pass the parent of a level that is not there.
    std::vector<SceneObject*> open;
    if (group) {
        open.push_back(group);
    }
    while (!open.empty()) {
        SceneObject* parent = open.back();
        open.pop_back();
        for (const auto& child : parent->children()) {
            // A destroyed child is skipped together with everything below it.
            if (child->isDestroyed()) {
                continue;
            }
            if (child->CompareTag(tag)) {
                // Runs while the parent's child list is being walked, so visit should not add or
                // remove siblings. Inactive objects are visited as well, which SetBarriersDown
                // needs to bring hidden barriers back.
                visit(*child);
            }
            // Pushed whether or not the tag matched, so tagged objects nested under others are
            // found too.
            open.push_back(child.get());
        }
    }
}

}  // namespace

// --- counts and timers ---

void GameplayHandler::ShowPowerUpCounts() {
    // Checked here because CountOf reads the record without a test of its own.
    if (!SaveData::Instance) {
        return;
    }
    const std::pair<TextRef*, int> counts[] = {{&disableBarriersCount, kBarriers},
                                               {&disableGranniesCount, kPedestrians},
                                               {&hammerCount, kHammer}};
    for (const auto& [text, id] : counts) {
        if (platform::UiText* label = text->get()) {
            label->text = std::to_string(CountOf(id));
        }
    }
}

// Both timers start full, since TickPowerUpTimers only counts down and refills a timer when it
// runs out.
void GameplayHandler::FillPowerUpTimers() {
    timeLeftForDisablingBarriers = totalTimeForDisablingBarriers;
    timeLeftForDisablingGrannies = totalTimeForDisablingGrannies;
}

void GameplayHandler::TickPowerUpTimers() {
    const float dt = platform::Time::deltaTime();
    // Returns true just on the frame the time runs out, after refilling the timer and the bar for
    // the next use.
    auto tick = [dt](float& left, float total, const platform::Ref<platform::UiImage>& bar) {
        left -= dt;
        if (platform::UiImage* fill = bar.get()) {
            // With 1.5 of 6 seconds left the bar shows 0.25. The last step can take left below 0,
            // hence the max, and a total of 0 gives an empty bar instead of a division by zero.
            fill->fillAmount = total > 0.0f ? std::max(left, 0.0f) / total : 0.0f;
        }
        if (left > 0.0f) {
            return false;
        }
        left = total;
        if (platform::UiImage* fill = bar.get()) {
            fill->fillAmount = 1.0f;
        }
        return true;
    };
    // The flag is tested first, so tick is not called and the timer stands still while the
    // power-up is not in use.
    if (disableBarriersPowerUpUsed &&
        tick(timeLeftForDisablingBarriers, totalTimeForDisablingBarriers, barriersFillBar)) {
        disableBarriersPowerUpUsed = false;
        SetInteractable(disableBarriersPowerUpBtn, true);
        SetBarriersDown(false);
        // Stays set for one second after the barriers are back up, then the delayed call clears
        // it.
        disableBarriersFlag = true;
        Invoke("ClearBarriersFlag", 1.0f, [this] { disableBarriersFlag = false; });
    }
    if (disableGranniesPowerUpUsed &&
        tick(timeLeftForDisablingGrannies, totalTimeForDisablingGrannies, granniesFillBar)) {
        disableGranniesPowerUpUsed = false;
        SetInteractable(disableGranniesPowerUpBtn, true);
        SetPedestriansStopped(false);
    }
}

// --- the buttons ---

void GameplayHandler::DisableBarriersPowerUp() {
    UsePowerUp(kBarriers);
}

void GameplayHandler::DisableGranniesPowerUp() {
    UsePowerUp(kPedestrians);
}

void GameplayHandler::HammerPowerUp() {
    UsePowerUp(kHammer);
}

void GameplayHandler::UsePowerUp(int id) {
    // Cleared before the count is looked at, so swipes are no longer held back by a tutorial even
    // when the press only opens the offer.
    isTutorialActiveFlag = false;
    if (!SaveData::Instance) {
        return;
    }
    int& count = CountOf(id);
    // With none left the button leads to the offer instead, and nothing is switched on or spent.
    if (count <= 0) {
        OpenPowerUpOffer(id);
        return;
    }
    const ButtonRef& button = id == kBarriers      ? disableBarriersPowerUpBtn
                              : id == kPedestrians ? disableGranniesPowerUpBtn
                                                   : hammerPowerUpBtn;
    const ObjectRef& panel = id == kBarriers      ? barrierTutorialPanel
                             : id == kPedestrians ? characterTutorialPanel
                                                  : hammerTutorialPanel;
    // Kept off while the power-up is in effect, so a second press cannot spend another one. The
    // timers turn the first two buttons back on, HammerCheck the third.
    SetInteractable(button, false);
    if (id == kBarriers) {
        disableBarriersPowerUpUsed = true;
        SetBarriersDown(true);
    } else if (id == kPedestrians) {
        disableGranniesPowerUpUsed = true;
        SetPedestriansStopped(true);
    } else {
        // The two flags do different work: hammerPowerUpUsed makes Swipe drive nothing, while
        // hammerPowerUpInUse lets the next press on a vehicle strike it. HammerCheck clears only
        // the second.
        hammerPowerUpUsed = true;
        hammerPowerUpInUse = true;
        SetVehiclesFlashing(true);
    }
    // count refers to the save record, so this lowers the stored number, and saving at once keeps
    // the use spent if the level is restarted.
    --count;
    Tarn_SaveLoad::SaveProgress();
    ShowPowerUpCounts();
    Show(panel, false);
    ShowHand(button, false);
}

void GameplayHandler::SetBarriersDown(bool down) {
    const LevelFunctionality* level = LevelFunctionality::instance;
    ForTagged(level ? level->hurldesParentObj.get() : nullptr, "Hurdle", [down](SceneObject& o) {
        if (auto* box = o.GetBehaviour<platform::BoxCollider>()) {
            // The collider is switched together with the object, so both have to be restored when
            // the barriers come back.
            box->setEnabled(!down);
        }
        o.SetActive(!down);
    });
}

void GameplayHandler::SetPedestriansStopped(bool stopped) {
    const LevelFunctionality* level = LevelFunctionality::instance;
    ForTagged(level ? level->characters.get() : nullptr, "granny", [stopped](SceneObject& o) {
        if (auto* route = o.GetBehaviour<PedestrianRoute>()) {
            // Only the route behaviour is switched off: pedestrians stay in view where they are,
            // unlike barriers, which are hidden.
            route->setEnabled(!stopped);
        }
    });
}

// --- the hammer ---

void GameplayHandler::SetVehiclesFlashing(bool on) {
    const LevelFunctionality* level = LevelFunctionality::instance;
    ForTagged(level ? level->vehiclesContainer.get() : nullptr, "Draggable", [on](SceneObject& o) {
        auto* flash = o.GetBehaviour<platform::OutlineHighlight>();
        // The highlight is added the first time a vehicle has to flash and kept for later.
        // Switching off never adds one.
        if (!flash && on) {
            flash = o.AddBehaviour<platform::OutlineHighlight>();
        }
        if (flash) {
            flash->SetHighlighted(on);
        }
    });
}

void GameplayHandler::HammerCheck(MovementScript& vehicle) {
    // A press on a waiting vehicle leaves the hammer armed for another try.
    if (!hammerPowerUpInUse || vehicle.isWaiting) {
        return;
    }
    SceneObject& target = vehicle.object();
    hammer = engine().Instantiate(hammerObj, target.position(), target.rotation());
    // Held as a reference and looked up again after the delay, because the vehicle may be gone by
    // the time the blow lands.
    VehicleToDisableOnHammerHit = &vehicle;
    // Disarmed at once rather than when the blow lands, so another press within the 0.15 s cannot
    // spawn a second hammer.
    hammerPowerUpInUse = false;
    SetInteractable(hammerPowerUpBtn, true);
    Invoke("HammerHit", 0.15f, [this] {
        if (MovementScript* hit = VehicleToDisableOnHammerHit.get()) {
            hit->HammerCompletionMethod();
        }
    });
}

void GameplayHandler::HammerMethod() {
    if (SceneObject* spawned = hammer.get()) {
        engine().Destroy(spawned, 1.0f);
    }
    // Done even if the hammer object no longer exists, so no vehicle keeps flashing.
    SetVehiclesFlashing(false);
}

// --- the offer ---

void GameplayHandler::OpenPowerUpOffer(int id) {
    // Remembered for the offer's two ways to pay, which both read it later to know what to add.
    powerUpID = id;
    const int price =
        PowerUpPrice(id, coinsForPurchasingBarrierPowerUps, coinsForPurchasingCharacterPowerUps,
                     coinsForPurchasingHammerPowerUps);
    if (platform::UiText* line = coinsAmountForPowerUpsPurchase.get()) {
        line->text = std::to_string(price) + " COINS";
    }
    // The offer's picture of what it sells: children 0..2 of its first child, one shown.
    if (SceneObject* panel = rewardedPanelForPowerUps.get()) {
        if (SceneObject* pictures = panel->Find("Card/Pictures")) {
            for (size_t k = 0; k < pictures->childCount(); ++k) {
                // Picture k belongs to id k + 1: for the pedestrian power-up, id 2, only child 1
                // is shown.
                pictures->child(k)->SetActive(static_cast<int>(k) == id - 1);
            }
        }
    }
    Show(rewardedPanelForPowerUps, true);
}

// Changes the record and the labels but does not save; both callers save afterwards. The range
// check rejects the initial powerUpID of 0, which CountOf would otherwise treat as the hammer.
void GameplayHandler::AddPowerUp(int id) {
    if (!SaveData::Instance || id < kBarriers || id > kHammer) {
        return;
    }
    ++CountOf(id);
    ShowPowerUpCounts();
}

void GameplayHandler::PurchasePowerUpWithCoins() {
    if (!SaveData::Instance) {
        return;
    }
    SaveData& save = *SaveData::Instance;
    const int price =
        PowerUpPrice(powerUpID, coinsForPurchasingBarrierPowerUps,
                     coinsForPurchasingCharacterPowerUps, coinsForPurchasingHammerPowerUps);
    // Having exactly the price is enough: 600 coins buy a barrier power-up at 600 and leave 0.
    if (save.Coins < price) {
        Toast(powerupToast, "Not enough coins for this purchase");
        return;
    }
    AddPowerUp(powerUpID);
    // Taken before the save, so the new power-up and the lower coin total are written together.
    save.Coins -= price;
    Tarn_SaveLoad::SaveProgress();
    UpdateCoins();
    Show(rewardedPanelForPowerUps, false);
}

void GameplayHandler::onRewardForPowerUpsBtn() {
    MyAdsManager* ads = MyAdsManager::Instance();
    if (!ads || !ads->IsSecondaryRewardedAvailable()) {
        Toast(powerupToast, "Video not available at the moment");
        return;
    }
    // The id is fixed when the video is asked for, so opening another offer meanwhile does not
    // change what this one pays.
    pendingPowerUpReward_ = powerUpID;
    // The callback can come after the scene was reloaded; the reference then yields null and
    // nothing is paid, where a plain this would dangle.
    platform::Ref<GameplayHandler> self(this);
    ads->ShowRewardedVideo([self] {
        GameplayHandler* handler = self.get();
        if (!handler) {
            return;
        }
        handler->Invoke("PowerUpReward", 0.05f, [handler] {
            const int id = handler->pendingPowerUpReward_;
            // Cleared before paying, so a second report finds 0 and stops below.
            handler->pendingPowerUpReward_ = 0;
            if (id == 0) {
                return;  // this video has paid already
            }
            handler->AddPowerUp(id);
            Tarn_SaveLoad::SaveProgress();
            Show(handler->rewardedPanelForPowerUps, false);
        });
    });
}

void GameplayHandler::ClosePowerUpOffer() {
    Show(rewardedPanelForPowerUps, false);
}

// --- tutorials ---

void GameplayHandler::StartPowerUpTutorialCheck() {
    StartRoutine(PowerUpTutorialCheck());
}

// The caller sets the tutorial's seen flag in the record first, so the save here stores it and the
// tutorial is not shown again. Swipes are then held until UsePowerUp or HidePowerUpPanels clears
// isTutorialActiveFlag.
void GameplayHandler::ShowPowerUpTutorial(const ObjectRef& panel, const ButtonRef& button) {
    Tarn_SaveLoad::SaveProgress();
    Show(panel, true);
    isTutorialActiveFlag = true;
    ShowHand(button, true);
}

platform::Routine GameplayHandler::PowerUpTutorialCheck() {
    co_await platform::WaitRealSeconds(1.5f);
    // The record and the level are fetched after the wait, so the check works on what exists now
    // and ends quietly if either is missing.
    SaveData* save = SaveData::Instance.get();
    const LevelFunctionality* level = LevelFunctionality::instance;
    if (!save || !level) {
        co_return;
    }
    // A power-up is taught only where the level holds something it can act on.
    auto has = [](const ObjectRef& group) { return group && group->childCount() > 0; };
    // Barriers come before pedestrians and pedestrians before the hammer. With one barrier and one
    // hammer power-up, both untaught, the barrier tutorial is the one considered.
    if (CountOf(kBarriers) > 0 && !save->BarrierPowerUpTutorial) {
        if (has(level->hurldesParentObj) && IsVisible(disableBarriersPowerUpBtn)) {
            save->BarrierPowerUpTutorial = true;
            ShowPowerUpTutorial(barrierTutorialPanel, disableBarriersPowerUpBtn);
        }
    } else if (CountOf(kPedestrians) > 0 && !save->CharacterPowerUpTutorial) {
        if (has(level->characters) && IsVisible(disableGranniesPowerUpBtn)) {
            save->CharacterPowerUpTutorial = true;
            ShowPowerUpTutorial(characterTutorialPanel, disableGranniesPowerUpBtn);
        }
    } else if (CountOf(kHammer) > 0 && !save->HammerPowerUpTutorial &&
               has(level->vehiclesContainer) && IsVisible(hammerPowerUpBtn)) {
        save->HammerPowerUpTutorial = true;
        ShowPowerUpTutorial(hammerTutorialPanel, hammerPowerUpBtn);
    }
}

void GameplayHandler::HidePowerUpPanels() {
    isTutorialActiveFlag =
        false;  // a tutorial closed by the end or a revive no longer holds swipes
    for (const ObjectRef* panel : {&barrierTutorialPanel, &characterTutorialPanel,
                                   &hammerTutorialPanel, &rewardedPanelForPowerUps}) {
        Show(*panel, false);
    }
    // Which button has its hand showing is not recorded, so it is hidden on all three.
    for (const ButtonRef* button :
         {&disableBarriersPowerUpBtn, &disableGranniesPowerUpBtn, &hammerPowerUpBtn}) {
        ShowHand(*button, false);
    }
}

}  // namespace parkingjam
