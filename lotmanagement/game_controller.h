#pragma once

#include <array>
#include <string>
#include <vector>

#include "lotmanagement/model/level_info.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/handle.h"
#include "services/multicast_event.h"

namespace platform {
class Animator;
class Camera;
class SceneObject;
class UiImage;
class UiText;
}  // namespace platform

namespace lotmanagement {

class DestinationHandler;
class NextLevelPurchase;
class StartPoint;
class StartStandHandler;

// The scene's LevelInfo: one lot level's objects, its stands and points in purchase order, and
// the counts and thresholds of its progression (copied from the level's authored values).
struct SceneLevelInfo {
    platform::Ref<platform::SceneObject> LevelObj;
    platform::Ref<platform::Camera> levelCam;
    float PoolingSpeed = 3.0f;
    std::vector<platform::Ref<StartPoint>> standObjs;
    std::vector<platform::Ref<DestinationHandler>> parkObjs;
    int nbrOfActiveStands = 1;
    int nbrOfActiveParkObjs = 1;
    int startPlacingNumCars = 0;
    int startPlacingOtherCars = 0;
    int MoveCamToNextPos = 0;
    platform::Ref<platform::SceneObject> nextlevelPurchaseObj;
};

// The level controller of "LotManagementAStar": sets the current lot level up from its
// authored description and the saved counts, keeps the cash display, runs every purchase,
// tells the price tags when cash changes, guides the first steps with a tutorial hand, offers
// double cash for a rewarded video, paces interstitials after parkings and reports analytics.
class GameController final : public platform::Behaviour {
  public:
    static constexpr int kHandPositions = 5;

    // --- authored ---
    platform::Ref<platform::UiText> CashText;
    platform::Ref<platform::Animator> CashTextAnimator;  // plays "CashTextAni"
    std::vector<SceneLevelInfo> allLevels;
    // The levels' authored values, for readying the saved counts.
    std::vector<LevelInfo> authoredLevels;
    platform::Ref<platform::UiText> LevelText;
    std::string CashCollect = "coin", CashDetect = "unlock", carDesReach = "pop", hornClip = "horn";
    platform::Ref<StartStandHandler> startPointRef;
    int adsToShowAfterParkCount = 5;
    platform::Ref<platform::SceneObject> twoXButton;
    platform::Ref<platform::SceneObject> twoXRewardBar;  // first child: the fill (twoXfiller)
    float timeToEnableTwoXObj = 10.0f;
    float twoXRewardedTime = 30.0f;
    platform::Ref<platform::SceneObject> loadingScreen;
    platform::Ref<platform::UiImage> loadingfiller;
    platform::Ref<platform::SceneObject> adLoadPanel;
    platform::Ref<platform::UiImage> adfiller;
    platform::Ref<platform::SceneObject> TutorialPanel;
    platform::Ref<platform::SceneObject> handObj;
    std::array<platform::Ref<platform::SceneObject>, kHandPositions> moveHandPos;

    // --- state ---
    int currentLevel = 0;
    platform::Ref<platform::Camera> SceneCam;
    platform::Ref<platform::Animator> CamAni;
    int showAdsCount = 0;
    int isTwoX = 1;
    bool isInternetAvailable = false;

    // The cash-changed event; its listeners are the price tags of stands, points and the next
    // level. It outlives the scene and is emptied before every scene change made here.
    static MulticastEvent<>& onUpdateCashEventForPurchase();

    [[nodiscard]] static GameController* Instance();

    void increaseCash(int cash);
    void decreaseCash(int cash);
    void updateCashText();

    // Purchases, called by the touch input when a price tag's button is tapped.
    void OnstartPointsPurchase(StartPoint& stand);
    void OnDestinationPointsPurchaseClick(DestinationHandler& point);
    void onNextLevelPurchase(NextLevelPurchase& tag);
    void onStandPointPurchaseSuccessful(int k);
    void onDestinationPointPurchaseSuccessful(int k);

    // At every car arrival: counts parkings and starts the ad pause when due.
    void showAds();
    void onInterstitialAdsClose();
    [[nodiscard]] bool adPauseRunning() const noexcept { return adPauseRunning_; }

    void moveShowHandToPos();
    void disabelHandObj();

    void showVideo();
    void home();
    void PlaySound(const std::string& clipName) const;

    [[nodiscard]] const SceneLevelInfo* current() const;
    [[nodiscard]] int savedStands() const;
    [[nodiscard]] int savedPoints() const;

  protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

  private:
    void LevelStart();
    void enableLevelProgression();
    void SetUpStands(SceneLevelInfo& level, int owned);
    void SetUpPoints(SceneLevelInfo& level, int owned);
    void AddPointKinds(const DestinationHandler& point);
    void PlayCamAni(const SceneLevelInfo& level, int ownedPoints);
    void ShowNextLevelTag(SceneLevelInfo& level);
    void RaiseCashChanged();
    void AimHand();
    void delayInvoke();
    void GiveReward();
    void startLoading(const std::string& sceneName);
    platform::Routine LoadBehindOverlay(std::string sceneName);
    platform::Routine OfferDoubleCash();
    platform::Routine AdPause();
    void RestartOffer();
    void EndAdPause();

    platform::RoutineHandle offer_;
    MulticastEvent<>::Subscription adClose_;
    bool adPauseRunning_ = false;
    bool rewardPending_ = false;
    bool leaving_ = false;
};

}  // namespace lotmanagement
