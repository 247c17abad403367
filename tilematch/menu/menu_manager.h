#pragma once

#include <vector>

#include "platform/scene/behaviour.h"
#include "platform/scene/handle.h"
#include "platform/scene/single_instance.h"
#include "tilematch/config.h"

namespace platform {
class Button;
class UiText;
}  // namespace platform

namespace tilematch {

class ChestPopup;
class LevelPopup;
class RatePopup;
class RewardPopup;
class SettingPopup;
class ShopPopup;
class SpinPopup;
class PiggyPopup;

// The loading scene: reads the stored settings into Config, then after 0.5 s goes on to "Play"
// for a first-time player (level 1), else to "Menu".
class LoadSceneManager final : public platform::Behaviour {
  public:
    bool isLoadMenu = false;  // set: stay here (a scene that only loads the settings)

    void LoadMenuScene();

  protected:
    void OnStart() override;
};

// The "Menu" scene: its buttons, the reveal timeline, and the screens it opens.
class MenuManager final : public platform::SingleInstance<MenuManager> {
  public:
    // --- authored ---
    platform::Ref<platform::UiText> txtLevel;
    platform::Ref<platform::SceneObject> logo;
    platform::Ref<platform::SceneObject> lockGroup;
    // Revealed at 0.1 s: settings, coins (and home); 0.3 s: shop, spin (and piggy); 0.45 s: logo;
    // 0.5 s: level list; 0.75 s: play; 1.0 s: the chest animates.
    std::vector<platform::Ref<platform::SceneObject>> revealAt010, revealAt030, revealAt050,
        revealAt075;
    platform::Ref<LevelPopup> levelPopup;
    platform::Ref<ChestPopup> chestPopup;
    platform::Ref<SpinPopup> spinPopup;
    platform::Ref<RewardPopup> rewardPopup;
    platform::Ref<ShopPopup> shopPopup;
    platform::Ref<SettingPopup> settingPopup;
    platform::Ref<RatePopup> ratePopup;
    platform::Ref<PiggyPopup> piggyPopup;

    void TouchSetting();
    void TouchShop();
    void TouchPlay();
    void TouchLevel();
    void TouchSpin();
    void TouchPiggy();
    void TouchHome();
    void SelectLevel(int level);
    void OpenChestPopup(bool isFullStar);
    void OpenRewardPopup(const std::vector<ConfigItemShopData>& list, bool isShowCollectx2);
    void OpenRatePopup();
    void CloseShopSucces();
    void HideView();
    // The idle hint hand is a "Play" scene thing; here it is nothing to remove.
    void HideTutHand() {}

  protected:
    void OnSingletonCreate() override;

  private:
    void Reveal();
    bool leaving_ = false;
};

}  // namespace tilematch
