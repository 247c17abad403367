#pragma once

#include <functional>
#include <vector>

#include "platform/scene/behaviour.h"
#include "platform/scene/handle.h"
#include "platform/tween/tween_handle.h"
#include "tilematch/config.h"

namespace platform {
class Button;
class UiImage;
class UiText;
}  // namespace platform

namespace tilematch {

// The chest's rewards: 50..99 coins always; undo 0 or 1; suggest 1 or 2 when the chest was
// full of stars (else 0 or 1); shuffle 0 or 1; items drawn as 0 are not listed. `rangeDraw`
// answers a whole number in [low, high) as Random::Range does.
[[nodiscard]] std::vector<ConfigItemShopData> DrawChestRewards(
    bool isFullStar, const std::function<int(int low, int high)>& rangeDraw);

// The menu's chest button: stars gathered towards the chest; it opens only when full.
class StarChestButton final : public platform::Behaviour {
  public:
    platform::Ref<platform::Button> button;
    platform::Ref<platform::UiText> txtCount;
    platform::Ref<platform::UiImage> imgFill;
    platform::Ref<platform::SceneObject> pulseTarget;

    void Init_Button();
    void SetAnimation();
    void TouchChest();

  private:
    platform::TweenHandle pulse_;
};

// The chest screen: shows what the chest holds; collecting grants it (a rewarded video plays
// first when one can be had). A reward shown is always granted, once.
class ChestPopup final : public platform::Behaviour {
  public:
    platform::Ref<platform::SceneObject> popup;
    platform::Ref<platform::SceneObject> rewardRow;
    platform::Ref<platform::Button> btnCollect;
    platform::Ref<platform::SceneObject> lockGroup;

    std::vector<ConfigItemShopData> listRewards;

    void OpenChestPopup(bool isFullStar);
    void TouchCollect();
    void TouchClose();
    void WatchAds_Finished();

  private:
    bool granted_ = true;
};

}  // namespace tilematch
