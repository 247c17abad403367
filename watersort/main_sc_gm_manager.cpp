/*
 * Drives the Water Sort menu: its buttons call these methods, which load a scene, open a link, or
 * show and hide a panel. OnStart sets the portrait orientation, fills the texts and puts the
 * panels into their starting state. Panels opened or closed later go through Show, which picks
 * between an animation and a plain switch. Choices that must outlast the menu are written to
 * preferences and saved before the next step.
 */
#include "watersort/main_sc_gm_manager.h"

#include "platform/core/device.h"
#include "platform/core/key_value_store.h"
#include "platform/scene/engine.h"
#include "platform/ui/animated_view.h"
#include "watersort/game_sc_manger.h"
#include "watersort/general_game_settings.h"
#include "watersort/keys.h"
#include "watersort/links.h"
#include "watersort/music_controller.h"

namespace watersort {

using platform::Prefs;

// A panel with an AnimatedView is animated, others are just switched. Hiding animates only a panel
// that is active in the hierarchy; otherwise it is set inactive directly. A null panel is ignored.
void MainSCgmManager::Show(platform::SceneObject* panel, bool show) {
    if (!panel) {
        return;
    }
    auto* view = panel->GetBehaviour<platform::AnimatedView>();
    if (show) {
        view ? view->Show() : panel->SetActive(true);
    } else if (view && panel->activeInHierarchy()) {
        view->Hide();
    } else {
        panel->SetActive(false);
    }
}

void MainSCgmManager::OnStart() {
    platform::Device().orientation = platform::ScreenOrientation::Portrait;
    if (gdprText) {
        gdprText->text = GameSettings().GDPR_message;
    }
    if (gdprPanel) {
        gdprPanel->SetActive(false);
        // -1 means no answer is stored yet: acceptDatausage writes 0 and DesmissDataUsage writes
        // 1. Closing the panel by closeGdprPanel alone stores nothing, so the panel opens again at
        // the next start of the menu.
        if (Prefs::GetInt(kKeyGdprStatus, -1) == -1) {
            Show(gdprPanel.get(), true);
        }
    }
    if (coinsText) {
        coinsText->text = std::to_string(CoinBalance());
    }
    if (levelPanel) {
        levelPanel->SetActive(false);
    }
    if (quitPanel) {
        quitPanel->SetActive(false);
    }
}

void MainSCgmManager::clickOnPlay() {
    engine().LoadScene(kSceneGame);
}

void MainSCgmManager::clickOnLevelbutton() {
    // The same scene as clickOnPlay, addressed by build index instead of name.
    engine().LoadScene(kGameBuildIndex);
}

void MainSCgmManager::clickOnShop() {
    engine().LoadScene(kShopBuildIndex);
}

void MainSCgmManager::Bottlebutton() {
    // Stored and saved before the load, as the load itself takes no arguments.
    Prefs::SetInt(kKeyOpenBottleTab, 1);
    Prefs::Save();
    engine().LoadScene(kShopBuildIndex);
}

void MainSCgmManager::BGbutton() {
    Prefs::SetInt(kKeyOpenBackgroundTab, 1);
    Prefs::Save();
    engine().LoadScene(kShopBuildIndex);
}

void MainSCgmManager::acceptDatausage() {
    Prefs::SetInt(kKeyGdprStatus, 0);
    Prefs::Save();
    closeGdprPanel();
}

void MainSCgmManager::DesmissDataUsage() {
    Prefs::SetInt(kKeyGdprStatus, 1);
    Prefs::Save();
    closeGdprPanel();
}

void MainSCgmManager::showGdprPanel() {
    Show(gdprPanel.get(), true);
}

void MainSCgmManager::closeGdprPanel() {
    Show(gdprPanel.get(), false);
}

void MainSCgmManager::openPrivacyPolicy() {
    OpenLink(GameSettings().privacy_Policy_Link);
}

void MainSCgmManager::RateUS() {
    OpenLink(GameSettings().storePageLink);
}

void MainSCgmManager::clickOnMoreGames() {
    OpenLink(GameSettings().moreGamesLink);
}

void MainSCgmManager::clickOnInstagram() {
    OpenLink("https://instagram.com/_u/" + GameSettings().instagram_username);
}

void MainSCgmManager::clickOnFacebookBtn() {
    OpenLink("fb://page/" + GameSettings().facebook_page_ID);
}

void MainSCgmManager::clickOnQuit() {
    Show(quitPanel.get(), true);
    engine().Quit();
}

void MainSCgmManager::OnQuit() {
    engine().Quit();
}

void MainSCgmManager::playClikAudio() {
    if (audioSource && clickSound) {
        audioSource->PlayOneShot(clickSound);
    }
}

void MainSCgmManager::OtherClickAudio() {
    if (audioSource && otherClickSound) {
        audioSource->PlayOneShot(otherClickSound);
    }
}

// Clears every highlighter before enabling img, since img may be in the list itself. Null leaves
// them all off; an image outside the list is enabled but not cleared by later calls.
void MainSCgmManager::UiHighlighter(platform::UiImage* img) {
    for (const auto& ref : highlighters) {
        if (platform::UiImage* image = ref.get()) {
            image->setEnabled(false);
        }
    }
    if (img) {
        img->setEnabled(true);
    }
}

void MainSCgmManager::ShowCanvas() {
    if (selectionCanvas) {
        selectionCanvas->alpha = 1.0f;
        selectionCanvas->interactable = true;
        selectionCanvas->blocksRaycasts = true;
    }
}

void MainSCgmManager::HideCanvas() {
    if (selectionCanvas) {
        // All three change together: alpha alone would leave an invisible group that still takes
        // taps.
        selectionCanvas->alpha = 0.0f;
        selectionCanvas->interactable = false;
        selectionCanvas->blocksRaycasts = false;
    }
}

void MainSCgmManager::openHub() {
    // The music lives across Water Sort's own screens only; the other games have their own.
    if (MusicController* music = MusicController::instance) {
        // This object survives scene loads, so it has to be destroyed explicitly.
        engine().Destroy(music->gameObject());
    }
    engine().LoadScene("MainMenu");
}

}  // namespace watersort
