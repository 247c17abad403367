#pragma once

#include <vector>

#include "platform/scene/behaviour.h"
#include "platform/scene/handle.h"
#include "services/multicast_event.h"
#include "tilematch/config.h"

namespace platform {
class Button;
class UiText;
}  // namespace platform

namespace tilematch {

// The draw over the wheel's weights: with one weight w, 1 when a uniform draw from [0, 100)
// exceeds w, else 0; otherwise a uniform r from [0, S) (S the sum) walked through the running
// sums, the first i with a <= r <= a + w(i) giving i + 1, none giving 0. `uniform01` is a draw
// from [0, 1).
[[nodiscard]] int RandomPercentage(const std::vector<float>& listPercents, float uniform01);
// The wheel place a draw lands on: the result, except that 8 becomes 0.
[[nodiscard]] int WheelIndexForResult(int result) noexcept;
// The wheel's angle (degrees about the view axis) that brings place index under the pointer.
[[nodiscard]] float WheelAngleFor(int index) noexcept;

// The spin wheel screen: a free spin each day through a rewarded video, or a spin for coins.
class SpinPopup final : public platform::Behaviour {
  public:
    // --- authored ---
    std::vector<ConfigItemShopData> listDatas;
    std::vector<float> listPercents;
    std::vector<platform::Ref<platform::SceneObject>> listItemsPos;
    platform::Ref<platform::SceneObject> spinObj;
    platform::Ref<platform::SceneObject> popup;
    platform::Ref<platform::Button> btnWatchAds;
    platform::Ref<platform::Button> btnSpinCoin;
    platform::Ref<platform::Button> btnClose;
    platform::Ref<platform::SceneObject> lockGroup;

    // --- state ---
    std::vector<ConfigItemShopData> listSpinDatas;
    int indexResult = 0;
    bool isSpin = false;
    int rotateSoundIndex = 0;

    void OpenSpinPopup();
    void TouchSpinCoin();
    void TouchWatchAds();
    void TouchClose();
    // The wheel turns to its draw; public for tests that fix the draw.
    void StartSpin(int index);
    // True when the free (video) spin may be offered: the last spin is over a day ago.
    [[nodiscard]] static bool IsFreeSpinReady();

  protected:
    void OnUpdate() override;

  private:
    void FillWheel();
    void Spin_Finished();
};

// The menu's spin button: a countdown to the next free spin, else an attention wobble.
class SpinButtonManager final : public platform::Behaviour {
  public:
    platform::Ref<platform::UiText> txtCountDown;
    platform::Ref<platform::SceneObject> wobble;  // the part that wobbles

    void ShowSpinButton();

  protected:
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

  private:
    void StartWobble();
    MulticastEvent<>::Subscription subscription_;
    bool counting_ = false;
    bool wobbling_ = false;
};

}  // namespace tilematch
