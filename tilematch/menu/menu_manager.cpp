/*
 * Drives the loading scene, which reads the settings and moves on, and the menu scene, which hides
 * its views, reveals them step by step and passes taps on to its popups. Play and Home share
 * leaving_, so whichever is tapped first wins. Methods that open a popup test its reference first,
 * so a scene that lacks one can still use this class. Config::gameState is shared state, set here
 * as the menu starts and around the spin, shop and reward screens.
 */
#include "tilematch/menu/menu_manager.h"

#include <string>

#include "platform/scene/engine.h"
#include "platform/tween/tween.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_text.h"
#include "tilematch/menu/level_popup.h"
#include "tilematch/menu/reward_popup.h"
#include "tilematch/menu/setting_popup.h"
#include "tilematch/menu/shop_popup.h"
#include "tilematch/menu/spin_popup.h"
#include "tilematch/menu/star_chest.h"
#include "tilematch/music_manager.h"
#include "tilematch/screens/popup_parts.h"
#include "tilematch/screens/rate_popup.h"
#include "tilematch/sound_manager.h"

namespace tilematch {

// --- the loading scene ---

void LoadSceneManager::OnStart() {
    Config::LoadAll();
    Invoke("LoadMenuScene", 0.5f, [this] { LoadMenuScene(); });
}

void LoadSceneManager::LoadMenuScene() {
    if (isLoadMenu) {
        return;
    }
    engine().LoadSceneAsync(Config::currLevel == 1 ? kScenePlay : kSceneMenu);
}

// --- the menu ---

namespace {

// 30 units down and back, a second each way, without end.
void StartBobbing(platform::SceneObject* view) {
    auto* rect = view ? view->GetBehaviour<platform::RectTransform>() : nullptr;
    if (!rect) {
        return;
    }
    // The tween has no end and may outlast the rect, so both callbacks go through this handle and
    // test it before each use.
    platform::Ref<platform::RectTransform> bob(rect);
    platform::Tween::To<float>([bob] { return bob ? bob->anchoredPosition.y : 0.0f; },
                               [bob](float y) {
                                   if (bob) {
                                       bob->anchoredPosition.y = y;
                                   }
                               },
                               rect->anchoredPosition.y - 30.0f, 1.0f)
        .SetEase(platform::Ease::Linear)
        .SetLoops(-1, platform::LoopType::Yoyo)
        .SetTarget(view);
}

}  // namespace

void MenuManager::OnSingletonCreate() {
    // Has to come before the reads of currLevel and isMusic below, which depend on loaded
    // settings.
    Config::EnsureLoaded();
    Config::gameState = GAME_STATE::START;
    if (txtLevel) {
        txtLevel->text = "Level: " + std::to_string(Config::currLevel);
    }
    // Everything the timeline will show is hidden first. A view added to one of these groups is
    // covered by both steps; a new group must be added here and in Reveal.
    for (const auto* group : {&revealAt010, &revealAt030, &revealAt050, &revealAt075}) {
        for (const auto& view : *group) {
            HideNow(view.get());
        }
    }
    HideNow(logo.get());
    Reveal();
    if (Config::isMusic) {
        MusicManager::PlayMusicBG();
    }
}

void MenuManager::Reveal() {
    // Captured by value in the steps below, because they run after Reveal has returned and its
    // locals are gone.
    auto showAll = [](const std::vector<platform::Ref<platform::SceneObject>>& views) {
        for (const auto& view : views) {
            ShowView(view.get());
        }
    };
    RunTimeline(*this, {
                           {0.1f,
                            [this, showAll] {
                                SoundManager::PlaySound_ShowView();
                                showAll(revealAt010);
                            }},
                           {0.3f, [this, showAll] { showAll(revealAt030); }},
                           {0.45f, [this] { ShowView(logo.get()); }},
                           {0.5f, [this, showAll] { showAll(revealAt050); }},
                           {0.75f, [this, showAll] { showAll(revealAt075); }},
                           {1.0f,
                            [this] {
                                // Looked up when the step runs, so a menu without a chest button
                                // just skips it.
                                if (auto* chest = engine().FindBehaviour<StarChestButton>()) {
                                    chest->SetAnimation();
                                }
                                // Takes the logo's y at this moment as the top of its path, so it
                                // waits until 0.55 s after the logo begins to show.
                                StartBobbing(logo.get());
                            }},
                       });
}

void MenuManager::TouchPlay() {
    HideView();
}

void MenuManager::HideView() {
    if (leaving_) {
        return;
    }
    // Nothing sets this back, so once the menu is leaving, further taps on Play or Home do
    // nothing.
    leaving_ = true;
    SoundManager::PlaySound_HideView();
    SetBlocker(lockGroup.get(), true);
    // Clears the mark that LevelPopup::SelectLevel sets, since this way out carries no chosen
    // level.
    Config::isSelectLevel = false;
    engine().LoadSceneAsync(kScenePlay);
}

void MenuManager::TouchHome() {
    if (leaving_) {
        return;
    }
    leaving_ = true;
    SoundManager::PlaySound_Click();
    SetBlocker(lockGroup.get(), true);
    // Only the way home removes the music; HideView leaves it alone on the way to the play scene.
    MusicManager::Remove();
    engine().LoadScene("MainMenu");
}

void MenuManager::TouchLevel() {
    SoundManager::PlaySound_Click();
    if (levelPopup) {
        levelPopup->ShowLevelPopup();
    }
}

void MenuManager::TouchSpin() {
    SoundManager::PlaySound_Click();
    if (spinPopup) {
        Config::gameState = GAME_STATE::SHOP;
        spinPopup->OpenSpinPopup();
    }
}

void MenuManager::TouchSetting() {
    SoundManager::PlaySound_Click();
    if (settingPopup) {
        settingPopup->OpenSettingPopup();
    }
}

void MenuManager::TouchShop() {
    SoundManager::PlaySound_Click();
    if (shopPopup) {
        Config::gameState = GAME_STATE::SHOP;
        shopPopup->OpenShopPopup();
    }
}

void MenuManager::TouchPiggy() {
    SoundManager::PlaySound_Click();
    if (piggyPopup) {
        piggyPopup->OpenPiggyPopup();
    }
}

void MenuManager::SelectLevel(int level) {
    if (levelPopup) {
        // Goes through the same method as a tap in the list, so the selecting_ guard and the wait
        // for the popup to hide apply here too.
        levelPopup->SelectLevel(InfoLevel{level, Config::LevelStar(level)});
    }
}

void MenuManager::OpenChestPopup(bool isFullStar) {
    if (chestPopup) {
        chestPopup->OpenChestPopup(isFullStar);
    }
}

void MenuManager::OpenRewardPopup(const std::vector<ConfigItemShopData>& list,
                                  bool isShowCollectx2) {
    Config::gameState = GAME_STATE::WIN;
    if (rewardPopup) {
        rewardPopup->OpenRewardPopup(list, isShowCollectx2);
    }
}

void MenuManager::OpenRatePopup() {
    if (ratePopup) {
        ratePopup->OpenRatePopup();
    }
}

void MenuManager::CloseShopSucces() {
    Config::gameState = GAME_STATE::PLAYING;
}

}  // namespace tilematch
