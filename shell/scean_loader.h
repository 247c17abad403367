#pragma once

#include "platform/scene/behaviour.h"
#include "platform/scene/handle.h"

namespace platform {
class Slider;
class UiText;
}  // namespace platform

// A loading screen with a progress slider and percentage, for loads by build index.
class SceanLoader : public platform::Behaviour {
  public:
    static inline platform::Ref<SceanLoader> instance;

    platform::Ref<platform::SceneObject> loadingScreen;
    platform::Ref<platform::Slider> slider;
    platform::Ref<platform::UiText> sliderPrecentage;

    void LoadScean(int sceneindex);

  protected:
    void OnCreate() override;
    void OnStart() override;

  private:
    platform::Routine Load(int sceneindex);
};
