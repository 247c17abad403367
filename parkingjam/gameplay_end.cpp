// GameplayHandler: the end of a level, won or lost, and the boss move budget.
#include "parkingjam/delayed_counter.h"
#include "parkingjam/gameplay_handler.h"
#include "parkingjam/level_functionality.h"
#include "parkingjam/model/challenge_rules.h"
#include "parkingjam/snapshot_camera.h"
#include "platform/audio/audio_source.h"
#include "platform/core/key_value_store.h"
#include "platform/core/random.h"
#include "platform/render/camera.h"
#include "platform/scene/time.h"
#include "platform/tween/tween.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_text.h"
#include "services/firebase_analytics.h"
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

bool IsShown(const GameplayHandler::ObjectRef& o) {
    // A panel that is active itself but sits under a hidden parent counts as not shown.
    return o && o->activeInHierarchy();
}

void Analytics(const std::string& name, const std::string& value) {
    FirebaseAnalytics::Event(name, name, value);
}

}  // namespace

void GameplayHandler::ShowWinEffect() {
    HideHud();
    if (const platform::Camera* camera = platform::Camera::main()) {
        if (camera->object().childCount() > 0) {
            // The effect is the camera's first child, so the order of the camera's children
            // matters.
            camera->object().child(0)->SetActive(true);
        }
    }
}

void GameplayHandler::HideHud() {
    Show(HUD, false);
}

// Moves the save on at once, while WinRoutine shows the result over the next seconds. The vehicle
// count is copied here because the routine destroys the level before paying; with no level the
// earlier count stands.
void GameplayHandler::LevelComplete() {
    CheckTasksAchievement();
    const LevelFunctionality* level = LevelFunctionality::instance;
    wonVehicleCount = level ? level->totalVehicles : wonVehicleCount;
    Invoke("HideBanner", 0.05f, [this] { HideBanner(); });
    // The routine reads lastLevelFlag, set further down, after its two-second wait; reading it
    // before the wait could miss the change.
    StartRoutine(WinRoutine());
    // A challenge is no step in the level order, so ParkingLevel stays as it is.
    if (IsChallenge()) {
        return;
    }
    SaveData& save = *SaveData::Instance;
    if (save.ParkingLevel == 66) {
        save.ParkingJamModeCompleted = true;
    }
    // Level 65 goes on to 66. Level 66 marks the mode as completed, raises lastLevelFlag and
    // starts again at 1; a stored number above 66 also goes to 1 but clears the flag.
    if (save.ParkingLevel < 66) {
        ++save.ParkingLevel;
    } else {
        lastLevelFlag = save.ParkingLevel == 66;
        save.ParkingLevel = 1;
    }
    Tarn_SaveLoad::SaveProgress();
}

void GameplayHandler::HideOffersAndTutorials() {
    Show(challangeModePanel, false);
    Show(revivePenal, false);
    HidePowerUpPanels();
}

void GameplayHandler::ShowOneOf(const std::array<ObjectRef, 3>& faces) {
    const int chosen = platform::Random::Range(0, 3);
    for (int k = 0; k < 3; ++k) {
        Show(faces[static_cast<size_t>(k)], k == chosen);
    }
    if (SceneObject* face = faces[static_cast<size_t>(chosen)].get()) {
        platform::Tween::ShakeScale(face, 0.5f, glm::vec3(0.5f), 10, 20.0f, true);
    }
}

