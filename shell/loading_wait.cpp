/*
 * Runs a bar and a timer side by side over the same WaitTime: OnUpdate only moves the bar, and the
 * routine started in OnEnable alone decides when the screen ends.
 */
#include "shell/loading_wait.h"

#include <algorithm>

#include "platform/audio/audio_listener.h"
#include "platform/core/log.h"
#include "platform/scene/engine.h"
#include "platform/scene/time.h"
#include "platform/ui/ui_image.h"

void LoadingWait::OnEnable() {
    platform::Time::setTimeScale(1.0f);
    platform::AudioListener::SetPause(false);
    StartRoutine(Wait());
}

void LoadingWait::OnUpdate() {
    // A WaitTime of zero would divide by zero, so the bar then stays as it is.
    if (platform::UiImage* fill = fillImage.get(); fill && WaitTime > 0.0f) {
        fill->fillAmount =
            std::min(1.0f, fill->fillAmount + platform::Time::deltaTime() / WaitTime);
    }
}

platform::Routine LoadingWait::Wait() {
    co_await platform::WaitSeconds(WaitTime);
    if (moveScene) {
        engine().LoadScene(NextScene);
        co_return;
    }
    platform::SceneObject* next = nextObject.get();
    // A missing object is only reported; the screen still hides itself.
    if (!next && requiresNextObject()) {
        platform::LogError("LoadingWait on \"" + object().path() + "\" has no next object to show");
    }
    object().SetActive(false);
    if (next) {
        next->SetActive(true);
    }
}
