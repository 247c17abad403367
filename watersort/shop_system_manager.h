#pragma once

#include <array>

#include "platform/audio/audio_source.h"
#include "platform/scene/handle.h"
#include "platform/scene/single_instance.h"
#include "platform/ui/button.h"
#include "platform/ui/ui_text.h"

namespace watersort {

// The skin shop: three panels (0 the shop's front, 1 backgrounds, 2 bottles) with a tab each,
// the balance, and the not-enough-coins panel.
class ShopSystem_Manager final : public platform::SingleInstance<ShopSystem_Manager> {
  public:
    std::array<platform::Ref<platform::SceneObject>, 3> panels;
    std::array<platform::Ref<platform::SceneObject>, 3> tabButtons;
    platform::Ref<platform::SceneObject> notEnoughPanel;
    platform::Ref<platform::UiText> coinsText;
    platform::Ref<platform::AudioSource> audioSource;

    void BackgroundBuypanel() { OpenPanel(1); }
    void BottlesBuypanel() { OpenPanel(2); }
    void DefaultPanel() { OpenPanel(0); }
    void LoadHomeScene();
    void UpdateCoinsSHopPanel();
    void checkSoundStatus();
    void ShowNotEnoughPanel();
    void HideNotEnoughPanel();
    // The panel shown now, -1 for none.
    [[nodiscard]] int openPanel() const noexcept { return open_; }

  protected:
    void OnStart() override;

  private:
    void OpenPanel(int index);
    int open_ = -1;
};

}  // namespace watersort
