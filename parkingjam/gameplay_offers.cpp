// GameplayHandler: pause and navigation, the banner, and the rewarded offers of the end screens.
#include "parkingjam/delayed_counter.h"
#include "parkingjam/gameplay_handler.h"
#include "parkingjam/level_functionality.h"
#include "parkingjam/revive_controller.h"
#include "parkingjam/rewarded_offer.h"
#include "platform/audio/audio.h"
#include "platform/audio/audio_system.h"
#include "platform/scene/engine.h"
#include "platform/scene/time.h"
#include "platform/ui/ui_text.h"
#include "services/my_ads_manager.h"
#include "services/tarn_ads_manager.h"
#include "shell/progress/game_manager.h"
#include "shell/progress/save_data.h"
#include "shell/progress/tarn_save_load.h"

namespace parkingjam {

using platform::SceneObject;

namespace {

void Show(const GameplayHandler::ObjectRef& o, bool shown) {
    if (SceneObject* object = o.get()) {
        object->SetActive(shown);
    }
}

// Tests the whole hierarchy, so an active panel under a hidden parent counts as not shown.
bool IsShown(const GameplayHandler::ObjectRef& o) {
    return o && o->activeInHierarchy();
}

}  // namespace

// The time scale and the listener pause set here are engine-wide, so each way out of a pause has
// to undo them: ResumeLevel and Home do both, and a reload leaves the sound to StartLevel.
void GameplayHandler::PauseLevel() {
    HideBanner();
    platform::Audio::System().SetListenerPaused(true);
    Show(pausePanel, true);
    ShowAds();
    platform::Time::setTimeScale(0.0f);
}

void GameplayHandler::ResumeLevel() {
    platform::Time::setTimeScale(1.0f);
    platform::Audio::System().SetListenerPaused(false);
    Show(pausePanel, false);
    Invoke("ShowBanner", 0.1f, [this] { ShowBanner(); });
}

// OnBackKey relies on this list to avoid pausing on top of another panel, so a new panel has to be
// added here too.
bool GameplayHandler::AnyPanelUp() const {
    for (const ObjectRef* panel :
         {&completePanel, &failPanel, &pausePanel, &revivePenal, &challangeModePanel,
          &challangeModeTutorial, &bossLevelPopup, &grannyPanel, &newModePopup_stay,
          &levelErrorPanel, &LoadingScreen, &rewardedPanelForPowerUps, &barrierTutorialPanel,
          &characterTutorialPanel, &hammerTutorialPanel}) {
        if (IsShown(*panel)) {
            return true;
        }
    }
    return false;
}

// One press closes one thing, in this order. If the challenge list is open over the pause panel,
// the first press closes the list and the second resumes the level.
void GameplayHandler::OnBackKey() {
    if (IsShown(rewardedPanelForPowerUps)) {
        ClosePowerUpOffer();
    } else if (IsShown(challangeModePanel)) {
        HideChallengeList();
    } else if (IsShown(pausePanel)) {
        ResumeLevel();
    } else if (swipingEnabled && !isRevive && !levelFailed && !AnyPanelUp()) {
        PauseLevel();
    }
}

// Can be reached from the pause panel, where the time scale is 0, so it is set back to 1 before
// the scene loads again.
void GameplayHandler::ReloadLevel() {
    Show(LoadingScreen, true);
    platform::Time::setTimeScale(1.0f);
    engine().ReloadScene();
}

void GameplayHandler::RestartLevel() {
    ReloadLevel();
}

// Does not advance the level itself: the reload plays whatever SaveData::ParkingLevel holds, so an
// advance must be recorded before this call.
void GameplayHandler::NextLevel() {
    Show(AdaptiveBannerPanel, false);
    ReloadLevel();
}

void GameplayHandler::Home() {
    platform::Time::setTimeScale(1.0f);
    // The sound is resumed here because the main menu is another scene and StartLevel will not run
    // to do it.
    platform::Audio::System().SetListenerPaused(false);
    Show(AdaptiveBannerPanel, false);
    Show(LoadingScreen, true);
    engine().LoadScene("MainMenu");
}

void GameplayHandler::CheckOnPopUpClosed(SceneObject* popUp) {
    if (popUp) {
        popUp->SetActive(false);
    }
    // Runs even when popUp is null, so the tutorial check follows in either case.
    StartPowerUpTutorialCheck();
}

void GameplayHandler::ShowBanner() {
    if (MyAdsManager* ads = MyAdsManager::Instance()) {
        ads->ShowBanner();
    }
}

void GameplayHandler::HideBanner() {
    if (MyAdsManager* ads = MyAdsManager::Instance()) {
        ads->HideBanner();
    }
}

void GameplayHandler::UpdateCoins() {
    if (platform::UiText* coins = availableCoins.get()) {
        coins->text = std::to_string(SaveData::Instance ? SaveData::Instance->Coins : 0);
    }
}

void GameplayHandler::ShowAds() {
    Tarn_AdsManager::ShowInterstitial();
}

void GameplayHandler::ShowLevelError(const std::string& message) {
    // Turning swiping off stops presses on the lot and also keeps the back key from opening the
    // pause panel over the error.
    swipingEnabled = false;
    Show(LoadingScreen, false);
    if (platform::UiText* text = levelErrorText.get()) {
        text->text = message;
    }
    Show(levelErrorPanel, true);
}

void GameplayHandler::RewardedOffer(const TextRef& toast, std::function<void()> onReward) {
    ShowRewardedOffer(*this, toast.get(), std::move(onReward));
}

void GameplayHandler::onSkipLevelShowClick() {
    // The same offer sits on the fail screen and on the HUD: the toast goes where it is seen.
    RewardedOffer(IsShown(failPanel) ? failToastMsg : hudToastMsg, [this] {
        HideBanner();
        // Looked up again when the reward arrives, since the panel may have changed while the
        // video played.
        if (IsShown(failPanel)) {
            Show(FailNativeBanner, false);
        }
        // Raised and saved before the reload, because StartLevel picks the level from this record:
        // 12 becomes 13 and level 13 starts.
        ++SaveData::Instance->ParkingLevel;
        Tarn_SaveLoad::SaveProgress();
        ReloadLevel();
    });
}

void GameplayHandler::onDoubleRewardBtn() {
    RewardedOffer(completeToastMsg, [this] {
        // The button goes once it paid: one doubling per win.
        if (doubleRewardPaid) {
            return;
        }
        // Set before anything is paid, so a second report of the same reward returns above.
        doubleRewardPaid = true;
        if (SceneObject* button = doubleCoinsBtn.get()) {
            button->SetActive(false);
        }
        // 100 coins for each vehicle: 12 vehicles pay 1200.
        const int reward = 100 * wonVehicleCount;
        if (DelayedCounter* score = scoreText.get()) {
            if (platform::UiText* text = score->text.get()) {
                text->text = std::to_string(reward);
            }
        }
        // Kept so that the total can count up from the old value, for example from 500 to 1700.
        const int before = SaveData::Instance->Coins;
        SaveData::Instance->Coins += reward;
        Tarn_SaveLoad::SaveProgress();
        // The win screen's total follows, or it would still show the coins before the doubling.
        if (DelayedCounter* coins = totalCoins.get()) {
            coins->StartCounting(before, SaveData::Instance->Coins);
        }
        UpdateCoins();
    });
}

void GameplayHandler::onReviveForExtraMovesBtn() {
    const ReviveController* revive =
        revivePenal ? revivePenal->GetBehaviour<ReviveController>() : nullptr;
    RewardedOffer(revive ? revive->toast : failToastMsg, [this] {
        // The revive may have ended while the video ran; then no moves are added.
        if (!isRevive) {
            return;
        }
        if (LevelFunctionality* level = LevelFunctionality::instance) {
            // Going from 0 to 5 lifts the out-of-moves block in Press.
            level->totalMoves += 5;
            if (platform::UiText* moves = movesText.get()) {
                moves->text = std::to_string(level->totalMoves);
            }
        }
        Show(revivePenal, false);
        Show(reviveForMovesBtn, false);
        // OnUpdate skips all swipe handling while this is set, so play goes on only from here.
        isRevive = false;
    });
}

void GameplayHandler::RestartLevelOnCompletePanl() {
    Show(AdaptiveBannerPanel, false);
    SaveData& save = *SaveData::Instance;
    // The record is stepped back by one so the reload plays the level before it: 13 becomes 12.
    // The lower bound of 2 keeps it from falling below level 1.
    if (!IsChallenge() && IsShown(completePanel) && save.ParkingLevel >= 2 &&
        save.ParkingLevel <= 64) {
        --save.ParkingLevel;
        // Saved before the reload, so the stored progress matches the level that is about to
        // start.
        Tarn_SaveLoad::SaveProgress();
    } else if (lastLevelFlag) {
        save.ParkingLevel = 66;
        Tarn_SaveLoad::SaveProgress();
    }
    ReloadLevel();
}

}  // namespace parkingjam
