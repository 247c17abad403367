#pragma once

#include "platform/scene/behaviour.h"
#include "platform/scene/handle.h"
#include "shell/progress/scenes.h"

namespace platform {
class UiImage;
}

// The splash: restores global engine state, creates and loads the progress record once per
// process, fills its bar and moves on to NextScene.
class Tarn_SplashScreen : public platform::Behaviour {
  public:
    Scenes NextScene = Scenes::MainMenu;
    float WaitTime = 2.5f;
    platform::Ref<platform::UiImage> fillBar;

    void StartFunction();
    void InitializeGame();
    platform::Routine StartGame();
    // Asks for an interstitial; for binding to an event, nothing calls it.
    void ShowOpenAds();

  protected:
    void OnStart() override;

  private:
    platform::Routine StartAfterDelay();
};
