#include "shell/tarn_splash_screen.h"

#include <string>

#include "platform/audio/audio_clips.h"
#include "platform/audio/audio_listener.h"
#include "platform/core/device.h"
#include "platform/scene/engine.h"
#include "platform/scene/time.h"
#include "platform/tween/tween.h"
#include "platform/ui/ui_image.h"
#include "services/tarn_ads_manager.h"
#include "shell/progress/game_manager.h"
#include "shell/progress/tarn_save_load.h"

void Tarn_SplashScreen::OnStart() {
    StartRoutine(StartAfterDelay());
}

// The delay runs on real time: a splash entered with the time scale at 0 must still start.
platform::Routine Tarn_SplashScreen::StartAfterDelay() {
    co_await platform::WaitRealSeconds(0.1f);
    StartFunction();
}

void Tarn_SplashScreen::StartFunction() {
    platform::Time::setTimeScale(1.0f);
    platform::AudioListener::SetPause(false);
    platform::Device().sleepTimeout = -1;  // never dim or sleep
    platform::Time::setTargetFrameRate(60);
    if (!GameManager::Instance().Initialized) {
        InitializeGame();
    }
    StartRoutine(StartGame());
}

void Tarn_SplashScreen::InitializeGame() {
    Tarn_SaveLoad::ReloadProgress();
    GameManager::Instance().Initialized = true;
}

platform::Routine Tarn_SplashScreen::StartGame() {
    if (platform::UiImage* bar = fillBar.get()) {
        bar->fillAmount = 0.0f;
        platform::Ref<platform::UiImage> ref(bar);
        platform::Tween::FillAmount([ref] { return ref ? ref->fillAmount : 0.0f; },
                                    [ref](float f) {
                                        if (ref) {
                                            ref->fillAmount = f;
                                        }
                                    },
                                    1.0f, WaitTime)
            .SetUpdate(true)
            .SetTarget(bar->lifeToken());
    }
    co_await platform::WaitSeconds(WaitTime);
    // Every sound is ready before the first scene that plays one. In a window the preload
    // started with the program has long finished; a headless run, whose splash passes in a
    // fraction of its simulated time, may wait here for the rest.
    platform::AudioClips::Preload();
    (void)engine().LoadSceneAsync(std::string(SceneName(NextScene)));
}

void Tarn_SplashScreen::ShowOpenAds() {
    Tarn_AdsManager::ShowInterstitial();
}
