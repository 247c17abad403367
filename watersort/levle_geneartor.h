#pragma once

#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/render/line_renderer.h"
#include "platform/scene/engine.h"
#include "platform/scene/handle.h"
#include "platform/scene/single_instance.h"
#include "platform/ui/ui_text.h"
#include "watersort/level_settings.h"

namespace watersort {

class BackgroundRenderer;
class BottleController;

// The game scene's level set-up and progression: reads the chosen category and level, spawns
// and fills the bottles, counts completed bottles, declares the win, unlocks and advances.
class LevleGeneartor final : public platform::SingleInstance<LevleGeneartor> {
  public:
    Level m_currentLevel;
    LevelsCategories currentCategory = LevelsCategories::Easy;
    int selectedCategoryLevels = 0;
    int current_levelBottlesNumber = 0;
    int levelBottles_Number = 0;
    int bottle_fulled = 0;
    platform::TemplateFactory bottleTemplate;
    platform::Ref<BackgroundRenderer> BackgroundImage;
    std::vector<glm::vec3> bottlesPositions;
    platform::Ref<platform::SceneObject> parrentRefrence;
    platform::Ref<platform::LineRenderer> pouringEfectLine;
    platform::Ref<platform::UiText> levelNumber;
    platform::Ref<platform::UiText> levelNumber_winPanel;
    platform::Ref<platform::UiText> level_difficulty_txt;
    platform::Ref<platform::UiText> levelDifficulty_txt_startAnimaiton;
    platform::Ref<platform::UiText> levelNumber_txt_startAnimation;
    // The level data asset; loaded from the shipped file when left empty.
    const GameLevelSettings* levelSettings = nullptr;

    [[nodiscard]] Level setupCurrentLevel();
    void generateBottles(const Level& currentlevel);
    void updateGameUi(int currentlevelindex);
    void full_abottle();
    void UndoPlyaerFullA_Bottle();
    void openTheWinsLevel();
    void loadNextLevel();
    void Skip_Level();
    void addAnotherBottle();
    // The bottles' slots laid out again for the screen's present shape; bottles at rest move
    // there, a pouring one returns there.
    void RefitView();

    // The bottles spawned, in slot order.
    [[nodiscard]] std::vector<BottleController*> bottles() const;
    // Camera size for a level of w colours to win.
    [[nodiscard]] static float CameraSizeFor(int numberOfBottlesFilledToWin) noexcept;

  protected:
    void OnStart() override;

  private:
    BottleController* SpawnBottle(int slot);
    // "current_Level_Index" held inside the category (a stale value would index past it); the
    // level played, unlocked and moved on from.
    [[nodiscard]] int CurrentLevelIndex() const;

    std::vector<platform::Ref<BottleController>> spawned_;
};

// The shipped level data, read once per process: by the background read if one was started
// (waiting for it to finish), else here.
[[nodiscard]] const GameLevelSettings& ShippedLevelSettings();
// Starts reading the shipped level data on a thread of its own and returns at once, so that
// the first screen needing it does not spend a frame on it (a 1.4 MB file, about 50 ms).
// Later calls, and calls after ShippedLevelSettings(), do nothing.
void ReadShippedLevelSettingsInBackground();

// Slot positions for `slots` bottles centred in rows on a camera of that orthographic size.
[[nodiscard]] std::vector<glm::vec3> BottleSlotLayout(int slots, float orthographicSize,
                                                      float aspect);

}  // namespace watersort
