/*
 * Shows a list of won rewards and grants it when the player leaves. Opening stores the list and
 * clears collected_, the flag both buttons share. TouchClose goes straight to Close with one
 * grant, while TouchCollectx2 first waits for a rewarded video and then asks for two. Close sets
 * the flag before granting, so one opening pays out through a single call.
 */
#include "tilematch/menu/reward_popup.h"

#include "platform/ui/button.h"
#include "tilematch/menu/menu_manager.h"
#include "tilematch/menu/reward_items.h"
#include "tilematch/notification_popup.h"
#include "tilematch/screens/popup_parts.h"
#include "tilematch/screens/rewarded_video.h"
#include "tilematch/sound_manager.h"

namespace tilematch {

void RewardPopup::OpenRewardPopup(const std::vector<ConfigItemShopData>& list,
                                  bool isShowCollectx2) {
    SoundManager::PlaySound_Reward();
    listRewards = list;
    collected_ = false;
    object().SetActive(true);
    SetBlocker(lockGroup.get(), false);
    if (rewardRow) {
        ShowRewardRow(engine(), rewardRow.get(), listRewards);
    }
    if (platform::SceneObject* holder = PopHolder(btnCollectx2.get())) {
        holder->SetActive(isShowCollectx2);
    }
    HideNow(popup.get());
    ShowView(popup.get());
}

void RewardPopup::TouchClose() {
    Close(1);
}

void RewardPopup::TouchCollectx2() {
    if (collected_) {
        return;
    }
    // Blocks the buttons while the video is pending; the failure path lifts the block so plain
    // collect still works.
    SetBlocker(lockGroup.get(), true);
    RequestRewardedVideo(
        *this, [this] { Close(2); },
        [this] {
            SetBlocker(lockGroup.get(), false);
            NotificationPopup::AddNotification("No video available");
        });
}

void RewardPopup::Close(int times) {
    if (collected_) {
        return;
    }
    collected_ = true;
    SoundManager::PlaySound_Cash();
    // After a paid video times is 2, so the same list is granted twice.
    for (int i = 0; i < times; ++i) {
        GrantRewards(listRewards);
    }
    SetBlocker(lockGroup.get(), true);
    HideView(popup.get());
    OnHiddenOnce(popup.get(), [this] {
        SetBlocker(lockGroup.get(), false);
        object().SetActive(false);
        if (MenuManager::instance) {
            MenuManager::instance->CloseShopSucces();
        }
    });
}

}  // namespace tilematch
