/*
 * Runs the screen around the board: it spends and awards coins, switches sound and panels, and
 * plays the win sequence. Coins and the sound setting live in the key-value store, so they outlast
 * the scene, and the labels are redrawn from there after each change. Purchases test the balance
 * first, then charge, then hand the work to GameController_watersort or LevleGeneartor.
 * LevleGeneartor calls back as bottles fill, and its win_level() call starts a delayed routine
 * that shows the win panel and unlocks the next level.
 */
#include "watersort/game_sc_manger.h"

#include <string>

#include "platform/audio/audio_clips.h"
#include "platform/audio/audio_listener.h"
#include "platform/core/device.h"
#include "platform/core/key_value_store.h"
#include "platform/render/particle_effect.h"
#include "platform/scene/engine.h"
#include "platform/scene/time.h"
#include "platform/ui/animated_view.h"
#include "services/my_ads_manager.h"
#include "watersort/analytics.h"
#include "watersort/game_controller_watersort.h"
#include "watersort/general_game_settings.h"
#include "watersort/keys.h"
#include "watersort/levle_geneartor.h"

namespace watersort {

using platform::Prefs;

int CoinBalance() {
    return Prefs::GetInt(kKeyCoins, 0);
}

// Stores the number as given, with no range check, and saves at once. The label on screen is not
// touched, so callers follow with RefreshCoins().
void SetCoinBalance(int coins) {
    Prefs::SetInt(kKeyCoins, coins);
    Prefs::Save();
}

// A null panel is ignored. A panel with an AnimatedView is shown through that view; hiding skips
// the view's animation and deactivates the object as well.
void GameScManger::ShowPanel(platform::SceneObject* panel, bool show) {
    if (!panel) {
        return;
    }
    if (auto* view = panel->GetBehaviour<platform::AnimatedView>()) {
        if (show) {
            view->Show();
        } else {
            view->HideImmediately();
            panel->SetActive(false);
        }
        return;
    }
    panel->SetActive(show);
}

void GameScManger::OnStart() {
    const GeneralGameSettings& settings = GameSettings();
    RefreshCoins();
    // A store without the key counts as sound on. Going through the two audio methods, although
    // they write the same value back, brings the audio source, the listener and both icons in line
    // with it.
    if (Prefs::GetInt(kKeySoundStatus, 1) == 1) {
        inmute_audio();
    } else {
        mute_audio();
    }
    if (undoPriceTxt) {
        undoPriceTxt->text = std::to_string(settings.coinsNumber_to_UndoMoves);
    }
    if (skipLevelPrice_txt) {
        skipLevelPrice_txt->text = std::to_string(settings.coinsNumber_to_skip);
    }
    Click_sound = platform::AudioClips::Get(settings.click_sound);
    platform::Device().orientation = platform::ScreenOrientation::Portrait;
    for (platform::SceneObject* panel : {pausePanel.get(), winPanel.get(), notEnoughGames.get(),
                                         addCoinsAfterBottleFilled.get()}) {
        ShowPanel(panel, false);
    }
    // A stored index of 3 gives "level+3_started"; the plus sign is part of the name.
    const std::string event =
        "level+" + std::to_string(Prefs::GetInt(kKeyCurrentLevelIndex, 1)) + "_started";
    ReportEvent(event, "started");
}

void GameScManger::RefreshCoins() {
    if (CoinsUIText) {
        CoinsUIText->text = std::to_string(CoinBalance());
    }
}

// LevleGeneartor::full_abottle() calls this before it tests for the win, so the last bottle's
// reward is already in the balance that the win panel shows.
void GameScManger::givePlayerBottleCoins() {
    SetCoinBalance(CoinBalance() + GameSettings().coinsNumberRewarded_bottleFillsUp);
    if (addCoinsAfterBottleFilled) {
        // Shown afresh, so that it switches itself off counting from this bottle.
        ShowPanel(addCoinsAfterBottleFilled.get(), false);
        ShowPanel(addCoinsAfterBottleFilled.get(), true);
    }
    RefreshCoins();
}

void GameScManger::undoRewardPlayer() {
    // No floor: paying an undo with a bottle's reward and then undoing that bottle goes below 0.
    SetCoinBalance(CoinBalance() - GameSettings().coinsNumberRewarded_bottleFillsUp);
    RefreshCoins();
}

// Nothing is charged unless the balance covers the price and an undo is left to take. A balance
// equal to the price is enough: 5 coins at a price of 5 leave 0.
void GameScManger::UndoMoveCLicked() {
    const int price = GameSettings().coinsNumber_to_UndoMoves;
    if (CoinBalance() < price) {
        ShowPanel(notEnoughGames.get(), true);
        return;
    }
    GameController_watersort* controller = GameController_watersort::instance;
    // Undos already waiting will use up history too.
    if (!controller || static_cast<int>(controller->undoElements.size()) <= pendingUndos_) {
        return;
    }
    SetCoinBalance(CoinBalance() - price);
    RefreshCoins();
    // The second test keeps clicks in order: a pour may have finished while an earlier undo has
    // yet to resume, and a new one must not overtake it.
    if (controller->anyPourUnbooked() || pendingUndos_ > 0) {
        // The running pour books its layers first; then this undo takes it back.
        ++pendingUndos_;
        StartRoutine(UndoAfterPour());
        return;
    }
    controller->makeUndoMovement();
}

// Each waiting click runs its own copy of this routine. The controller is looked up again after
// the wait, because the pointer from the click may no longer hold, and the history is checked
// again because it may have changed meanwhile.
platform::Routine GameScManger::UndoAfterPour() {
    co_await platform::WaitUntil([] {
        return !GameController_watersort::instance ||
               !GameController_watersort::instance->anyPourUnbooked();
    });
    --pendingUndos_;
    if (GameController_watersort* controller = GameController_watersort::instance;
        controller && controller->doesUndoAvailibal()) {
        controller->makeUndoMovement();
    }
}

void GameScManger::clickOnSkipbutoon() {
    const int price = GameSettings().coinsNumber_to_skip;
    if (CoinBalance() < price) {
        ShowPanel(notEnoughGames.get(), true);
        return;
    }
    // Charged before Skip_Level(), which ends by loading a scene.
    SetCoinBalance(CoinBalance() - price);
    RefreshCoins();
    if (LevleGeneartor::instance) {
        LevleGeneartor::instance->Skip_Level();
    }
}

void GameScManger::reward_player_addBottle() {
    // The limit of 2 has to match kMaxExtraBottles, the number of spare slots LevleGeneartor lays
    // out for each level.
    if (v_btl >= 2) {
        return;
    }
    ++v_btl;
    // The second bottle uses up the allowance, so the button goes dead and its first child is
    // switched on.
    if (v_btl == 2 && add_bottle_btn) {
        add_bottle_btn->setInteractable(false);
        add_bottle_btn->setEnabled(false);
        if (add_bottle_btn->object().childCount() > 0) {
            add_bottle_btn->object().child(0)->SetActive(true);
        }
    }
    if (LevleGeneartor::instance) {
        LevleGeneartor::instance->addAnotherBottle();
    }
}

// Saves the choice first, so the next OnStart() restores it, then silences both this screen's
// source and the global listener.
void GameScManger::mute_audio() {
    Prefs::SetInt(kKeySoundStatus, 0);
    Prefs::Save();
    if (game_AudioSOurce) {
        game_AudioSOurce->setMute(true);
    }
    platform::AudioListener::SetPause(true);
    if (soundOnIcon) {
        soundOnIcon->SetActive(false);
    }
    if (soundOffIcon) {
        soundOffIcon->SetActive(true);
    }
}

void GameScManger::inmute_audio() {
    Prefs::SetInt(kKeySoundStatus, 1);
    Prefs::Save();
    if (game_AudioSOurce) {
        game_AudioSOurce->setMute(false);
    }
    platform::AudioListener::SetPause(false);
    if (soundOnIcon) {
        soundOnIcon->SetActive(true);
    }
    if (soundOffIcon) {
        soundOffIcon->SetActive(false);
    }
}

void GameScManger::CLickOnSOundBtn() {
    if (Prefs::GetInt(kKeySoundStatus, 1) == 1) {
        mute_audio();
    } else {
        inmute_audio();
    }
}

// The stored level index is left alone, so the reloaded scene builds the same level again.
void GameScManger::restartBtnCLikced() {
    engine().LoadScene(kSceneGame);
}

void GameScManger::openMainMenu() {
    engine().LoadScene(kSceneMenu);
}

void GameScManger::openHomeScene() {
    engine().LoadScene(kSceneMenu);
}

void GameScManger::openLevelList() {
    engine().LoadScene(kGameBuildIndex);
}

void GameScManger::ShowIntersitialAdd() {
    if (MyAdsManager::instance) {
        MyAdsManager::instance->ShowInterstitialAds();
    }
}

void GameScManger::palyClickSound() {
    if (game_AudioSOurce && Click_sound) {
        game_AudioSOurce->PlayOneShot(Click_sound);
    }
}

// Only the panel changes here; nothing in this method stops time or a running pour.
void GameScManger::pauseGame() {
    ShowPanel(pausePanel.get(), true);
}

void GameScManger::resumeGame() {
    ShowPanel(pausePanel.get(), false);
}

void GameScManger::closeNotEnoughPanel() {
    ShowPanel(notEnoughGames.get(), false);
}

void GameScManger::win_level() {
    if (winStarted_) {
        return;
    }
    // Set before the routine starts, so a repeated call cannot show the panel or report the level
    // twice. HintController reads it through winStarted() and ignores presses from then on.
    winStarted_ = true;
    if (winParticle) {
        winParticle->SetActive(true);
        for (auto* effect : winParticle->GetBehavioursInChildren<platform::ParticleEffect>()) {
            effect->Play();
        }
    }
    StartRoutine(WinRoutine());
}

// Waits two seconds in all before the panel appears, and reads the balance after that wait.
platform::Routine GameScManger::WinRoutine() {
    co_await platform::WaitSeconds(1.0f);
    co_await platform::WaitSeconds(1.0f);
    if (coinsTextWinPanel) {
        coinsTextWinPanel->text = std::to_string(CoinBalance());
    }
    ShowPanel(winPanel.get(), true);
    if (game_AudioSOurce) {
        if (auto win = platform::AudioClips::Get("win")) {
            game_AudioSOurce->PlayOneShot(win);
        }
    }
    if (LevleGeneartor::instance) {
        LevleGeneartor::instance->openTheWinsLevel();
    }
    // openTheWinsLevel() changes the unlock key but not the current index, so the event still
    // names the level just won.
    const std::string event =
        "level+" + std::to_string(Prefs::GetInt(kKeyCurrentLevelIndex, 1)) + "_completed";
    ReportEvent(event, "_completed");
}

}  // namespace watersort
