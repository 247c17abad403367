/*
 * Runs the win screen from recorded result to exit. ShowWinPopup stores the result, resets every
 * part to hidden and then reveals them on a timeline, during which the slider starts to swing. The
 * slider continually rewrites xReward, and stopping it fixes the multiplier that a video claim
 * pays. Both claims end in PayClaim, guarded by isClaimed, while leaving_ guards the two exits;
 * ShowWinPopup clears both flags for the next win.
 */
#include "tilematch/screens/win_popup.h"

#include <string>

#include "platform/scene/engine.h"
#include "platform/tween/tween.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_graphic.h"
#include "platform/ui/ui_text.h"
#include "tilematch/config.h"
#include "tilematch/notification_popup.h"
#include "tilematch/screens/popup_parts.h"
#include "tilematch/screens/rewarded_video.h"
#include "tilematch/screens/tile_match_style.h"
#include "tilematch/sound_manager.h"

namespace tilematch {

int WinCoinReward(int countStar) noexcept {
    switch (countStar) {
        case 1:
            return 2;
        case 2:
            return 3;
        case 3:
            return 5;
        default:
            return 0;
    }
}

// Picks the first zone whose upper end lies above v. The comparison is strict, so an end belongs
// to the next zone: 0.114 gives 3, 0.5 gives 5 and 0.9 passes every end and gives 2.
int RewardMultiplierAt(float v) noexcept {
    // Upper ends of the slider's zones and their multipliers; beyond the last: 2.
    constexpr float kEnds[] = {0.114f, 0.24f, 0.4f, 0.6f, 0.76f, 0.886f};
    constexpr int kValues[] = {2, 3, 4, 5, 4, 3};
    for (int i = 0; i < 6; ++i) {
        if (v < kEnds[i]) {
            return kValues[i];
        }
    }
    return 2;
}

void WinPopup2::ShowWinPopup(int levelWon, int stars) {
    level = levelWon;
    countStar = stars;
    // Must be set before ResetLook and the slider run, since SetSliderValue multiplies it to write
    // the label. Three stars give 5 coins, so the first multiplied label reads +10.
    coinValue = WinCoinReward(stars);
    xReward = 2;
    isClaimed = false;
    leaving_ = false;
    // Needs level and countStar to be set already.
    RecordStars();
    if (txtClaimCoin) {
        txtClaimCoin->text = "+" + std::to_string(coinValue);
    }
    if (txtClaimxRewardCoin) {
        txtClaimxRewardCoin->text = "+" + std::to_string(xReward * coinValue);
    }
    if (txtLevel) {
        txtLevel->text = "Level " + std::to_string(level);
    }
    object().SetActive(true);
    SetBlocker(lockGroup.get(), true);
    // Hides everything before the timeline shows it again, so a popup used for a second win starts
    // from the same state as the first.
    ResetLook();
    RunTimeline(*this, {
                           {0.1f,
                            [this] {
                                ShowView(popupReward.get());
                                StartSlider();
                                SetBlocker(lockGroup.get(), false);
                                RevealStars();
                            }},
                           {0.4f,
                            [this] {
                                ShowView(PopHolder(btnClaim.get()));
                                ShowView(PopHolder(btnClaimxReward.get()));
                            }},
                           {0.5f,
                            [this] {
                                ShowView(popupAction.get());
                                ShowView(PopHolder(btnNextLevel.get()));
                                SetBlocker(lockGroup.get(), false);
                            }},
                           {0.6f, [this] { ShowView(PopHolder(btnHome.get())); }},
                       });
}

void WinPopup2::RecordStars() {
    // The old star count has to be read before the next line overwrites it. The chest gains only
    // the difference: a level stored with 1 star and now won with 3 adds 2.
    addStar = countStar - Config::LevelStar(level);
    Config::SetLevelStar(level, countStar);
    Config::SetChestCountStar(Config::GetChestCountStar() + addStar);
}

void WinPopup2::ResetLook() {
    HideNow(popupReward.get());
    HideNow(PopHolder(btnClaim.get()));
    HideNow(PopHolder(btnClaimxReward.get()));
    HideNow(popupAction.get());
    HideNow(PopHolder(btnNextLevel.get()));
    HideNow(PopHolder(btnHome.get()));
    for (const auto& star : listStars) {
        if (star) {
            star->object().SetActive(false);
        }
    }
    // The tween is stopped before the value goes to 0, otherwise it could move the slider again.
    // StartSlider later sets out from this 0.
    StopSlider();
    SetSliderValue(0.0f);
}

// The won stars light up one after another; the rest show dark.
void WinPopup2::RevealStars() {
    for (size_t i = 0; i < listStars.size(); ++i) {
        platform::UiGraphic* star = listStars[i].get();
        if (!star) {
            continue;
        }
        const bool won = static_cast<int>(i) < countStar;
        star->color = won ? tm_colors::kGold : tm_colors::kStarDark;
        platform::SceneObject* node = &star->object();
        // Scaled to nothing before it is activated, so the star does not flash at full size while
        // its delay runs.
        node->setLocalScale(glm::vec3(0.0f));
        node->SetActive(true);
        // Each star starts 0.2 seconds after the one before: delays of 0.15, 0.35 and 0.55 for the
        // first three. The pop is tied to the tween's start, so it is heard as the star appears,
        // and only for won stars.
        platform::Tween::Scale(node, 1.0f, 0.35f)
            .SetEase(platform::Ease::OutBack)
            .SetDelay(0.15f + 0.2f * static_cast<float>(i))
            .SetUpdate(true)
            .OnStart([won] {
                if (won) {
                    SoundManager::PlaySound_WinStarPop();
                }
            });
    }
}

// Swings the value to 1 and back without end, until StopSlider. Any earlier tween is killed first
// so that two never drive the same value.
void WinPopup2::StartSlider() {
    StopSlider();
    slider_ = platform::Tween::To<float>([this] { return sliderReward; },
                                         [this](float v) { SetSliderValue(v); }, 1.0f, 1.0f)
                  .SetEase(platform::Ease::Linear)
                  .SetLoops(-1, platform::LoopType::Yoyo)
                  .SetUpdate(true)
                  .SetTarget(lifeToken());
}

void WinPopup2::StopSlider() {
    slider_.Kill();
}

// Keeps value, multiplier, label and needle in step; change the slider through here rather than
// through sliderReward.
void WinPopup2::SetSliderValue(float v) {
    sliderReward = v;
    xReward = RewardMultiplierAt(v);
    if (txtClaimxRewardCoin) {
        txtClaimxRewardCoin->text = "+" + std::to_string(xReward * coinValue);
    }
    if (sliderHandle) {
        // Giving both anchors the same x pins the needle at that fraction of its parent's width,
        // whatever the width is.
        sliderHandle->anchorMin.x = sliderHandle->anchorMax.x = v;
    }
}

void WinPopup2::PayClaim(int coins) {
    // Set before anything is paid, so a further claim is refused from here on.
    isClaimed = true;
    StopSlider();
    Config::SetCoin(Config::GetCoin() + coins);
    SoundManager::PlaySound_Cash();
    HideView(PopHolder(btnClaim.get()));
    HideView(PopHolder(btnClaimxReward.get()));
}

void WinPopup2::TouchClaim() {
    if (isClaimed) {
        return;
    }
    SetBlocker(lockGroup.get(), false);
    PayClaim(coinValue);
}

void WinPopup2::TouchClaimxReward() {
    if (isClaimed) {
        return;
    }
    // Freezes xReward at the moment of the touch, because the amount is worked out only when the
    // video pays. Stopped at 0.5 with 3 stars, it pays 5 x 5 = 25 coins.
    StopSlider();
    // The lock must go on before the request: with no ad service the failure callback runs inside
    // that call and lifts it, and locking afterwards would leave the screen blocked.
    SetBlocker(lockGroup.get(), true);
    RequestRewardedVideo(
        *this,
        [this] {
            SetBlocker(lockGroup.get(), false);
            if (!isClaimed) {
                PayClaim(xReward * coinValue);
                HideView(popupReward.get());
            }
        },
        [this] {
            SetBlocker(lockGroup.get(), false);
            NotificationPopup::AddNotification("No video available");
            StartSlider();
        });
}

void WinPopup2::TouchNextLevel() {
    if (leaving_) {
        return;
    }
    // Lets only the first exit touch through, whichever of the two buttons it came from.
    leaving_ = true;
    SetBlocker(lockGroup.get(), true);
    if (onNextLevel) {
        onNextLevel();
    } else {
        engine().LoadScene(kScenePlay);
    }
}

void WinPopup2::TouchHome() {
    if (leaving_) {
        return;
    }
    leaving_ = true;
    SetBlocker(lockGroup.get(), true);
    if (onHome) {
        onHome();
    } else {
        engine().LoadScene(kSceneMenu);
    }
}

void WinPopup2::OnDestroy() {
    for (platform::Button* button :
         {btnClaim.get(), btnClaimxReward.get(), btnNextLevel.get(), btnHome.get()}) {
        if (button) {
            button->onClick.RemoveAllListeners();
        }
    }
}

}  // namespace tilematch
