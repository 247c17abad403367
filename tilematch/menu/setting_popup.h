#pragma once

#include <string>

#include "platform/scene/behaviour.h"
#include "platform/scene/handle.h"
#include "services/multicast_event.h"
#include "tilematch/screens/pause_popup.h"

namespace platform {
class UiImage;
class UiText;
}  // namespace platform

namespace tilematch {

// Settings: the sound, music and colour-blind switches (kept across runs), rate, contact and
// follow links.
class SettingPopup final : public platform::Behaviour {
  public:
    platform::Ref<platform::SceneObject> popup;
    SoundSwitchIcons icons;
    platform::Ref<platform::UiText> txtColourBlind;

    void OpenSettingPopup();
    void TouchSound() { icons.TouchSound(); }
    void TouchMusic() { icons.TouchMusic(); }
    void TouchRate();
    void TouchContact();
    void TouchFollow();
    // Flips the colour-blind switch shared with the hub and the other games.
    void TouchColourBlind();
    void TouchClose();
};

// The colour-blind button's caption for the switch as it stands.
[[nodiscard]] std::string ColourBlindCaption();

// Shows the piggy counter: coins put aside by triples, up to its maximum.
class PiggyPopup final : public platform::Behaviour {
  public:
    platform::Ref<platform::SceneObject> popup;
    platform::Ref<platform::UiText> txtCoin;
    platform::Ref<platform::UiImage> imgFill;

    void OpenPiggyPopup();
    void TouchClose();
    void Refresh();

  protected:
    void OnStart() override;
    void OnDestroy() override;

  private:
    MulticastEvent<>::Subscription subscription_;
    bool subscribed_ = false;
};

}  // namespace tilematch