platform::Routine GameplayHandler::WinRoutine() {
    platform::Time::setTimeScale(1.0f);
    if (platform::AudioSource* music = Bg.get()) {
        music->Stop();
    }
    if (platform::AudioSource* jingle = WinSound.get()) {
        jingle->Play();
    }
    swipingEnabled = false;
    HideOffersAndTutorials();
    co_await platform::WaitSeconds(2.0f);
    Show(completePanel, true);
    if (LevelFunctionality* level = LevelFunctionality::instance) {
        // The patch is reached through the level, so it goes first.
        if (SceneObject* patch = level->envGO.get()) {
            engine().Destroy(patch);
        }
        engine().Destroy(level->gameObject());
    }
    ShowOneOf(emojiesArr);
    if (platform::UiText* comment = commentText.get()) {
        comment->text = commentsArr[static_cast<size_t>(platform::Random::Range(0, 3))];
    }
    // Twelve vehicles earn 600 coins; a challenge replaces this with its own reward below.
    int reward = 50 * wonVehicleCount;
    if (IsChallenge()) {
        const int n = ChallengeNumber();
        Show(challangeCompleteBtns, true);
        Show(levelCompleteBtns, false);
        reward = ChallengeReward(n);
        platform::Prefs::SetInt(ChallengeClearedKey(n), 1);
        Analytics("pj_challangelevel_completed_" + std::to_string(n), "completed");
    } else if (!lastLevelFlag) {
        Show(levelCompleteBtns, true);
        Show(gameCompleteBtns, false);
        if (levelNum == 30 && !SaveData::Instance->isLotManagementUnlocked) {
            Show(newModePopup_stay, true);
            Show(AdaptiveBannerPanel, false);
        }
        const std::string event = "pj_level_completed" + std::to_string(levelNum);
        // The text is copied into the callback, which may run after the local has gone.
        Invoke("LevelCompletedEvent", 0.5f, [event] { Analytics(event, "completed"); });
    } else {
        Show(gameCompleteBtns, true);
        Show(levelCompleteBtns, false);
        Analytics("pj_mode_completed" + std::to_string(levelNum), "finished");
    }
    PayReward(reward, wonVehicleCount);
    ShowAds();
}

// Score grows with the vehicles and Coins with the reward: twelve vehicles and a reward of 600 add
// 900 and 600. The totals are saved before the counters have run, so the counting is for show and
// cutting it short loses nothing.
void GameplayHandler::PayReward(int reward, int vehicles) {
    SaveData& save = *SaveData::Instance;
    save.Score += 75 * vehicles;
    if (DelayedCounter* score = scoreText.get()) {
        score->StartCounting(0, reward);
    }
    // Read before the reward is added, so the counter can run from the old total to the new.
    const int before = save.Coins;
    save.Coins += reward;
    Tarn_SaveLoad::SaveProgress();
    if (DelayedCounter* coins = totalCoins.get()) {
        coins->StartCounting(before, save.Coins);
    }
    UpdateCoins();
}

// Offers a revive instead of the loss when the caller passes isFail as false, a rewarded video is
// ready and reviveUsed is not yet set. Otherwise the level counts as failed and LossRoutine takes
// over, so a second call while reviveUsed stays set leads to the loss.
void GameplayHandler::LevelFail(bool isFail) {
    MyAdsManager* ads = MyAdsManager::Instance();
    if (ads && !isFail && ads->IsSecondaryRewardedAvailable() && !reviveUsed) {
        reviveUsed = true;
        Show(revivePenal, true);
        Show(reviveToResetBtn, true);
        Show(reviveForMovesBtn, false);
        Show(challangeModePanel, false);
        HidePowerUpPanels();
        if (platform::UiImage* picture = reviveSnapshotOnHit.get()) {
            // A negative id means there is no picture; the image is then hidden and the card
            // shortened to fit.
            picture->pictureId = SnapshotCamera::lastPictureId();
            picture->object().SetActive(picture->pictureId >= 0);
            FitReviveCard(picture->pictureId >= 0);
        }
        isRevive = true;
        return;
    }
    levelFailed = true;
    StartRoutine(LossRoutine());
}

