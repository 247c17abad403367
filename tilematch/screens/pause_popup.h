#pragma once

#include <functional>

#include "platform/scene/behaviour.h"
#include "platform/scene/handle.h"

namespace platform {
class Button;
class UiGraphic;
class UiImage;
}  // namespace platform

namespace tilematch {

enum class STATE_CLOSEPOPUP : int { CONTINNUE = 0, RESTART = 1, HOME = 2, LEVELSELECT = 3 };

// The sound and music switches' pictures follow the settings; shared by the pause and settings
// screens.
struct SoundSwitchIcons {
    platform::Ref<platform::UiGraphic> iconSound;
    platform::Ref<platform::UiGraphic> iconMusic;
    platform::Ref<platform::UiImage> crossSound;  // the "off" mark over the picture
    platform::Ref<platform::UiImage> crossMusic;

    void Refresh() const;
    // Each flips its setting (stored at once), moves the music, and refreshes the pictures.
    void TouchSound() const;
    void TouchMusic() const;
};

// The pause screen of the "Play" scene: resume, restart, home, sound and music, rate.
class PausePopup2 final : public platform::Behaviour {
  public:
    // --- authored ---
    platform::Ref<platform::SceneObject> popup;
    platform::Ref<platform::Button> btnClose;
    platform::Ref<platform::SceneObject> lockGroup;
    SoundSwitchIcons icons;
    std::function<void()> onUnPause;   // the game back to PLAYING
    std::function<void()> onRestart;   // unset: "Play" is loaded
    std::function<void()> onHome;      // unset: "Menu" is loaded
    std::function<void()> onOpenRate;  // the rate screen

    // --- state ---
    STATE_CLOSEPOPUP stateClosePopup = STATE_CLOSEPOPUP::CONTINNUE;
    int level = 0;

    void OpenPausePopup(int level);
    void TouchContinue();
    void TouchClose() { TouchContinue(); }
    void TouchRestart();
    void TouchHome();
    void TouchSound() { icons.TouchSound(); }
    void TouchMusic() { icons.TouchMusic(); }
    void TouchRate();

  private:
    bool closing_ = false;
};

}  // namespace tilematch
