/*
 * Runs the lose screen in two stages: a revive offer, then a choice of restart or home.
 * ShowLosePopup resets the pieces and picks the stage, so a level already revived goes straight to
 * the choice. Coins and video both end in Revive, while a refusal reaches ShowAction once the
 * offer has hidden. offerOpen_ guards the first stage and leaving_ the second, which makes
 * repeated taps do nothing.
 */
#include "tilematch/screens/lose_popup.h"

#include <string>

#include "platform/scene/engine.h"
#include "platform/ui/button.h"
#include "platform/ui/ui_text.h"
#include "tilematch/config.h"
#include "tilematch/notification_popup.h"
#include "tilematch/screens/popup_parts.h"
#include "tilematch/screens/rewarded_video.h"
#include "tilematch/sound_manager.h"

namespace tilematch {

void LosePopup2::ShowLosePopup(int levelLost, bool revived) {
    level = levelLost;
    isRevive = revived;
    // The object is reused, so a guard left set by an earlier showing would make the restart and
    // home buttons dead.
    leaving_ = false;
    offerOpen_ = false;
    if (txtLevel) {
        txtLevel->text = "Level " + std::to_string(level);
    }
    SoundManager::PlaySound_GameOver();
    object().SetActive(true);
    SetBlocker(lockGroup.get(), true);
    ResetLook();
    if (isRevive) {
        ShowAction();
    } else {
        ShowRevive();
    }
}

void LosePopup2::ResetLook() {
    HideNow(popupReward.get());
    HideNow(PopHolder(btnContinue_Video.get()));
    HideNow(PopHolder(btnContinue_Coin.get()));
    HideNow(PopHolder(btnNoThanks.get()));
    HideNow(popupAction.get());
    HideNow(PopHolder(btnRestart.get()));
    HideNow(PopHolder(btnHome.get()));
}

// Taps are let through at 0.3 s, when both ways to revive have been shown. The refusal follows at
// 2.8 s, 2.5 s later.
void LosePopup2::ShowRevive() {
    offerOpen_ = true;
    RunTimeline(*this, {
                           {0.1f, [this] { ShowView(popupReward.get()); }},
                           {0.2f, [this] { ShowView(PopHolder(btnContinue_Video.get())); }},
                           {0.3f,
                            [this] {
                                ShowView(PopHolder(btnContinue_Coin.get()));
                                SetBlocker(lockGroup.get(), false);
                            }},
                           {2.8f, [this] { ShowView(PopHolder(btnNoThanks.get())); }},
                       });
}

void LosePopup2::ShowAction() {
    SetBlocker(lockGroup.get(), true);
    ShowView(popupAction.get());
    RunTimeline(*this, {
                           {0.1f,
                            [this] {
                                ShowView(PopHolder(btnRestart.get()));
                                SetBlocker(lockGroup.get(), false);
                            }},
                           {2.1f, [this] { ShowView(PopHolder(btnHome.get())); }},
                       });
}

void LosePopup2::TouchContinue_Coin() {
    // A closed offer returns silently; an open one with too few coins tells the player. With 99
    // coins nothing is spent, while 250 leaves 150.
    if (!offerOpen_ || Config::GetCoin() < kReviveCoinPrice) {
        if (offerOpen_) {
            NotificationPopup::AddNotification("Not enough Coin!");
        }
        return;
    }
    Config::SetCoin(Config::GetCoin() - kReviveCoinPrice);
    Revive();
}

void LosePopup2::TouchContinue_Video() {
    if (!offerOpen_) {
        return;
    }
    SetBlocker(lockGroup.get(), true);
    RequestRewardedVideo(
        *this, [this] { WatchAds_Finished(true); }, [this] { WatchAds_Finished(false); });
}

void LosePopup2::WatchAds_Finished(bool success) {
    if (!success) {
        // The offer stays open after a failed video, so lifting the blocker lets the player try
        // again or pay with coins.
        SetBlocker(lockGroup.get(), false);
        NotificationPopup::AddNotification("Revive Fail!");
        return;
    }
    if (!offerOpen_) {
        return;
    }
    // Only the video path records this; a revive paid with coins skips it.
    Config::SetDaily_FreeRevive();
    Revive();
}

// The screen turns itself off only when the offer has hidden, but onRevive is called without
// waiting for that animation.
void LosePopup2::Revive() {
    offerOpen_ = false;
    isRevive = true;
    rewardAction = REWARD_ACTION::REVIVE;
    HideView(PopHolder(btnNoThanks.get()));
    HideView(popupReward.get());
    OnHiddenOnce(popupReward.get(), [this] {
        SetBlocker(lockGroup.get(), false);
        object().SetActive(false);
    });
    if (onRevive) {
        onRevive();
    }
}

void LosePopup2::TouchNoThank() {
    if (!offerOpen_) {
        return;
    }
    // Closed before the hide starts, so a coin or video tap during the animation can't revive any
    // more.
    offerOpen_ = false;
    SetBlocker(lockGroup.get(), true);
    rewardAction = REWARD_ACTION::CLOSE;
    HideView(PopHolder(btnNoThanks.get()));
    HideView(popupReward.get());
    OnHiddenOnce(popupReward.get(), [this] { ShowAction(); });
}

void LosePopup2::TouchRestart() {
    if (leaving_) {
        return;
    }
    // The first tap wins: after a restart, a tap on home is ignored until the screen is shown
    // again.
    leaving_ = true;
    SetBlocker(lockGroup.get(), true);
    if (onRestart) {
        onRestart();
    } else {
        engine().LoadScene(kScenePlay);
    }
}

void LosePopup2::TouchHome() {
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

}  // namespace tilematch
