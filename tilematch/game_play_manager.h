#pragma once

#include <array>
#include <string>

#include "platform/scene/single_instance.h"
#include "tilematch/config.h"
#include "tilematch/screens/level_end_screens.h"

namespace platform {
class Button;
class RectTransform;
class UiText;
}  // namespace platform

namespace tilematch {

class BuyItemPopup;
class GameLevelManager;
class StarGroup;

// Shows an item button as locked (below its unlock level) or open.
class ButtonItemLockManager final : public platform::Behaviour {
  public:
    platform::SceneObject* lockObj = nullptr;
    platform::SceneObject* iconObj = nullptr;
    void ShowButtonItem_Lock(bool isLock);
};

// The HUD parts of one help item.
struct ItemHelpButton {
    platform::Button* button = nullptr;
    platform::UiText* txtCount = nullptr;
    platform::SceneObject* txtAdd = nullptr;  // the "+" badge of an empty stock
    platform::SceneObject* objBG = nullptr;   // the count badge
    ButtonItemLockManager* lock = nullptr;
    platform::SceneObject* tutObj = nullptr;  // the item's tutorial overlay
    int unlockLevel = 2;
    int siblingIndex = 1;
};

// The "Play" scene's controller: chooses and loads the level, reveals the HUD, runs the game
// state, the help items and their tutorials, the idle hint, and opens the end screens.
class GamePlayManager final : public platform::SingleInstance<GamePlayManager> {
  public:
    // --- editor-set ---
    int level = 1;
    bool isTest = false;
    bool isPlayTest = false;
    platform::RectTransform* slotBGTranform = nullptr;  // where the bar sits on screen
    platform::SceneObject* boardRoot = nullptr;
    platform::SceneObject* bg = nullptr;
    StarGroup* starGroup = nullptr;
    platform::Button* btnPause = nullptr;
    std::array<ItemHelpButton, 3> items;  // by ITEMHELP_TYPE
    platform::UiText* txtLevel = nullptr;
    platform::UiText* txtCoin = nullptr;
    platform::SceneObject* bgFooter = nullptr;
    platform::SceneObject* topBar = nullptr;
    platform::SceneObject* lockGroup = nullptr;
    platform::SceneObject* tut1Obj = nullptr;
    platform::SceneObject* handGuild = nullptr;
    platform::SceneObject* messagePanel = nullptr;
    platform::UiText* txtMessage = nullptr;
    LevelEndScreens screens;
    BuyItemPopup* buyItemPopup = nullptr;

    // --- runtime ---
    bool isRevive = false;
    float timeAutoSuggest_Shuffle = 0.0f;
    bool isShowAutoSuggest_Shuffle = false;
    GameLevelManager* levelGame = nullptr;

    void LoadLevelGame();
    void Change_Bgs();
    void SetStartPlayingGame();
    void SetGameWin();
    void SetGameLose();
    void SetFinishedGame();
    void SetRevive_Success();
    void SetNextGame();
    void SetReplayGame();
    void TouchPause();
    void SetUnPause();
    void ShowTut1();
    void HideTut1();
    void AddScore();
    // The camera, the background and the bar fitted to the screen's present shape.
    void RefitView();

    // --- help items ---
    void TouchUndo();
    void TouchSuggest();
    void TouchShuffle();
    void SetSuggestSuccess();
    void SetUpdate_CountItem();
    void OpenBuyItemPopup(ITEMHELP_TYPE type);
    void SetFreeItem_Success();
    void ShowTut2();
    void ShowTut(ITEMHELP_TYPE type);
    void HideTut(ITEMHELP_TYPE type);
    void HideTut_HandGuide();
    void ShowAutoSuggest_Shuffle();
    void ResetTimeAutoSuggest();

  private:
    void OnSingletonCreate() override {}
    void OnSingletonDestroy() override;
    void OnStart() override;
    void OnUpdate() override;
    void ChooseLevel();
    void FitCamera();
    void PlaceSlotBar();
    void SetUpHud();
    void RevealHud();
    void ShowLoadFailure(const std::string& problem);
    void SetButtonsReact(bool react);
    void PointHandAt(const platform::Button* button);
    [[nodiscard]] bool IsTutDue(ITEMHELP_TYPE type) const;
    [[nodiscard]] bool IsTutShowing(ITEMHELP_TYPE type) const;
    void SetTutShowing(ITEMHELP_TYPE type, bool on);

    MulticastEvent<int>::Subscription coinSubscription_;
};

}  // namespace tilematch
