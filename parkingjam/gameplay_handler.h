#pragma once

#include <array>
#include <functional>
#include <string>

#include <glm/vec2.hpp>

#include "parkingjam/model/level_lookup.h"
#include "platform/scene/handle.h"
#include "platform/scene/routine.h"
#include "platform/scene/single_instance.h"

namespace platform {
class AudioSource;
class Button;
class Camera;
class UiImage;
class UiText;
}  // namespace platform

namespace parkingjam {

class DelayedCounter;
class LevelFunctionality;
class MovementScript;

// The controller of a Parking Jam level: starts it (progress, title, analytics, intro pop-ups),
// turns presses and swipes into vehicle drives, keeps a boss level's move budget, decides win
// and loss, runs the end screens and offers pause, resume, restart, next level and home.
class GameplayHandler : public platform::SingleInstance<GameplayHandler> {
  public:
    using ObjectRef = platform::Ref<platform::SceneObject>;
    using TextRef = platform::Ref<platform::UiText>;

    static constexpr float kSwipeThreshold = 15.0f;  // screen pixels
    // The revive card's height with the accident picture, and closed up without one.
    static constexpr float kReviveCardHeight = 1240.0f;
    static constexpr float kReviveCardHeightNoPicture = 860.0f;

    int levelNum = 1;
    int totalLevels = 66;
    platform::Ref<MovementScript> ms;
    glm::vec2 startTouch{0.0f};
    glm::vec2 swipeDelta{0.0f};
    bool isDraging = false;
    bool swipingEnabled = false;
    bool isRevive = false;
    bool levelFailed = false;
    bool reviveUsed = false;
    bool isTutorialActiveFlag = false;
    int vehiclesOnRoad = 0;
    ObjectRef lastVehicle;
    bool lastLevelFlag = false;
    bool hammerPowerUpUsed = false;
    bool disableBarriersFlag = false;
    // The vehicle count of the level being decided, kept for the win screen's offers after the
    // level state is gone.
    int wonVehicleCount = 0;

    platform::Ref<platform::Camera> levelCam;
    ObjectRef gameplayScene, LoadingScreen, HUD, AdaptiveBannerPanel, FailNativeBanner;
    platform::Ref<platform::AudioSource> WinSound, FailSound, Bg;
    ObjectRef completePanel, failPanel, pausePanel, revivePenal, challangeModePanel,
        challangeModeTutorial, bossLevelPopup, grannyPanel, newModePopup_stay, levelErrorPanel;
    ObjectRef levelCompleteBtns, gameCompleteBtns, challangeCompleteBtns, levelFailButtons,
        challangeFailBtns;
    ObjectRef inGameSkipLevelButton, onfailScreenSkipLevelButton, reviveForMovesBtn,
        reviveToResetBtn;
    TextRef movesText, levelText, commentText, failCommentText, grannyText, availableCoins,
        levelErrorText, failToastMsg, completeToastMsg;
    // The HUD's own toast line, on a card that shows only while the toast does.
    TextRef hudToastMsg;
    platform::Ref<DelayedCounter> scoreText, totalCoins;
    TextRef failTotalCoins;
    std::array<std::string, 3> commentsArr{"AWESOME!", "GREAT JOB!", "PERFECT!"};
    std::array<std::string, 3> failCommentsArr{"OOPS!", "OUCH!", "WATCH OUT!"};
    std::array<std::string, 3> grannyTextArr{"WATCH OUT FOR GRANNY!", "PEDESTRIANS CROSSING!",
                                             "MIND THE WALKERS!"};
    std::array<ObjectRef, 3> emojiesArr, failEmojiesArr, grannySpritesArr;
    platform::Ref<platform::UiImage> snapshotOnHit;
    // The same picture on the revive panel, which shows it too.
    platform::Ref<platform::UiImage> reviveSnapshotOnHit;

    // --- bound to buttons ---
    void PauseLevel();
    void ResumeLevel();
    // The back key: closes the power-up offer or the challenge list, resumes a paused level,
    // pauses a running one with no panel up; otherwise nothing.
    void OnBackKey();
    void RestartLevel();
    void NextLevel();
    void Home();
    void CheckOnPopUpClosed(platform::SceneObject* popUp);
    void onSkipLevelShowClick();
    void onDoubleRewardBtn();
    void onReviveForExtraMovesBtn();
    void RestartLevelOnCompletePanl();

    // --- called by the level's behaviours ---
    void LevelComplete();
    void LevelFail(bool isFail);
    void MovesCheckOnClearance();
    void MovesCheckOnHitting();
    void popupCheckerAfterLevelGenerated();
    void ShowBanner();
    void HideBanner();
    void UpdateCoins();
    void ShowAds();
    void ShowWinEffect();
    void HideHud();
    // The level could not be built: says why, with the way home.
    void ShowLevelError(const std::string& message);

