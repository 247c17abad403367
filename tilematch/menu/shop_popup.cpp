/*
 * Runs the shop screen, its three kinds of entry and the coin counter. Each entry checks its own
 * condition when touched (enough coins, the daily claim, or claims left today) and then hands its
 * data to Config::BuySucces_ItemShop. The video entry adds a wait between the check and the grant,
 * so it checks again once the video has paid. The counter follows Config::OnChangeCoin instead of
 * being told by the entries.
 */
#include "tilematch/menu/shop_popup.h"

#include <string>

#include "platform/ui/button.h"
#include "platform/ui/ui_text.h"
#include "tilematch/menu/menu_manager.h"
#include "tilematch/notification_popup.h"
#include "tilematch/screens/popup_parts.h"
#include "tilematch/screens/rewarded_video.h"
#include "tilematch/sound_manager.h"

namespace tilematch {

void ShopPopup::OpenShopPopup() {
    SoundManager::PlaySound_Popup();
    object().SetActive(true);
    HideNow(popup.get());
    ShowView(popup.get());
}

void ShopPopup::TouchClose() {
    HideView(popup.get());
    OnHiddenOnce(popup.get(), [this] {
        object().SetActive(false);
        if (MenuManager::instance) {
            MenuManager::instance->CloseShopSucces();
        }
    });
}

void ItemShop::OnStart() {
    if (txtCount) {
        txtCount->text = "x" + std::to_string(data.countItem);
    }
    if (txtPrice) {
        txtPrice->text = std::to_string(data.price);
    }
}

void ItemShop::TouchBuy() {
    // A balance equal to the price is enough: with 100 coins and a price of 100 the purchase goes
    // through and leaves 0.
    if (Config::GetCoin() < data.price) {
        NotificationPopup::AddNotification("Not enough Coin!");
        return;
    }
    SoundManager::PlaySound_Cash();
    Config::SetCoin(Config::GetCoin() - data.price);
    Config::BuySucces_ItemShop(data);
    NotificationPopup::AddNotification("Buy Success!");
}

void ItemShop_FreeCoin::OnStart() {
    if (button) {
        button->setInteractable(Config::IsDailyAvailable(keys::kDailyFreeCoin));
    }
}

void ItemShop_FreeCoin::TouchBuy() {
    // Asks the stored daily state again, since the button's look was set only in OnStart.
    if (!Config::IsDailyAvailable(keys::kDailyFreeCoin)) {
        return;
    }
    if (button) {
        button->setInteractable(false);
    }
    Config::SetDaily(keys::kDailyFreeCoin);
    SoundManager::PlaySound_Cash();
    Config::BuySucces_ItemShop(data);
}

void ItemShop_VideoCoin::OnStart() {
    // The first start of a day refills the claims and marks the day as used. Later starts that day
    // skip this, so the stored count survives reopening.
    if (Config::IsDailyAvailable(keys::kDailyVideoCoin)) {
        Config::SetDaily(keys::kDailyVideoCoin);
        Config::SetDaily_VideoCoinCount(Config::DAILY_VIDEOCOIN_COUNT);
    }
    Refresh();
}

void ItemShop_VideoCoin::Refresh() {
    const int count = Config::GetDaily_VideoCoinCount();
    if (txtCount) {
        txtCount->text = std::to_string(count >= 1 ? count : 0);
    }
    if (button) {
        button->setInteractable(count >= 1 && !waiting_);
    }
}

void ItemShop_VideoCoin::TouchBuy() {
    if (waiting_ || Config::GetDaily_VideoCoinCount() < 1) {
        return;
    }
    // Set before Refresh, which reads it to disable the button; a second touch during the video
    // returns early.
    waiting_ = true;
    Refresh();
    RequestRewardedVideo(
        *this,
        [this] {
            // Cleared before the grant so that the Refresh inside WatchAds_Finished can enable the
            // button again if claims remain.
            waiting_ = false;
            WatchAds_Finished();
        },
        [this] {
            waiting_ = false;
            Refresh();
            NotificationPopup::AddNotification("No video available");
        });
}

void ItemShop_VideoCoin::WatchAds_Finished() {
    const int count = Config::GetDaily_VideoCoinCount();
    if (count < 1) {
        Refresh();
        return;
    }
    SoundManager::PlaySound_Cash();
    Config::BuySucces_ItemShop(data);
    Config::SetDaily_VideoCoinCount(count - 1);
    Refresh();
}

void CoinGroup::OnStart() {
    if (txtCoin) {
        txtCoin->text = std::to_string(Config::GetCoin());
    }
    platform::Ref<platform::UiText> text = txtCoin;
    // The callback holds its own copy of the text handle and not this, and tests it on each call
    // in case the text is gone.
    subscription_ = Config::OnChangeCoin.Add([text](int coins) {
        if (text) {
            text->text = std::to_string(coins);
        }
    });
    subscribed_ = true;
}

void CoinGroup::OnDestroy() {
    if (subscribed_) {
        Config::OnChangeCoin.Remove(subscription_);
    }
}

}  // namespace tilematch
