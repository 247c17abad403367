#pragma once

#include <functional>
#include <vector>

#include "platform/scene/behaviour.h"
#include "platform/scene/handle.h"
#include "platform/tween/tween_handle.h"

namespace platform {
class Button;
class RectTransform;
class UiGraphic;
class UiText;
}  // namespace platform

namespace tilematch {

// Coins a win pays for its stars: 1 -> 2, 2 -> 3, 3 -> 5, anything else 0.
[[nodiscard]] int WinCoinReward(int countStar) noexcept;
// The multiplier the claim slider shows at value v (0..1): 2, 3, 4, 5, 4, 3, 2 across it.
[[nodiscard]] int RewardMultiplierAt(float v) noexcept;

// The win screen of the "Play" scene: records the level's stars, moves the star chest on and
// pays the coin reward once, plainly or multiplied through a rewarded video.
class WinPopup2 final : public platform::Behaviour {
  public:
    // --- authored ---
    std::vector<platform::Ref<platform::UiGraphic>> listStars;
    platform::Ref<platform::SceneObject> popupReward;
    platform::Ref<platform::RectTransform> sliderHandle;  // the needle riding the slider
    platform::Ref<platform::Button> btnClaim;
    platform::Ref<platform::UiText> txtClaimCoin;
    platform::Ref<platform::Button> btnClaimxReward;
    platform::Ref<platform::UiText> txtClaimxRewardCoin;
    platform::Ref<platform::UiText> txtLevel;
    platform::Ref<platform::SceneObject> popupAction;
    platform::Ref<platform::Button> btnNextLevel;
    platform::Ref<platform::Button> btnHome;
    platform::Ref<platform::SceneObject> lockGroup;
    std::function<void()> onNextLevel;  // unset: "Play" is loaded
    std::function<void()> onHome;       // unset: "Menu" is loaded

    // --- state ---
    float sliderReward = 0.0f;  // 0..1
    int xReward = 2;
    int countStar = 0;
    int coinValue = 0;
    int addStar = 0;
    int level = 0;
    bool isClaimed = false;  // one claim per win, plain or multiplied

    void ShowWinPopup(int level, int countStar);
    void TouchClaim();
    // The multiplied claim: a rewarded video pays xReward x coinValue.
    void TouchClaimxReward();
    void TouchNextLevel();
    void TouchHome();

  protected:
    void OnDestroy() override;

  private:
    void RecordStars();
    void ResetLook();
    void RevealStars();
    void StartSlider();
    void StopSlider();
    void SetSliderValue(float v);
    void PayClaim(int coins);

    platform::TweenHandle slider_;
    bool leaving_ = false;
};

}  // namespace tilematch
