#pragma once

#include <vector>

#include "platform/audio/audio_source.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/engine.h"
#include "platform/scene/handle.h"
#include "platform/ui/button.h"
#include "platform/ui/scroll_list.h"
#include "platform/ui/ui_text.h"
#include "watersort/level_map.h"
#include "watersort/level_settings.h"

namespace watersort {

// The menu's level list: one button per level of the chosen category, locked above the
// category's unlock, scrolled to the furthest unlocked level, over the level map.
class MainLevelListManager final : public platform::Behaviour {
  public:
    // Level data; the shipped file when left unset.
    const GameLevelSettings* m_levelSettings = nullptr;
    std::vector<platform::Ref<platform::Button>> levelListButton;
    int curentLevel = 1;
    platform::Ref<platform::SceneObject> buttonsParrent;
    platform::Ref<platform::SceneObject> list_panel;
    platform::Ref<platform::UiText> categoryText;
    platform::Ref<platform::ScrollList> listscrollrect;
    platform::TemplateFactory levelButtonTemplate;
    platform::Ref<LevelMapMaker> map_maker;
    platform::Ref<platform::AudioSource> audioSource;

    void selectEasyLevels() { SelectCategory(LevelsCategories::Easy); }
    void selectNormaleLevels() { SelectCategory(LevelsCategories::Normal); }
    void selectHardLevels() { SelectCategory(LevelsCategories::Hard); }
    void closeLevelsPanel();
    void clearTheListButtons();
    void goHomeScene();
    void playCLickAudio();
    void checkSoundStatus();
    void startLevels(int LevelIndex, LevelsCategories selectedCategory);

    [[nodiscard]] LevelsCategories shownCategory() const noexcept { return shown_; }
    // Grid cell of level n: four a row, snaking like the map's road.
    [[nodiscard]] static glm::vec2 CellOf(int n);
    static constexpr float kRowHeight = 120.0f;

  protected:
    void OnStart() override;

  private:
    platform::Routine StartRoutineSteps();
    platform::Routine ScrollTo(int level);
    platform::Routine ScrollToTop();
    // Builds the category's buttons and scrolls to its furthest level, without showing the list.
    void PrepareCategory(LevelsCategories category);
    void SelectCategory(LevelsCategories category);
    void BuildButtons(LevelsCategories category);

    LevelsCategories shown_ = LevelsCategories::Easy;
};

// A level button: a round face with its number (first child), a lock under the second child.
[[nodiscard]] platform::TemplateFactory MakeLevelButtonTemplate();

}  // namespace watersort
