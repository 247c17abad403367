#pragma once

#include <functional>

#include "platform/scene/behaviour.h"
#include "platform/scene/handle.h"

namespace platform {
class Button;
class UiText;
}  // namespace platform

namespace tilematch {

enum class REWARD_ACTION : int { REVIVE = 0, CLOSE = 1 };

// The lose screen of the "Play" scene: one revive per level (for coins or a rewarded video),
// otherwise restart or home.
class LosePopup2 final : public platform::Behaviour {
  public:
    static constexpr int kReviveCoinPrice = 100;

    // --- authored ---
    platform::Ref<platform::SceneObject> popupReward;
    platform::Ref<platform::Button> btnContinue_Video;
    platform::Ref<platform::Button> btnContinue_Coin;
    platform::Ref<platform::Button> btnNoThanks;
    platform::Ref<platform::SceneObject> popupAction;
    platform::Ref<platform::Button> btnRestart;
    platform::Ref<platform::Button> btnHome;
    platform::Ref<platform::SceneObject> lockGroup;
    platform::Ref<platform::UiText> txtLevel;
    // The board's revive: every bar tile back, a shuffle, then the game plays on.
    std::function<void()> onRevive;
    std::function<void()> onRestart;  // unset: "Play" is loaded
    std::function<void()> onHome;     // unset: "Menu" is loaded

    // --- state ---
    REWARD_ACTION rewardAction = REWARD_ACTION::CLOSE;
    int level = 0;
    bool isRevive = false;

    void ShowLosePopup(int level, bool isRevive);
    void TouchContinue_Coin();
    void TouchContinue_Video();
    void TouchNoThank();
    void TouchRestart();
    void TouchHome();

  private:
    void ResetLook();
    void ShowRevive();
    void ShowAction();
    // The offer is taken: it hides, the screen goes once hidden, the board revives.
    void Revive();
    void WatchAds_Finished(bool success);

    bool offerOpen_ = false;  // the revive offer is on screen and not yet taken
    bool leaving_ = false;
};

}  // namespace tilematch