platform::Routine GameplayHandler::LossRoutine() {
    platform::Time::setTimeScale(1.0f);
    if (platform::AudioSource* music = Bg.get()) {
        music->Stop();
    }
    if (platform::AudioSource* jingle = FailSound.get()) {
        jingle->Play();
    }
    swipingEnabled = false;
    Show(challangeModePanel, false);
    co_await platform::WaitSeconds(1.0f);
    Show(failPanel, true);
    Show(revivePenal, false);
    if (platform::UiImage* picture = snapshotOnHit.get()) {
        picture->pictureId = SnapshotCamera::lastPictureId();
        picture->object().SetActive(picture->pictureId >= 0);
    }
    ShowOneOf(failEmojiesArr);
    if (platform::UiText* comment = failCommentText.get()) {
        comment->text = failCommentsArr[static_cast<size_t>(platform::Random::Range(0, 3))];
    }
    if (platform::UiText* coins = failTotalCoins.get()) {
        coins->text = std::to_string(SaveData::Instance->Coins);
    }
    Invoke("HideBanner", 0.05f, [this] { HideBanner(); });
    if (IsChallenge()) {
        Show(challangeFailBtns, true);
        Show(levelFailButtons, false);
        // The fail panel is up for a second before the ads.
        co_await platform::WaitSeconds(1.0f);
        ShowAds();
        Analytics("pj_challangelevel_failed_" + std::to_string(ChallengeNumber()), "failed");
    } else {
        Show(levelFailButtons, true);
        Show(challangeFailBtns, false);
        RefreshSkipButton(onfailScreenSkipLevelButton);
        co_await platform::WaitSeconds(1.0f);
        ShowAds();
        const std::string event = "pj_level_failed" + std::to_string(levelNum);
        Invoke("LevelFailedEvent", 0.5f, [event] { Analytics(event, "failed"); });
    }
}

// True when a boss level has run out of moves with vehicles still to park. It waits for an empty
// road, because a vehicle still driving may yet finish the level, and the last test keeps an offer
// that is already up from opening again.
bool GameplayHandler::OutOfMovesCheckPasses() const {
    const LevelFunctionality* level = LevelFunctionality::instance;
    return level && level->isBossLevel && vehiclesOnRoad == 0 && !level->flag &&
           level->totalMoves <= 0 && level->vehiclesParked < level->totalVehicles &&
           !IsShown(revivePenal);
}

// Shares its panel with the offer in LevelFail; here the button for more moves replaces the reset
// one and there is no picture, so the card is the short one.
void GameplayHandler::OpenOutOfMovesOffer() {
    Show(revivePenal, true);
    Show(reviveForMovesBtn, true);
    Show(reviveToResetBtn, false);
    Show(challangeModePanel, false);
    if (platform::UiImage* picture = reviveSnapshotOnHit.get()) {
        picture->object().SetActive(false);
    }
    FitReviveCard(false);
    isRevive = true;
}

// The text sits at the card's top and the buttons at its bottom: a shorter card closes up the
// space the picture would take.
void GameplayHandler::FitReviveCard(bool withPicture) {
    SceneObject* panel = revivePenal.get();
    SceneObject* card = panel ? panel->Find("Card") : nullptr;
    if (auto* rect = card ? card->GetBehaviour<platform::RectTransform>() : nullptr) {
        rect->sizeDelta.y = withPicture ? kReviveCardHeight : kReviveCardHeightNoPicture;
    }
}

void GameplayHandler::MovesCheckOnClearance() {
    if (OutOfMovesCheckPasses()) {
        OpenOutOfMovesOffer();
    }
}

// The check runs a second later, on the state at that moment, so a level finished or an offer
// opened meanwhile stops it.
void GameplayHandler::MovesCheckOnHitting() {
    Invoke("MovesCheckOnHitting", 1.0f, [this] {
        if (OutOfMovesCheckPasses()) {
            OpenOutOfMovesOffer();
        }
    });
}

void GameplayHandler::popupCheckerAfterLevelGenerated() {
    // Levels 16, 26 and 32 map to entries 0, 1 and 2 of the text and picture arrays; -1 means no
    // message.
    const int shownFor = levelNum == 16 ? 0 : levelNum == 26 ? 1 : levelNum == 32 ? 2 : -1;
    if (shownFor >= 0 && !IsChallenge()) {
        if (platform::UiText* text = grannyText.get()) {
            text->text = grannyTextArr[static_cast<size_t>(shownFor)];
        }
        for (int k = 0; k < 3; ++k) {
            Show(grannySpritesArr[static_cast<size_t>(k)], k == shownFor);
        }
        Show(grannyPanel, true);
    } else if (const LevelFunctionality* level = LevelFunctionality::instance;
               !level || !level->isBossLevel) {
        // Reached on challenges too, even with one of those level numbers, but not on boss levels.
        StartPowerUpTutorialCheck();
    }
}

}  // namespace parkingjam
