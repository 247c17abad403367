#pragma once

#include <functional>

#include "platform/scene/behaviour.h"
#include "platform/scene/handle.h"

namespace platform {
class UiImage;
}

// One full-screen image kept across scene loads, faded in and out between screens. The first
// fader created becomes Instance and keeps its parent object alive; later ones remove theirs.
class ScreenFader : public platform::Behaviour {
  public:
    static inline platform::Ref<ScreenFader> Instance;

    platform::Ref<platform::UiImage> image;

    // Switches the image on and fades its opacity 0 -> 1 over duration.
    void FadeIn(float duration, std::function<void()> onEnd = {}, bool disableFaderOnEnd = false);
    // Fades the opacity 1 -> 0 over duration.
    void FadeOut(float duration, std::function<void()> onEnd = {}, bool disableFaderOnEnd = true);
    // In over half the duration, waits inBwDelay plus that half, runs inBwAction, out over the
    // other half.
    void FadeInOut(float duration, float inBwDelay, std::function<void()> inBwAction = {},
                   std::function<void()> onEnd = {});

  protected:
    void OnCreate() override;

  private:
    void Fade(float from, float to, float duration, std::function<void()> onEnd, bool disableOnEnd);
    platform::Routine InOut(float duration, float inBwDelay, std::function<void()> inBwAction,
                            std::function<void()> onEnd);
};
