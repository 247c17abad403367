/*
 * Runs the play scene around the board: picks the level, has its board built, fits the camera,
 * reveals the interface and carries the game from start to win or lose. The board calls back with
 * SetStartPlayingGame once its tiles have landed, AddScore for a triple, and SetGameWin or
 * SetGameLose at the end. Config::gameState is the shared switch that pausing, the idle hint and
 * the guards against a repeated ending read. In OnStart the order counts: the level is chosen
 * before it is used, and the camera is fitted before the bar is placed through it.
 */
#include "tilematch/game_play_manager.h"

#include <algorithm>

#include "platform/core/log.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/scene/engine.h"
#include "platform/scene/time.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_text.h"
#include "services/firebase_analytics.h"
#include "tilematch/board_backgrounds.h"
#include "tilematch/buy_item_popup.h"
#include "tilematch/game_level_manager.h"
#include "tilematch/level_board.h"
#include "tilematch/music_manager.h"
#include "tilematch/play_scene.h"
#include "tilematch/screens/popup_parts.h"
#include "tilematch/sound_manager.h"
#include "tilematch/star_group.h"

namespace tilematch {

namespace {

void SendEvent(const std::string& name, int level) {
    FirebaseAnalytics::Event(name, name, std::to_string(level));
}

// Accepts null, so scene parts that were not set can be passed without a check.
void SetShown(platform::SceneObject* object, bool shown) {
    if (object) {
        object->SetActive(shown);
    }
}

}  // namespace

void ButtonItemLockManager::ShowButtonItem_Lock(bool isLock) {
    SetShown(lockObj, isLock);
    SetShown(iconObj, !isLock);
}

// --- Start ---

void GamePlayManager::OnStart() {
    // Comes first because the level choice, the music switch and the coin count below are read
    // from Config.
    Config::EnsureLoaded();
    // The time scale is a global setting and not part of the scene, so a changed value would carry
    // over into this game.
    platform::Time::setTimeScale(1.0f);
    // Stays up while the tiles fly in; SetStartPlayingGame or ShowLoadFailure takes it down.
    SetShown(lockGroup, true);
    if (btnPause) {
        btnPause->onClick.AddListener([this] { TouchPause(); });
    }
    items[0].button->onClick.AddListener([this] { TouchUndo(); });
    items[1].button->onClick.AddListener([this] { TouchSuggest(); });
    items[2].button->onClick.AddListener([this] { TouchShuffle(); });
    // The listener captures this, so the subscription is kept and removed in OnSingletonDestroy;
    // otherwise a coin change after that would call into a destroyed object.
    coinSubscription_ = Config::OnChangeCoin.Add([this](int coins) {
        if (txtCoin) {
            txtCoin->text = std::to_string(coins);
        }
    });
    ChooseLevel();
    FitCamera();
    if (txtLevel) {
        txtLevel->text = "Level: " + std::to_string(level);
    }
    Config::gameState = GAME_STATE::START;
    LoadLevelGame();
    SetUpHud();
    if (Config::isMusic) {
        MusicManager::PlayMusicBG();
    }
    Change_Bgs();
    SendEvent("gameplay_" + std::to_string(level) + "_started", level);
}

void GamePlayManager::OnSingletonDestroy() {
    Config::OnChangeCoin.Remove(coinSubscription_);
}

// A test run keeps the level already set. A level picked by the player is used once: the flag is
// cleared here, so the next load goes back to the saved progress unless a level is picked again.
void GamePlayManager::ChooseLevel() {
    if (!isTest) {
        if (Config::isSelectLevel) {
            Config::isSelectLevel = false;
            level = Config::currSelectLevel;
        } else {
            level = Config::ReadPlayLevel();
        }
    }
    // Saved progress can run past the end, as SetGameWin stores level + 1; the last level is then
    // played again.
    level = std::clamp(level, 1, kLevelCount);
}

void GamePlayManager::LoadLevelGame() {
    level = std::max(level, 1);
    const TemplateReadResult read = LoadLevelTemplate(level);
    if (!read) {
        // No board exists after this, so no StartPlaying timer will run and the state stays at
        // START.
        ShowLoadFailure(read.error);
        return;
    }
    levelGame = BuildLevelBoard(engine(), boardRoot, *read.level, level);
    // Has to be set before the board's OnStart runs, since the fitting of tall boards reads it
    // there.
    levelGame->isPlayTest = isPlayTest;
    PlaceSlotBar();
    if (starGroup) {
        starGroup->level = level;
        starGroup->InitStarGroup(levelGame->configLevelGame);
    }
    // Again after the interface's first layout pass.
    Invoke("PlaceSlotBar", 0.02f, [this] { PlaceSlotBar(); });
}

// Turns the centre of the bar's interface box into a world point, which ties the bar in the world
// to the one in the interface. It depends on the camera's current size, so it must run again after
// each FitCamera.
void GamePlayManager::PlaceSlotBar() {
    const platform::Camera* camera = platform::Camera::main();
    if (!levelGame || !slotBGTranform || !camera) {
        return;
    }
    const glm::vec2 screen = slotBGTranform->frame().Box().center;
    levelGame->InitSlotPosition(camera->ScreenToWorldPoint({screen.x, screen.y, 10.0f}));
}

void GamePlayManager::RefitView() {
    FitCamera();
    PlaceSlotBar();
    // Again after the interface has been laid out for the new shape.
    Invoke("PlaceSlotBar", 0.02f, [this] { PlaceSlotBar(); });
}

// Screens narrower than 9:16 widen the view so that the widest board and the bar still fit.
void GamePlayManager::FitCamera() {
    platform::Camera* camera = platform::Camera::main();
    const int width = platform::Screen::width();
    const int height = platform::Screen::height();
    // Also keeps a zero height out of the division below.
    if (!camera || width <= 0 || height <= 0) {
        return;
    }
    const float aspect = static_cast<float>(width) / static_cast<float>(height);
    // The orthographic size is half the view's height, and half the width is size * aspect, so the
    // size must be at least half the board width divided by the aspect. As an illustration, a
    // width of 9 at aspect 0.45 needs 4.5 / 0.45 = 10. The max keeps wider screens at the base
    // size.
    camera->orthographicSize = std::max(kBoardCameraSize, kBoardViewWidth / 2.0f / aspect);
    // The background was made for the 9:16 view; it grows with the view.
    if (bg) {
        // Never below 1, because the size above is at least kBoardCameraSize.
        const float grow = camera->orthographicSize / kBoardCameraSize;
        bg->setLocalScale({grow, grow, 1.0f});
    }
}

void GamePlayManager::ShowLoadFailure(const std::string& problem) {
    platform::LogError("Tile Match: " + problem);
    if (txtMessage) {
        txtMessage->text = "Level " + std::to_string(level) +
                           " cannot be played:\nits level data is damaged or missing.";
    }
    SetShown(messagePanel, true);
    // Taken down here because SetStartPlayingGame, which normally does it, is not reached without
    // a board.
    SetShown(lockGroup, false);
}

void GamePlayManager::Change_Bgs() {
    if (bg) {
        // Integer division changes the background every five levels: 1 to 4 give 0, 5 to 9 give 1.
        ApplyBackground(*bg, BackgroundFor(level / 5));
    }
}

// --- The HUD ---

void GamePlayManager::SetUpHud() {
    // The cast gives both list entries the same pointer type, which the braced list needs.
    for (platform::SceneObject* part : {static_cast<platform::SceneObject*>(bgFooter), topBar}) {
        SetShown(part, false);
    }
    if (starGroup) {
        SetShown(starGroup->gameObject(), false);
    }
    if (btnPause) {
        SetShown(&btnPause->object(), false);
    }
    for (ItemHelpButton& item : items) {
        SetShown(PopHolder(item.button), false);
        SetShown(item.objBG, true);
        // With unlockLevel 3 the item is locked on level 2 and open from level 3 on.
        // SetButtonsReact repeats this test.
        const bool locked = level < item.unlockLevel;
        item.lock->ShowButtonItem_Lock(locked);
        item.button->setInteractable(!locked);
    }
    SetUpdate_CountItem();
    if (txtCoin) {
        txtCoin->text = std::to_string(Config::currCoin);
    }
    RevealHud();
}

// Brings back what SetUpHud hid, in three steps with one help button each: undo, suggest, shuffle.
// Optional parts are tested again inside the steps, since these run later.
void GamePlayManager::RevealHud() {
    RunTimeline(*this, {{0.2f,
                         [this] {
                             SoundManager::PlaySound_ShowView();
                             SetShown(bgFooter, true);
                             SetShown(PopHolder(items[0].button), true);
                         }},
                        {0.5f,
                         [this] {
                             SetShown(topBar, true);
                             if (starGroup) {
                                 SetShown(starGroup->gameObject(), true);
                             }
                             SetShown(PopHolder(items[1].button), true);
                         }},
                        {0.7f, [this] {
                             if (btnPause) {
                                 SetShown(&btnPause->object(), true);
                             }
                             SetShown(PopHolder(items[2].button), true);
                         }}});
}

void GamePlayManager::SetButtonsReact(bool react) {
    if (btnPause) {
        btnPause->setInteractable(react);
    }
    for (ItemHelpButton& item : items) {
        // Switching the buttons back on doesn't open an item that is still locked at this level.
        item.button->setInteractable(react && level >= item.unlockLevel);
    }
}

// --- States ---

void GamePlayManager::SetStartPlayingGame() {
    // Without a properly built board the state never becomes PLAYING.
    if (!levelGame || levelGame->buildFailed) {
        return;
    }
    Config::gameState = GAME_STATE::PLAYING;
    if (Config::CheckTutorial_1(level)) {
        ShowTut1();
    }
    // The undo tutorial waits for a tile in the bar (it opens after the first send): shown
    // now it would block every tap and leave nothing to undo.
    for (const ITEMHELP_TYPE type : {ITEMHELP_TYPE::SUGGEST, ITEMHELP_TYPE::SHUFFLE}) {
        if (IsTutDue(type)) {
            ShowTut(type);
        }
    }
    // Input is released last, when the state and the tutorials are already in place.
    SetShown(lockGroup, false);
}

void GamePlayManager::SetFinishedGame() {
    SetButtonsReact(false);
    HideTut_HandGuide();
}

void GamePlayManager::SetGameLose() {
    // Several delayed lose checks can fire for the same full bar; only the first may open the
    // popup and send the event.
    if (Config::gameState == GAME_STATE::LOSE) {
        return;
    }
    SetFinishedGame();
    Config::gameState = GAME_STATE::LOSE;
    if (screens.lose) {
        screens.lose->ShowLosePopup(level, isRevive);
    }
    SendEvent("gameplay_" + std::to_string(level) + "_failed", level);
}

void GamePlayManager::SetGameWin() {
    if (Config::gameState == GAME_STATE::WIN) {
        return;
    }
    SetFinishedGame();
    Config::gameState = GAME_STATE::WIN;
    if (screens.win) {
        screens.win->ShowWinPopup(level, starGroup ? starGroup->GetCurrStar() : 0);
    }
    // Progress is stored first, because the next line copies currLevel as the selected level.
    Config::SetCurrLevel(level + 1);
    Config::currSelectLevel = Config::currLevel;
    // Asks on levels 15, 20, 25 and so on until a rating is recorded; level 10 is too early and 17
    // is no multiple of five.
    if (level >= 15 && level % 5 == 0 && !Config::GetRate() && screens.rate) {
        Invoke("Rate", 0.5f, [this] { screens.rate->OpenRatePopup(); });
    }
    if (Config::isMusic) {
        MusicManager::StopMusicBG();
    }
    SendEvent("gameplay_" + std::to_string(level) + "_completed", level);
}

// Handles only the state and the buttons; emptying the bar is the work of
// GameLevelManager::Revive. Returning to PLAYING lets a later loss pass the guard in SetGameLose,
// and isRevive then tells the popup that a revive was used.
void GamePlayManager::SetRevive_Success() {
    isRevive = true;
    Config::gameState = GAME_STATE::PLAYING;
    SetButtonsReact(true);
}

// Moves on by reloading the scene, just as a replay does; which level appears depends on what
// ChooseLevel finds in Config.
void GamePlayManager::SetNextGame() {
    engine().LoadScene(kScenePlay);
}

void GamePlayManager::SetReplayGame() {
    engine().LoadScene(kScenePlay);
}

void GamePlayManager::TouchPause() {
    // Ignores the button during the fly-in, in the shop and after the end, so closing the pause
    // screen can't turn those states into PLAYING.
    if (Config::gameState != GAME_STATE::PLAYING) {
        return;
    }
    Config::gameState = GAME_STATE::PAUSE;
    if (screens.pause) {
        screens.pause->OpenPausePopup(level);
    }
    HideTut_HandGuide();
}

void GamePlayManager::SetUnPause() {
    Config::gameState = GAME_STATE::PLAYING;
}

void GamePlayManager::AddScore() {
    if (starGroup) {
        starGroup->AddScore();
    }
}

// --- First-level tutorial ---

void GamePlayManager::ShowTut1() {
    SetShown(tut1Obj, true);
    if (levelGame) {
        levelGame->ShowTut1_HandGuild();
    }
}

void GamePlayManager::HideTut1() {
    SetShown(tut1Obj, false);
    Config::SetTut(1);
}

// --- Idle hint ---

void GamePlayManager::OnUpdate() {
    // Time counts only while playing, from level 5 on. Once a hint was due, the clock rests until
    // ResetTimeAutoSuggest clears the flag.
    if (Config::gameState != GAME_STATE::PLAYING || level < 5 || isShowAutoSuggest_Shuffle) {
        return;
    }
    timeAutoSuggest_Shuffle += platform::Time::deltaTime();
    if (timeAutoSuggest_Shuffle >= Config::AUTO_TIME_TO_SUGGEST_SHUFFLE) {
        ShowAutoSuggest_Shuffle();
    }
}

void GamePlayManager::ShowAutoSuggest_Shuffle() {
    timeAutoSuggest_Shuffle = 0.0f;
    // Set before the popup test, so a hint that falls due behind an open popup is dropped, not
    // postponed.
    isShowAutoSuggest_Shuffle = true;
    if (buyItemPopup && buyItemPopup->object().activeInHierarchy()) {
        return;
    }
    const bool suggest = levelGame && levelGame->CheckSuggestAvaiable() &&
                         Config::GetCount_ItemHelp(ITEMHELP_TYPE::SUGGEST) >= 1;
    // Shuffle gets the hand only if it is in stock and suggest is unusable. A possible suggestion
    // with stock 0 and two shuffles points at shuffle; with no shuffles either, it points at
    // suggest, where a tap at zero stock opens the buy screen.
    if (suggest || Config::GetCount_ItemHelp(ITEMHELP_TYPE::SHUFFLE) < 1) {
        PointHandAt(items[1].button);
    } else {
        PointHandAt(items[2].button);
    }
}

void GamePlayManager::PointHandAt(const platform::Button* button) {
    platform::SceneObject* holder =
        button ? PopHolder(const_cast<platform::Button*>(button)) : nullptr;
    if (!handGuild || !holder) {
        return;
    }
    // A single hand object serves all the buttons. It is moved under the new holder before being
    // placed, as its anchored position is relative to its parent.
    handGuild->SetParent(holder, false);
    handGuild->SetActive(true);
    if (auto* hand = handGuild->GetBehaviour<platform::RectTransform>()) {
        hand->anchoredPosition = {30.0f, -60.0f};  // the fingertip on the button
    }
}

// Besides hiding the hand it restarts the idle clock, so a tap on a help button always buys a full
// waiting time before the next hint.
void GamePlayManager::HideTut_HandGuide() {
    SetShown(handGuild, false);
    ResetTimeAutoSuggest();
}

void GamePlayManager::ResetTimeAutoSuggest() {
    timeAutoSuggest_Shuffle = 0.0f;
    isShowAutoSuggest_Shuffle = false;
}

}  // namespace tilematch
