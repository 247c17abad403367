/*
 * Fills the entries of the level list and runs the popup around them. An entry compares its level
 * with Config::currLevel to show a number or a lock. A tap on a playable one reaches
 * LevelPopup::SelectLevel, which hides the popup, then stores the choice in Config and loads the
 * play scene. The selecting_ flag lets one choice through per showing.
 */
#include "tilematch/menu/level_popup.h"

#include <string>

#include "platform/scene/engine.h"
#include "platform/ui/button.h"
#include "platform/ui/scroll_list.h"
#include "platform/ui/ui_graphic.h"
#include "platform/ui/ui_text.h"
#include "tilematch/config.h"
#include "tilematch/menu/menu_manager.h"
#include "tilematch/screens/popup_parts.h"
#include "tilematch/screens/tile_match_style.h"
#include "tilematch/sound_manager.h"

namespace tilematch {

bool ItemLevel::isPlayable() const {
    return infoLevel.level <= Config::currLevel;
}

void ItemLevel::SetInitItemLevel(const InfoLevel& info) {
    infoLevel = info;
    const bool playable = isPlayable();
    if (txtLevel) {
        txtLevel->text = std::to_string(info.level);
        txtLevel->object().SetActive(playable);
    }
    if (lockObj) {
        lockObj->SetActive(!playable);
    }
    for (int i = 0; i < 3; ++i) {
        if (platform::UiGraphic* star = stars[i].get()) {
            // Stars appear only below the highest unlocked level: with currLevel 5, level 4 shows
            // stars and level 5 just its number.
            star->object().SetActive(playable && info.level < Config::currLevel);
            star->color = i < info.star ? tm_colors::kGold : tm_colors::kStarDark;
        }
    }
    if (button) {
        button->setInteractable(playable);
    }
}

void ItemLevel::TouchLevel() {
    if (!isPlayable()) {
        return;
    }
    SoundManager::PlaySound_Click();
    if (auto* popup = engine().FindBehaviour<LevelPopup>()) {
        popup->SelectLevel(infoLevel);
    }
}

void LevelPopup::ShowLevelPopup() {
    selecting_ = false;
    object().SetActive(true);
    SoundManager::PlaySound_Popup();
    if (txtStars) {
        txtStars->text =
            std::to_string(Config::GetCountStars()) + "/" + std::to_string(Config::STARS_MAX_TOTAL);
    }
    HideNow(popup.get());
    HideNow(PopHolder(btnClose.get()));
    SetBlocker(lockGroup.get(), false);
    if (list) {
        // Rounds up so a part-filled last row counts: 10 levels would give (10 + 3) / 4 = 3 rows.
        list->SetEntryCount((kLevelCount + kLevelsPerRow - 1) / kLevelsPerRow);
        // Aims one row before the current level's: level 10 is in row 9 / 4 = 2, so the target is
        // 1. Level 1 would give -1, which max lifts to 0.
        list->ScrollToEntry(std::max(0, (Config::currLevel - 1) / kLevelsPerRow - 1));
        list->RefreshEntries();
    }
    RunTimeline(*this, {{0.01f, [this] { ShowView(popup.get()); }},
                        {0.4f, [this] { ShowView(PopHolder(btnClose.get())); }}});
}

void LevelPopup::SelectLevel(const InfoLevel& infoLevel) {
    if (selecting_) {
        return;
    }
    selecting_ = true;
    SetBlocker(lockGroup.get(), true);
    HideView(popup.get());
    // Copied because the callback can outlive the argument; MenuManager::SelectLevel passes a
    // temporary.
    const int level = infoLevel.level;
    OnHiddenOnce(popup.get(), [this, level] {
        Config::isSelectLevel = true;
        Config::currSelectLevel = level;
        engine().LoadScene(kScenePlay);
    });
}

void LevelPopup::TouchClose() {
    HideView(PopHolder(btnClose.get()));
    HideView(popup.get());
    OnHiddenOnce(popup.get(), [this] { object().SetActive(false); });
}

}  // namespace tilematch
