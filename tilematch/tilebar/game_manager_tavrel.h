#pragma once

#include <string>
#include <string_view>

#include "platform/scene/behaviour.h"

namespace platform {
class UiText;
}

namespace tilematch::tilebar {

inline constexpr std::string_view kSceneTileBar = "TileBar";
inline constexpr std::string_view kCurrentLevelKey = "CURREN_LEVEL";

// The tile-bar variant's manager: spawns the level numbered `currentLevel`, shows the win
// screen when its board is empty and moves on to the next level. A level whose template is
// missing or faulty is refused: one diagnostic line and `message` shown instead of a board.
class GameManager_Tavrel final : public platform::Behaviour {
  public:
    static inline GameManager_Tavrel* instance = nullptr;

    platform::SceneObject* winPopUp = nullptr;
    platform::UiText* message = nullptr;
    platform::UiText* levelLabel = nullptr;
    bool isTest = false;
    int currentLevel = 1;
    int maxLevel = 20;
    platform::SceneObject* level = nullptr;

    void LoadLevel();
    // Called once the board is empty: stores the next level, then shows the win screen.
    void WinPhase();
    void NextLevel();

  protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

  private:
    platform::Routine ShowWinLater();
    void Refuse(const std::string& why);
    bool winDeclared_ = false;
};

// The win screen's behaviour; its button calls Next.
class WinPopUp final : public platform::Behaviour {
  public:
    void Next();
};

}  // namespace tilematch::tilebar