    // --- level-end flows: the in-game challenge list, the new mode, task progress ---
    std::array<platform::Ref<platform::Button>, kChallengeLevelCount> challangeLevelsArr;
    TextRef challangeModeToast;
    ObjectRef challangeModeOpenBtn, doubleCoinsBtn;
    bool doubleRewardPaid = false;
    void ChallangeModeUnlockingMethod();
    void PlayChallangeLevel(int num);
    void ShowChallengeList();
    void HideChallengeList();
    void GoToNewMode();
    void CheckTasksAchievement();

    [[nodiscard]] bool IsChallenge() const;
    [[nodiscard]] int ChallengeNumber() const;

  protected:
    void OnSingletonCreate() override;
    void OnStart() override;
    void OnUpdate() override;

  private:
    platform::Routine StartLevel();
    platform::Routine AfterStart();
    platform::Routine WinRoutine();
    platform::Routine LossRoutine();
    void StartNormalLevel();
    void StartChallengeLevel();
    void Press(glm::vec2 pointer);
    void Swipe();
    [[nodiscard]] bool OutOfMovesCheckPasses() const;
    void OpenOutOfMovesOffer();
    void FitReviveCard(bool withPicture);
    void PayReward(int reward, int vehicles);
    void ShowOneOf(const std::array<ObjectRef, 3>& faces);
    void HideOffersAndTutorials();
    void RefreshSkipButton(const ObjectRef& button);
    void RewardedOffer(const TextRef& toast, std::function<void()> onReward);
    void ReloadLevel();
    [[nodiscard]] bool AnyPanelUp() const;

    // --- power-ups: the barrier, pedestrian and hammer power-ups, their offer and tutorials ---
  public:
    using ButtonRef = platform::Ref<platform::Button>;
    bool disableBarriersPowerUpUsed = false;
    bool disableGranniesPowerUpUsed = false;
    bool hammerPowerUpInUse = false;  // armed, waiting for a press on a vehicle
    float totalTimeForDisablingBarriers = 6.0f;
    float totalTimeForDisablingGrannies = 6.0f;
    float timeLeftForDisablingBarriers = 0.0f;
    float timeLeftForDisablingGrannies = 0.0f;
    int coinsForPurchasingBarrierPowerUps = 600;
    int coinsForPurchasingCharacterPowerUps = 500;
    int coinsForPurchasingHammerPowerUps = 300;
    int powerUpID = 0;  // what the offer sells: 1 barriers, 2 pedestrians, 3 hammer
    ButtonRef disableBarriersPowerUpBtn, disableGranniesPowerUpBtn, hammerPowerUpBtn;
    TextRef disableBarriersCount, disableGranniesCount, hammerCount;
    platform::Ref<platform::UiImage> barriersFillBar, granniesFillBar;
    ObjectRef barrierTutorialPanel, characterTutorialPanel, hammerTutorialPanel;
    ObjectRef rewardedPanelForPowerUps;
    TextRef coinsAmountForPowerUpsPurchase, powerupToast;
    std::string hammerObj = "pj_hammer";
    ObjectRef hammer;
    platform::Ref<MovementScript> VehicleToDisableOnHammerHit;

    void DisableBarriersPowerUp();
    void DisableGranniesPowerUp();
    void HammerPowerUp();
    void PurchasePowerUpWithCoins();
    void onRewardForPowerUpsBtn();
    void ClosePowerUpOffer();
    // The hammer's animation has ended: it goes 1 s later, and the vehicles stop flashing.
    void HammerMethod();
    void ShowPowerUpCounts();
    void FillPowerUpTimers();
    // Shows at most one power-up tutorial, 1.5 s (real time) from now.
    void StartPowerUpTutorialCheck();
    void HidePowerUpPanels();

  private:
    void TickPowerUpTimers();
    // A press selected this vehicle: strikes it when the hammer is armed.
    void HammerCheck(MovementScript& vehicle);
    platform::Routine PowerUpTutorialCheck();
    void ShowPowerUpTutorial(const ObjectRef& panel, const ButtonRef& button);
    void UsePowerUp(int id);
    void OpenPowerUpOffer(int id);
    void AddPowerUp(int id);
    void SetBarriersDown(bool down);
    void SetPedestriansStopped(bool stopped);
    void SetVehiclesFlashing(bool on);
    // The reward of the video asked for last; cleared once paid, so a second report pays nothing.
    int pendingPowerUpReward_ = 0;
};

}  // namespace parkingjam
