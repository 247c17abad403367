#pragma once

#include <memory>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/handle.h"
#include "platform/scene/single_instance.h"
#include "platform/ui/button.h"
#include "platform/ui/ui_text.h"

namespace watersort {

// The game screen around the board: coins, the undo, skip and extra-bottle purchases, sound,
// the win panel and navigation.
class GameScManger final : public platform::SingleInstance<GameScManger> {
  public:
    platform::Ref<platform::SceneObject> pausePanel;
    platform::Ref<platform::SceneObject> winPanel;
    platform::Ref<platform::SceneObject> notEnoughGames;
    platform::Ref<platform::SceneObject> addCoinsAfterBottleFilled;
    platform::Ref<platform::SceneObject> winParticle;
    platform::Ref<platform::UiText> CoinsUIText;
    platform::Ref<platform::UiText> coinsTextWinPanel;
    platform::Ref<platform::UiText> skipLevelPrice_txt;
    platform::Ref<platform::UiText> undoPriceTxt;
    platform::Ref<platform::Button> add_bottle_btn;
    platform::Ref<platform::AudioSource> game_AudioSOurce;
    std::shared_ptr<const platform::AudioClip> Click_sound;
    // Shown while sound is on / off (the sound button's two faces).
    platform::Ref<platform::SceneObject> soundOnIcon;
    platform::Ref<platform::SceneObject> soundOffIcon;
    int v_btl = 0;

    void UndoMoveCLicked();
    void clickOnSkipbutoon();
    void reward_player_addBottle();
    void CLickOnSOundBtn();
    void restartBtnCLikced();
    void openMainMenu();
    void openHomeScene();
    void openLevelList();
    void ShowIntersitialAdd();
    void palyClickSound();
    void givePlayerBottleCoins();
    void undoRewardPlayer();
    void win_level();
    void mute_audio();
    void inmute_audio();
    void pauseGame();
    void resumeGame();
    void closeNotEnoughPanel();

    [[nodiscard]] bool winStarted() const noexcept { return winStarted_; }
    // Undos paid for and waiting for a running pour to book its layers.
    [[nodiscard]] int pendingUndos() const noexcept { return pendingUndos_; }

  protected:
    void OnStart() override;

  private:
    void RefreshCoins();
    platform::Routine WinRoutine();
    platform::Routine UndoAfterPour();
    static void ShowPanel(platform::SceneObject* panel, bool show);

    bool winStarted_ = false;
    int pendingUndos_ = 0;
};

// The balance under "game_coins_number".
[[nodiscard]] int CoinBalance();
void SetCoinBalance(int coins);

}  // namespace watersort
