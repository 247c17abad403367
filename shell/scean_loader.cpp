/*
 * Shows a loading screen while a scene loads and copies the load's progress to a slider and a
 * label once per frame, until the load is done or has failed.
 */
#include "shell/scean_loader.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/scene/engine.h"
#include "platform/ui/slider.h"
#include "platform/ui/ui_text.h"

void SceanLoader::OnStart() {
    if (platform::SceneObject* screen = loadingScreen.get()) {
        screen->SetActive(false);
    }
}

void SceanLoader::LoadScean(int sceneindex) {
    StartRoutine(Load(sceneindex));
}

platform::Routine SceanLoader::Load(int sceneindex) {
    if (platform::SceneObject* screen = loadingScreen.get()) {
        screen->SetActive(true);
    }
    auto load = engine().LoadSceneAsync(sceneindex);
    while (!load->isDone && !load->failed) {
        // A progress of 0.9 counts as full: 0.45 gives 0.5 and "50%", and higher values stay at
        // 100%.
        const float fraction = std::clamp(load->progress / 0.9f, 0.0f, 1.0f);
        if (platform::Slider* s = slider.get()) {
            s->SetValue(fraction);
        }
        if (platform::UiText* text = sliderPrecentage.get()) {
            text->text = std::to_string(static_cast<int>(std::floor(fraction * 100.0f))) + "%";
        }
        co_await platform::NextFrame();
    }
}
