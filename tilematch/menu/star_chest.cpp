/*
 * Turns gathered stars into a chest of random rewards. The menu button shows the star count and
 * pulses when the chest is full; touching it then spends the stars and opens the chest screen. The
 * screen draws its rewards on opening, shows that list and later grants the same one. Collect,
 * after its video or without one, and close all end in WatchAds_Finished, where granted_ keeps the
 * grant to one per opening.
 */
#include "tilematch/menu/star_chest.h"

#include <string>

#include "platform/core/random.h"
#include "platform/tween/tween.h"
#include "platform/ui/button.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_text.h"
#include "tilematch/menu/reward_items.h"
#include "tilematch/screens/popup_parts.h"
#include "tilematch/screens/rewarded_video.h"
#include "tilematch/sound_manager.h"

namespace tilematch {

std::vector<ConfigItemShopData> DrawChestRewards(
    bool isFullStar, const std::function<int(int low, int high)>& rangeDraw) {
    std::vector<ConfigItemShopData> rewards{{SHOPITEM::COIN, rangeDraw(50, 100), 0}};
    // The draws run in a fixed order: coins, undo, suggest, shuffle. A caller that supplies set
    // numbers depends on it: for a full chest 73, 0, 2, 1 gives 73 coins, 2 suggests and 1
    // shuffle, with no undo entry.
    const int undo = rangeDraw(0, 2);
    const int suggest = isFullStar ? rangeDraw(1, 3) : rangeDraw(0, 2);
    const int shuffle = rangeDraw(0, 2);
    const std::pair<SHOPITEM, int> items[] = {
        {SHOPITEM::UNDO, undo}, {SHOPITEM::SUGGEST, suggest}, {SHOPITEM::SHUFFLE, shuffle}};
    for (const auto& [kind, count] : items) {
        if (count > 0) {
            rewards.push_back({kind, count, 0});
        }
    }
    return rewards;
}

// --- the button ---

void StarChestButton::Init_Button() {
    const int count = Config::GetChestCountStar();
    if (txtCount) {
        txtCount->text = std::to_string(count) + "/" + std::to_string(Config::CHEST_STAR_MAX);
    }
    if (imgFill) {
        // The tween's callbacks hold a copy of the handle and test it on each call, since the
        // image may go away during the 0.2 s.
        platform::Ref<platform::UiImage> fill = imgFill;
        platform::Tween::FillAmount([fill] { return fill ? fill->fillAmount : 0.0f; },
                                    [fill](float v) {
                                        if (fill) {
                                            fill->fillAmount = v;
                                        }
                                    },
                                    static_cast<float>(count) / Config::CHEST_STAR_MAX, 0.2f)
            .SetEase(platform::Ease::Linear)
            .SetTarget(gameObject());
    }
    if (button) {
        button->setInteractable(count >= Config::CHEST_STAR_MAX);
    }
}

void StarChestButton::SetAnimation() {
    // The old pulse loops without end, so it is stopped first; the scale reset then gives the new
    // one a clean start at 1.
    pulse_.Kill();
    if (pulseTarget) {
        pulseTarget->setLocalScale(glm::vec3(1.0f));
    }
    if (Config::GetChestCountStar() >= Config::CHEST_STAR_MAX && pulseTarget) {
        pulse_ = platform::Tween::Scale(pulseTarget.get(), 1.1f, 0.3f)
                     .SetEase(platform::Ease::Linear)
                     .SetLoops(-1, platform::LoopType::Yoyo);
    }
}

void StarChestButton::TouchChest() {
    if (Config::GetChestCountStar() < Config::CHEST_STAR_MAX) {
        return;
    }
    if (button) {
        button->setInteractable(false);
    }
    // The stars are zeroed before the two calls below because both read the stored count: the bar
    // runs back to empty, the button stays disabled and the pulse stops.
    Config::SetChestCountStar(0);
    Init_Button();
    SetAnimation();
    if (auto* chest = engine().FindBehaviour<ChestPopup>(true)) {
        chest->OpenChestPopup(true);
    }
}

// --- the screen ---

void ChestPopup::OpenChestPopup(bool isFullStar) {
    listRewards = DrawChestRewards(
        isFullStar, [](int low, int high) { return platform::Random::Range(low, high); });
    // Opens the way for one grant; it starts as true, so nothing is granted before the first
    // opening.
    granted_ = false;
    object().SetActive(true);
    SoundManager::PlaySound_Popup();
    SetBlocker(lockGroup.get(), false);
    if (rewardRow) {
        ShowRewardRow(engine(), rewardRow.get(), listRewards);
    }
    HideNow(popup.get());
    ShowView(popup.get());
}

void ChestPopup::TouchCollect() {
    if (granted_) {
        return;
    }
    SetBlocker(lockGroup.get(), true);
    // The chest was earned with stars: the video is a bonus break, not a condition.
    RequestRewardedVideo(
        *this, [this] { WatchAds_Finished(); }, [this] { WatchAds_Finished(); });
}

void ChestPopup::TouchClose() {
    // Closing also grants, without asking for a video.
    WatchAds_Finished();
}

void ChestPopup::WatchAds_Finished() {
    if (granted_) {
        return;
    }
    // Set before the grant and the hide, so a further touch or a late video callback returns at
    // the check above.
    granted_ = true;
    SoundManager::PlaySound_Cash();
    GrantRewards(listRewards);
    HideView(popup.get());
    OnHiddenOnce(popup.get(), [this] {
        SetBlocker(lockGroup.get(), false);
        object().SetActive(false);
    });
}

}  // namespace tilematch
