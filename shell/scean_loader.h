#pragma once

#include "platform/scene/handle.h"
#include "platform/scene/single_instance.h"

namespace platform {
class Slider;
class UiText;
}  // namespace platform

// A loading screen with a progress slider and percentage, for loads by build index.
class SceanLoader : public platform::SingleInstance<SceanLoader> {
  public:
    platform::Ref<platform::SceneObject> loadingScreen;
    platform::Ref<platform::Slider> slider;
    platform::Ref<platform::UiText> sliderPrecentage;

    void LoadScean(int sceneindex);

  protected:
    void OnStart() override;

  private:
    platform::Routine Load(int sceneindex);
};
