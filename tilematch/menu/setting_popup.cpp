/*
 * Drives two popups, one for settings and one for the piggy bank counter. Both open by activating
 * their object, refreshing what they show and then playing the show animation, and both deactivate
 * the object only once the hide has ended. The settings side keeps no copy of the colour-blind
 * switch and reads it afresh for each caption. The piggy side also redraws whenever the coin event
 * fires between OnStart and OnDestroy.
 */
#include "tilematch/menu/setting_popup.h"

#include <algorithm>
#include <string>

#include "platform/ui/ui_image.h"
#include "platform/ui/ui_text.h"
#include "services/open_url.h"
#include "shell/progress/colour_blind_mode.h"
#include "tilematch/config.h"
#include "tilematch/menu/menu_manager.h"
#include "tilematch/screens/popup_parts.h"
#include "tilematch/screens/rate_popup.h"
#include "tilematch/sound_manager.h"

namespace tilematch {

void SettingPopup::OpenSettingPopup() {
    SoundManager::PlaySound_Popup();
    object().SetActive(true);
    icons.Refresh();
    if (txtColourBlind) {
        txtColourBlind->text = ColourBlindCaption();
    }
    HideNow(popup.get());
    ShowView(popup.get());
}

void SettingPopup::TouchRate() {
    // Settings starts hiding first; the rate popup opens at once, without waiting for that hide to
    // end.
    TouchClose();
    if (MenuManager::instance) {
        MenuManager::instance->OpenRatePopup();
    }
}

void SettingPopup::TouchContact() {
    OpenUrl(Links().contact);
}

void SettingPopup::TouchFollow() {
    OpenUrl(Links().follow);
}

std::string ColourBlindCaption() {
    return ColourBlindMode::IsOn() ? "Colour-blind: on" : "Colour-blind: off";
}

void SettingPopup::TouchColourBlind() {
    ColourBlindMode::Set(!ColourBlindMode::IsOn());
    if (txtColourBlind) {
        txtColourBlind->text = ColourBlindCaption();
    }
}

void SettingPopup::TouchClose() {
    HideView(popup.get());
    OnHiddenOnce(popup.get(), [this] { object().SetActive(false); });
}

void PiggyPopup::OnStart() {
    subscription_ = Config::OnChange_PiggyBank_Coin.Add([this] { Refresh(); });
    subscribed_ = true;
}

// The subscribed callback captures this, so it must be removed before the object is gone.
void PiggyPopup::OnDestroy() {
    if (subscribed_) {
        Config::OnChange_PiggyBank_Coin.Remove(subscription_);
    }
}

void PiggyPopup::OpenPiggyPopup() {
    SoundManager::PlaySound_Popup();
    object().SetActive(true);
    Refresh();
    HideNow(popup.get());
    ShowView(popup.get());
}

void PiggyPopup::Refresh() {
    const int coins = Config::currPiggyBankCoin;
    if (txtCoin) {
        txtCoin->text = std::to_string(coins) + "/" + std::to_string(Config::PIGGYBANK_COIN_MAX);
    }
    if (imgFill) {
        // The cast makes this a float division; whole numbers would give 0 until the bank was
        // full. The clamp keeps a count above the maximum at a full bar.
        imgFill->fillAmount =
            std::clamp(static_cast<float>(coins) / Config::PIGGYBANK_COIN_MAX, 0.0f, 1.0f);
    }
}

void PiggyPopup::TouchClose() {
    HideView(popup.get());
    OnHiddenOnce(popup.get(), [this] { object().SetActive(false); });
}

}  // namespace tilematch
