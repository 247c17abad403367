/*
 * Controls the shop's panels, its coin text and the not-enough-coins panel. On start it puts these
 * in their first state and opens the panel requested through a flag in the store, or panel 0
 * without one. The card lists reach it through its instance to refresh the balance or report a
 * lack of coins.
 */
#include "watersort/shop_system_manager.h"

#include <string>

#include "platform/core/key_value_store.h"
#include "platform/scene/engine.h"
#include "platform/ui/animated_view.h"
#include "watersort/game_sc_manger.h"
#include "watersort/keys.h"

namespace watersort {

using platform::Prefs;

void ShopSystem_Manager::OnStart() {
    HideNotEnoughPanel();
    UpdateCoinsSHopPanel();
    checkSoundStatus();
    // The request works once: the flag is cleared and saved, so a later visit starts at panel 0
    // again. The bottle flag is tested first and wins if both are set.
    if (Prefs::GetInt(kKeyOpenBottleTab, 0) == 1) {
        OpenPanel(2);
        Prefs::SetInt(kKeyOpenBottleTab, 0);
        Prefs::Save();
    } else if (Prefs::GetInt(kKeyOpenBackgroundTab, 0) == 1) {
        OpenPanel(1);
        Prefs::SetInt(kKeyOpenBackgroundTab, 0);
        Prefs::Save();
    } else {
        OpenPanel(0);
    }
}

void ShopSystem_Manager::OpenPanel(int index) {
    // Everything is reset before one panel is opened, so the previous panel needn't be known. Both
    // arrays have three entries, which lets them share the index.
    for (size_t i = 0; i < panels.size(); ++i) {
        if (panels[i]) {
            panels[i]->SetActive(false);
        }
        if (tabButtons[i]) {
            tabButtons[i]->SetActive(true);
        }
    }
    if (index >= 0 && index < static_cast<int>(panels.size())) {
        if (panels[index]) {
            panels[index]->SetActive(true);
        }
        // The open panel's own tab button is hidden, leaving the buttons for the other panels.
        if (tabButtons[index]) {
            tabButtons[index]->SetActive(false);
        }
    }
    open_ = index;
}

void ShopSystem_Manager::LoadHomeScene() {
    engine().LoadScene(kMenuBuildIndex);
}

void ShopSystem_Manager::UpdateCoinsSHopPanel() {
    if (coinsText) {
        coinsText->text = std::to_string(CoinBalance());
    }
}

void ShopSystem_Manager::checkSoundStatus() {
    if (audioSource && Prefs::GetInt(kKeySoundStatus, 0) == 0) {
        audioSource->setMute(true);
    }
}

void ShopSystem_Manager::ShowNotEnoughPanel() {
    if (!notEnoughPanel) {
        return;
    }
    if (auto* view = notEnoughPanel->GetBehaviour<platform::AnimatedView>()) {
        view->Show();
    } else {
        notEnoughPanel->SetActive(true);
    }
}

void ShopSystem_Manager::HideNotEnoughPanel() {
    if (!notEnoughPanel) {
        return;
    }
    if (auto* view = notEnoughPanel->GetBehaviour<platform::AnimatedView>()) {
        view->HideImmediately();
    }
    notEnoughPanel->SetActive(false);
}

}  // namespace watersort
