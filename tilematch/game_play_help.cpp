// The help items of the "Play" scene: undo, suggest and shuffle with their stocks, badges,
// buy screen and one-time tutorials.
#include "platform/ui/button.h"
#include "platform/ui/ui_text.h"
#include "tilematch/buy_item_popup.h"
#include "tilematch/game_level_manager.h"
#include "tilematch/game_play_manager.h"
#include "tilematch/screens/popup_parts.h"

namespace tilematch {

namespace {

// The enum value is the array index, so the order undo, suggest, shuffle has to match the button
// wiring in OnStart.
ItemHelpButton& ItemOf(std::array<ItemHelpButton, 3>& items, ITEMHELP_TYPE type) {
    return items[static_cast<std::size_t>(type)];
}

// One number serves as both the tutorial's level and its saved flag: undo 0 + 2 = 2, suggest 3,
// shuffle 4. Number 1 belongs to the first-level tutorial.
int TutIndex(ITEMHELP_TYPE type) {
    return static_cast<int>(type) + 2;
}

}  // namespace

void GamePlayManager::SetUpdate_CountItem() {
    bool allStocked = true;
    for (std::size_t i = 0; i < items.size(); ++i) {
        ItemHelpButton& item = items[i];
        const int stock = Config::GetCount_ItemHelp(static_cast<ITEMHELP_TYPE>(i));
        allStocked = allStocked && stock > 0;
        if (stock > 0) {
            item.txtCount->text = std::to_string(stock);
            item.txtCount->object().SetActive(true);
            item.txtAdd->SetActive(false);
            // The lock is refreshed only for a stocked item; with no stock it stays as SetUpHud
            // left it.
            item.lock->ShowButtonItem_Lock(level < item.unlockLevel);
        } else {
            item.txtCount->text = std::string(1, '+');
            item.txtCount->object().SetActive(false);
            item.txtAdd->SetActive(true);
        }
    }
    // A single item at zero is enough to keep the counter.
    if (allStocked) {
        Config::countShowFreeItem = 0;
    }
}

void GamePlayManager::TouchUndo() {
    const int stock = Config::GetCount_ItemHelp(ITEMHELP_TYPE::UNDO);
    // With stock but nothing in the bar to take back, neither branch runs: nothing is charged and
    // no buy screen opens.
    if (levelGame && levelGame->CheckUndoAvaiable() && stock >= 1) {
        levelGame->SetUndo();
        Config::SetCount_ItemHelp(ITEMHELP_TYPE::UNDO, stock - 1);
        SetUpdate_CountItem();
        items[0].objBG->SetActive(true);
        // Using the item is what completes its tutorial; HideTut also records it as seen.
        if (IsTutShowing(ITEMHELP_TYPE::UNDO)) {
            HideTut(ITEMHELP_TYPE::UNDO);
        }
    } else if (stock == 0) {
        OpenBuyItemPopup(ITEMHELP_TYPE::UNDO);
    }
    HideTut_HandGuide();
}

// Unlike undo, this asks nothing of the board first, so a use is charged whenever a level is
// loaded and stock is left.
void GamePlayManager::TouchShuffle() {
    const int stock = Config::GetCount_ItemHelp(ITEMHELP_TYPE::SHUFFLE);
    if (levelGame && stock >= 1) {
        levelGame->SetShuffle();
        Config::SetCount_ItemHelp(ITEMHELP_TYPE::SHUFFLE, stock - 1);
        SetUpdate_CountItem();
        items[2].objBG->SetActive(true);
        if (IsTutShowing(ITEMHELP_TYPE::SHUFFLE)) {
            HideTut(ITEMHELP_TYPE::SHUFFLE);
        }
    } else if (stock == 0) {
        OpenBuyItemPopup(ITEMHELP_TYPE::SHUFFLE);
    }
    HideTut_HandGuide();
}

void GamePlayManager::TouchSuggest() {
    const int stock = Config::GetCount_ItemHelp(ITEMHELP_TYPE::SUGGEST);
    if (levelGame && stock >= 1) {
        // The stock is charged only when a suggestion was found (SetSuggestSuccess).
        levelGame->SetSuggest();
    } else if (stock == 0) {
        OpenBuyItemPopup(ITEMHELP_TYPE::SUGGEST);
    }
    HideTut_HandGuide();
}

// Called back by GameLevelManager::SetSuggest. It doesn't check the stock itself and relies on
// TouchSuggest having found at least one.
void GamePlayManager::SetSuggestSuccess() {
    const int stock = Config::GetCount_ItemHelp(ITEMHELP_TYPE::SUGGEST);
    Config::SetCount_ItemHelp(ITEMHELP_TYPE::SUGGEST, stock - 1);
    SetUpdate_CountItem();
    items[1].objBG->SetActive(true);
    if (IsTutShowing(ITEMHELP_TYPE::SUGGEST)) {
        HideTut(ITEMHELP_TYPE::SUGGEST);
    }
}

void GamePlayManager::OpenBuyItemPopup(ITEMHELP_TYPE type) {
    // Tested before the state changes; without a popup to close, the game would be stuck in SHOP.
    if (!buyItemPopup) {
        return;
    }
    // Leaving PLAYING also stops the idle hint's clock and makes TouchPause return early.
    Config::gameState = GAME_STATE::SHOP;
    buyItemPopup->OpenBuyItemPopup(type);
}

void GamePlayManager::SetFreeItem_Success() {
    Config::countShowFreeItem = 0;
    SetUpdate_CountItem();
}

// --- Help-item tutorials (levels 2, 3, 4) ---

bool GamePlayManager::IsTutDue(ITEMHELP_TYPE type) const {
    // On level 3 this holds for suggest alone, and only until tutorial 3 is recorded, so replaying
    // the level doesn't bring it back.
    return level == TutIndex(type) && !Config::GetTut(TutIndex(type));
}

bool GamePlayManager::IsTutShowing(ITEMHELP_TYPE type) const {
    switch (type) {
        case ITEMHELP_TYPE::UNDO:
            return Config::isShowTut2;
        case ITEMHELP_TYPE::SUGGEST:
            return Config::isShowTut3;
        case ITEMHELP_TYPE::SHUFFLE:
            return Config::isShowTut4;
    }
    return false;
}

// The conditional yields the flag itself, not its value, so a single assignment writes the chosen
// one. Whatever is neither undo nor suggest lands on isShowTut4.
void GamePlayManager::SetTutShowing(ITEMHELP_TYPE type, bool on) {
    (type == ITEMHELP_TYPE::UNDO      ? Config::isShowTut2
     : type == ITEMHELP_TYPE::SUGGEST ? Config::isShowTut3
                                      : Config::isShowTut4) = on;
}

// Reached from AddItemSlot after a tile was sent, so that there is something to undo.
void GamePlayManager::ShowTut2() {
    if (IsTutDue(ITEMHELP_TYPE::UNDO)) {
        ShowTut(ITEMHELP_TYPE::UNDO);
    }
}

void GamePlayManager::ShowTut(ITEMHELP_TYPE type) {
    ItemHelpButton& item = ItemOf(items, type);
    SetTutShowing(type, true);
    // Moving the holder to the end of its siblings is temporary; HideTut returns it to
    // item.siblingIndex, which must hold the original place.
    if (platform::SceneObject* holder = PopHolder(item.button)) {
        holder->SetAsLastSibling();
    }
    if (item.tutObj) {
        item.tutObj->SetActive(true);
    }
    PointHandAt(item.button);
}

// Reverses ShowTut step by step and then records the tutorial, after which IsTutDue no longer
// holds for it.
void GamePlayManager::HideTut(ITEMHELP_TYPE type) {
    ItemHelpButton& item = ItemOf(items, type);
    HideTut_HandGuide();
    if (item.tutObj) {
        item.tutObj->SetActive(false);
    }
    if (platform::SceneObject* holder = PopHolder(item.button)) {
        holder->SetSiblingIndex(static_cast<std::size_t>(item.siblingIndex));
    }
    SetTutShowing(type, false);
    Config::SetTut(TutIndex(type));
}

}  // namespace tilematch
