#pragma once

#include <string>

#include "platform/scene/behaviour.h"
#include "platform/scene/handle.h"

namespace platform {
class AudioSource;
class Toggle;
class UiText;
}  // namespace platform

namespace parkingorder {

// The "gameplay" screen: level label, score, move counter, the animation switch, pause,
// completion, next and skip, and the back key to the game's menu. It also shows the message
// panel when the level file could not be used.
class UIController final : public platform::Behaviour {
  public:
    // --- authored ---
    platform::Ref<platform::UiText> txtLevelIntro;
    platform::Ref<platform::UiText> txtLevel;
    platform::Ref<platform::UiText> txtScore;
    platform::Ref<platform::UiText> txtStep;
    platform::Ref<platform::UiText> txtCompleteMoves;  // the move count on the completion panel
    platform::Ref<platform::UiText> txtMessage;        // why a level cannot be played
    platform::Ref<platform::SceneObject> tutorialPanel;
    platform::Ref<platform::SceneObject> pausePanel;
    platform::Ref<platform::SceneObject> completePanel;
    platform::Ref<platform::SceneObject> messagePanel;
    platform::Ref<platform::SceneObject> loadingPanel;  // a timed loading screen into "gameplay"
    platform::Ref<platform::SceneObject> completeParticles;
    platform::Ref<platform::Toggle> animToggle;
    platform::Ref<platform::Toggle> colourBlindToggle;
    platform::Ref<platform::AudioSource> backgroundMusic;

    // --- state ---
    int _countStep = 0;
    int level = 0;

    [[nodiscard]] static UIController* Instance();

    // A drive ended: one more move.
    void ChangeMove();
    void GameComplete();
    void ShowComplete();

    // --- screen controls ---
    void OnOffAnim();
    // Stores the colour-blind switch and starts the level again in the new look.
    void SwitchColourBlindMode(bool on);
    void Reset();
    void MainMenu();
    void PauseGame();
    void Resume();
    void NextLevel();
    void SkipLevel();
    void SkipLevelOnReward();

    // The step text for a move count: "<n>/50 Moves".
    [[nodiscard]] static std::string StepText(int countStep);

  protected:
    void OnStart() override;
    void OnUpdate() override;

  private:
    bool leaving_ = false;  // a level change is under way; later requests are ignored
};

}  // namespace parkingorder
