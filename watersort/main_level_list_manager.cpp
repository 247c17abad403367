/*
 * Fills the menu's level list and turns a tap on a level into a game start. PrepareCategory builds
 * the buttons and queues the scroll; SelectCategory does the same and then shows the panel, while
 * StartRoutineSteps calls PrepareCategory alone to have the list ready early. BuildButtons reads
 * the category's unlock into curentLevel, which the scroll then uses, and closing the panel
 * destroys the buttons again. A tap ends in startLevels, which hands the choice on through saved
 * preferences and loads the game scene.
 */
#include "watersort/main_level_list_manager.h"

#include <algorithm>
#include <string>

#include "platform/core/key_value_store.h"
#include "platform/ui/animated_view.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_kit.h"
#include "watersort/keys.h"
#include "watersort/levle_geneartor.h"
#include "watersort/ui_look.h"

namespace watersort {

using platform::AddImage;
using platform::MakeFillLabel;
using platform::MakeFillNode;
using platform::MakeIcon;
using platform::MakeUiNode;

using platform::Prefs;

// BuildButtons finds the parts by position, so the order of creation matters: the number must be
// child 0 and LockHolder child 1, with LockImage as the holder's first child.
platform::TemplateFactory MakeLevelButtonTemplate() {
    return [](platform::Engine& e, platform::SceneObject* parent) {
        return e.Construct([&] {
            platform::SceneObject* root =
                MakeUiNode(e, "LevelButton", parent, {0.5f, 1.0f}, {92, 92});
            auto* face = AddImage(root, ui::colours::kBlue, platform::UiShape::Circle);
            face->gradientBottom = platform::Color::Hex(0x2A49C9);
            face->outlineWidth = 4.0f;
            face->outlineColor = platform::Color(1, 1, 1, 0.9f);
            auto* button = root->AddBehaviour<platform::Button>();
            button->targetGraphic = face;
            button->looks.disabledTint = platform::Color(1, 1, 1, 1);
            MakeFillLabel(e, "Number", root, "1", 38.0f);
            platform::SceneObject* lockHolder = MakeFillNode(e, "LockHolder", root);
            platform::SceneObject* lockImage = MakeFillNode(e, "LockImage", lockHolder);
            auto* veil = AddImage(lockImage, platform::Color(0.28f, 0.30f, 0.42f, 1.0f),
                                  platform::UiShape::Circle);
            veil->gradientBottom = platform::Color(0.18f, 0.19f, 0.30f, 1.0f);
            veil->outlineWidth = 4.0f;
            veil->outlineColor = platform::Color(1, 1, 1, 0.5f);
            veil->raycastTarget = false;
            MakeIcon(e, "Lock", lockImage, "lock", platform::Color(0.85f, 0.88f, 0.95f, 1.0f), 0.5f,
                     {0, 0}, ui::Style());
            return root;
        });
    };
}

// Odd rows run right to left, so consecutive levels stay neighbours across a row break: n = 4 is
// row 0, column 3, at (180, -70), and n = 5 is row 1, k = 0, column 3, at (180, -190), right below
// it. n counts from 1.
glm::vec2 MainLevelListManager::CellOf(int n) {
    const int row = (n - 1) / 4;
    const int k = (n - 1) % 4;
    const int column = row % 2 == 0 ? k : 3 - k;
    return {-180.0f + 120.0f * column, -70.0f - kRowHeight * row};
}

void MainLevelListManager::OnStart() {
    checkSoundStatus();
    StartRoutine(StartRoutineSteps());
}

platform::Routine MainLevelListManager::StartRoutineSteps() {
    co_await platform::WaitRealSeconds(2.0f);
    // The list is made ready behind the menu, not shown: only the Levels button opens it, and a
    // list the player opened meanwhile stays as it is.
    if (levelListButton.empty()) {
        PrepareCategory(LevelsCategories::Easy);
    }
    const int current = Prefs::GetInt(kKeyCurrentLevelIndex, 1);
    // One map section per full eight levels: a current level of 20 appends 20 / 8 = 2. Below 8 the
    // map gets neither sections nor its controller.
    if (current >= 8 && map_maker) {
        for (int i = 0; i < current / 8; ++i) {
            map_maker->AppendSection();
        }
        map_maker->EnableController();
    }
}

void MainLevelListManager::PrepareCategory(LevelsCategories category) {
    shown_ = category;
    // Has to run before the scroll is started below, because it sets curentLevel.
    BuildButtons(category);
    if (categoryText) {
        // Indexed by the enum's numeric value, so the order here must follow LevelsCategories.
        const char* names[] = {"EASY", "NORMAL", "HARD"};
        categoryText->text = names[static_cast<int>(category)];
    }
    StartRoutine(ScrollTo(curentLevel));
}

void MainLevelListManager::SelectCategory(LevelsCategories category) {
    PrepareCategory(category);
    if (list_panel) {
        if (auto* view = list_panel->GetBehaviour<platform::AnimatedView>()) {
            view->Show();
        } else {
            list_panel->SetActive(true);
        }
    }
}

void MainLevelListManager::BuildButtons(LevelsCategories category) {
    const GameLevelSettings& data = m_levelSettings ? *m_levelSettings : ShippedLevelSettings();
    const int count = static_cast<int>(data.levelsOf(category).size());
    platform::SceneObject* parent = buttonsParrent.get();
    if (!parent || !levelButtonTemplate) {
        return;
    }
    // New buttons are appended, so first marks where this batch starts and the second loop counts
    // its levels from there.
    const size_t first = levelListButton.size();
    for (int n = 1; n <= count; ++n) {
        platform::SceneObject* o =
            engine().Instantiate(levelButtonTemplate, {0, 0, 0}, glm::quat(1, 0, 0, 0), parent);
        o->setName("Level" + std::to_string(n));
        o->GetBehaviour<platform::RectTransform>()->anchoredPosition = CellOf(n);
        auto* button = o->GetBehaviour<platform::Button>();
        // n and category are captured by value because both are locals that are gone by the time
        // of a tap.
        button->onClick.AddListener([this, n, category] { startLevels(n, category); });
        levelListButton.push_back(button);
    }
    // An unset unlock reads as 1, which leaves the first level open.
    const int u = Prefs::GetInt(UnlockKey(category), 1);
    curentLevel = u;
    for (size_t i = first; i < levelListButton.size(); ++i) {
        platform::Button* button = levelListButton[i].get();
        const int n = static_cast<int>(i - first) + 1;
        platform::SceneObject& o = button->object();
        if (auto* text = o.GetBehaviourInChildren<platform::UiText>(true)) {
            text->text = std::to_string(n);
        }
        if (o.childCount() > 0) {
            if (auto* text = o.child(0)->GetBehaviour<platform::UiText>()) {
                text->text = std::to_string(n);
            }
        }
        button->setInteractable(n <= u);
        // With u = 5, level 5 can be tapped and level 6 shows its LockImage. The child counts are
        // checked first because levelButtonTemplate can be set to another layout.
        if (o.childCount() > 1 && o.child(1)->childCount() > 0) {
            o.child(1)->child(0)->SetActive(n > u);
        }
        if (n == u) {
            if (auto* face = o.GetBehaviour<platform::UiImage>()) {
                face->color = ui::colours::kGold;
                face->gradientBottom = platform::Color::Hex(0xF08A00);
            }
            if (map_maker) {
                map_maker->markerTarget = &o;
            }
        }
    }
    if (auto* content = parent->GetBehaviour<platform::RectTransform>()) {
        // Rounds up to whole rows: 10 levels give 13 / 4 = 3 rows and 3 * 120 + 40 = 400 units.
        // The content height can grow here but not shrink.
        const int rows = (count + 3) / 4;
        content->sizeDelta.y = std::max(content->sizeDelta.y, rows * kRowHeight + 40.0f);
    }
}

// Moves the list at the end of the frame, after the caller has finished with the buttons. The
// position falls linearly with the level: 135 gives 1 - 0.1 + 0.005 = 0.905.
platform::Routine MainLevelListManager::ScrollTo(int level) {
    co_await platform::EndOfFrame();
    if (listscrollrect) {
        listscrollrect->SetVerticalNormalizedPosition(1.0f - static_cast<float>(level) / 1350.0f +
                                                      0.005f);
    }
}

platform::Routine MainLevelListManager::ScrollToTop() {
    co_await platform::EndOfFrame();
    if (listscrollrect) {
        listscrollrect->SetVerticalNormalizedPosition(1.0f);
    }
}

// The scroll is started first but waits for the end of the frame, so it moves the list after the
// loop has run. Refs whose button is already gone are skipped.
void MainLevelListManager::clearTheListButtons() {
    StartRoutine(ScrollToTop());
    for (const auto& ref : levelListButton) {
        if (platform::Button* button = ref.get()) {
            engine().Destroy(&button->object());
        }
    }
    levelListButton.clear();
}

void MainLevelListManager::closeLevelsPanel() {
    clearTheListButtons();
    if (list_panel) {
        if (auto* view = list_panel->GetBehaviour<platform::AnimatedView>()) {
            view->Hide();
        } else {
            list_panel->SetActive(false);
        }
    }
}

void MainLevelListManager::goHomeScene() {
    engine().LoadScene(kMenuBuildIndex);
}

void MainLevelListManager::playCLickAudio() {
    if (audioSource && audioSource->clip()) {
        audioSource->PlayOneShot(audioSource->clip());
    }
}

void MainLevelListManager::checkSoundStatus() {
    if (audioSource && Prefs::GetInt(kKeySoundStatus, 0) == 0) {
        audioSource->setMute(true);
    }
}

// The scene load carries no arguments, so category and level are stored and saved before it.
void MainLevelListManager::startLevels(int LevelIndex, LevelsCategories selectedCategory) {
    Prefs::SetString(kKeySelectedCategory, CategoryName(selectedCategory));
    Prefs::SetInt(kKeyCurrentLevelIndex, LevelIndex);
    Prefs::Save();
    engine().LoadScene(kGameBuildIndex);
}

}  // namespace watersort
