/*
 * Carries out the menu's button actions and the back key, mostly by loading another scene; the
 * chosen level reaches "gameplay" through Prefs.
 */
#include "parkingorder/menu_game.h"

#include "parkingorder/compendium_calls.h"
#include "parkingorder/parking_order_progress.h"
#include "platform/core/key_value_store.h"
#include "platform/input/input.h"
#include "platform/scene/engine.h"
#include "platform/scene/time.h"

namespace parkingorder {

void MenuGame::OnEnable() {
    // The time scale outlives a scene change, and the gameplay back key can lead here while the
    // game is still paused.
    platform::Time::setTimeScale(1.0f);
}

void MenuGame::OnUpdate() {
    if (platform::Input::GetBackKeyDown()) {
        engine().LoadScene("MainMenu");
    }
}

void MenuGame::NewGame() {
    // Resets the level but leaves the stored score as it is.
    platform::Prefs::SetInt(kLevelKey, 0);
    platform::Prefs::Save();
    engine().LoadScene("gameplay");
}

void MenuGame::ContinueGame() {
    engine().LoadScene("gameplay");
}

void MenuGame::QuitGame() {
    engine().Quit();
}

void MenuGame::RateUs() {
    OpenLink(rateUsLink);
}

void MenuGame::MoreGames() {
    OpenLink(moreGamesLink);
}

}  // namespace parkingorder
