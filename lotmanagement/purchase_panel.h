#pragma once

#include "platform/scene/behaviour.h"
#include "platform/scene/handle.h"

namespace platform {
class Button;
}

namespace lotmanagement {

// The mode-unlock panel: the Car Escape mode bought with cash, a rewarded video offered beside
// it, and the way to the mode's level selection.
class PurchasePanel final : public platform::Behaviour {
  public:
    static constexpr int kUnlockPrice = 5000;
    static constexpr float kNoticeSeconds = 2.0f;

    platform::Ref<platform::SceneObject> LoadingScreen;
    platform::Ref<platform::SceneObject> NoVideoAvail;
    platform::Ref<platform::SceneObject> NoCoinsAvail;
    platform::Ref<platform::SceneObject> CongratsPanel;
    // The mode button; the first child of its object is its lock sign.
    platform::Ref<platform::Button> CarEscapeMode;

    // 5000 cash unlock the mode (the cash is stored with the next save, the unlock not at all).
    void UnlockwithCoins();
    // A rewarded video that grants nothing, or the no-video notice.
    void RewardedVideoCount();
    // Landscape, then the mode's "PlayerSelection" scene.
    void LevelSelection();
    // Hides both notices.
    void Delay();

  private:
    void ShowNotice(const platform::Ref<platform::SceneObject>& notice);
    platform::Routine LoadLevelSelection();
};

}  // namespace lotmanagement
