#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <string>

#include "platform/render/render_quality.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/handle.h"

namespace platform {
class Button;
class Slider;
class Toggle;
class UiImage;
class UiText;
struct AsyncSceneLoad;
}  // namespace platform

class SaveData;
class Store;

// The Parking Jam menu on the hub: counters, play, the ten challenge levels, the Lot Management
// button, cash for coins, the store tabs, the settings (volume, graphics quality, vibration,
// colour-blind switch), the one-time power-up gift, links, exit and reset. Fields are set by the
// scene builder; each is checked for presence before use.
class Tarn_MainMenu : public platform::Behaviour {
  public:
    static constexpr int kChallengeCount = 10;
    static constexpr std::size_t kStoreItems = 6;
    static constexpr float kGiftSeconds = 3.5f;

    inline static platform::Ref<Tarn_MainMenu> instance;

    platform::Ref<platform::UiText> availableCoins;
    platform::Ref<platform::UiText> availableCash;
    platform::Ref<platform::UiText> totalScore;
    platform::Ref<platform::UiText> toastMsg;
    platform::Ref<platform::UiText> challangeModeToast;
    // Its first child is the lock sign.
    platform::Ref<platform::SceneObject> lotMngmntModeBtn;
    platform::Ref<platform::SceneObject> loadingscreen;
    platform::Ref<platform::UiImage> fillbar;
    platform::Ref<platform::SceneObject> ExitDialogue;
    std::string privacyLink;
    std::array<platform::Ref<platform::Toggle>, 3> qualityButtons;
    platform::Ref<platform::Toggle> vibration;
    platform::Ref<platform::Toggle> colourBlind;
    platform::Ref<platform::Slider> sfxSlider;
    // Button k (1..10) is element k-1: child 0 holds the price text (its first child), child 1
    // the cleared mark (with a price text as its first child), child 3 the lock sign.
    std::array<platform::Ref<platform::SceneObject>, kChallengeCount> challangeLevelsArr;
    std::array<platform::Ref<platform::Button>, 3> btnsArr;
    std::array<platform::Ref<platform::SceneObject>, 3> panelsArr;
    std::array<int, kStoreItems> vehiclesPriceArr{0, 1500, 2500, 4000, 6000, 9000};
    std::array<int, kStoreItems> trailsPriceArr{0, 1000, 2000, 3000, 4500, 7000};
    platform::Ref<platform::SceneObject> noMoney;
    // Additions of this design: the level on the play button, the store's own counters, the
    // badge on the Tasks entry while a reward waits, the panel that announces the gift.
    platform::Ref<platform::UiText> levelLabel;
    platform::Ref<Store> storeCounters;
    platform::Ref<platform::SceneObject> tasksBadge;
    platform::Ref<platform::SceneObject> giftPanel;
    // The panels the back key closes (the open one), or, none being open, the exit dialogue.
    platform::Ref<platform::SceneObject> panelsRoot;
    // Applied with quality 2, 1 and 0.
    platform::RenderQualityProfile High{1.0f, true};
    platform::RenderQualityProfile Med{0.6f, true};
    platform::RenderQualityProfile Low{0.3f, false};

    std::shared_ptr<SaveData> _saveData;
    int amountToaddCash = 0;
    int coinsToDeduct = 0;
    int qualityindex = 2;

    // --- bound to the menu's controls ---
    // 0 Parking Jam, 1 Parking Order; every value sends "menu_ended".
    void onMenuPlayClick(int modeNum);
    void PlayChallangeLevel(int num);
    void PurchaseCashByCoins(int Offid);
    void OpenStorePanel(int index);
    void openStore(int index);
    void selectQualitylevel(int index);
    void saveSettings();
    void cancelSettings();
    void SetSoundVolume();
    void selectVibration(bool value);
    void selectColourBlind(bool value);
    void ShowRateUs();
    void MoreFunBtn();
    void privacyBtn();
    void Exit();
    void ResetSaveData();
    // The Lot Management mode button, once unlocked.
    void OpenLotManagement();

    // Shows Cash, Coins and Score.
    void RefreshCounters();
    // Loads a scene behind the loading overlay, its bar following the load.
    void loadScene(const std::string& name);

    [[nodiscard]] bool lotManagementUnlocked() const;

  protected:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

  private:
    void StartFunction();
    void ApplyStoredSettings();
    void ListenToControls();
    void GivePowerUpsGift();
    void FillStoreEntries();
    void ChallangeModeUnlockingMethod();
    void UnlockLotManagement();
    void ChooseFirstPlayQuality();
    void OnBackKey();

    std::shared_ptr<platform::AsyncSceneLoad> loading_;
};
