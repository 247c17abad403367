/*
 * Fades one image in and out by tweening its alpha. FadeIn and FadeOut both go through Fade, and
 * FadeInOut runs them in sequence from a coroutine, with an action in between.
 */
#include "shell/screen_fader.h"

#include "platform/scene/engine.h"
#include "platform/tween/tween.h"
#include "platform/ui/ui_image.h"

void ScreenFader::OnCreate() {
    if (Instance && Instance.get() != this) {
        platform::SceneObject* holder = object().parent() ? object().parent() : &object();
        engine().Destroy(holder);
        return;
    }
    Instance = this;
    engine().DontDestroyOnLoad(object().parent() ? object().parent() : &object());
}

void ScreenFader::FadeIn(float duration, std::function<void()> onEnd, bool disableFaderOnEnd) {
    Fade(0.0f, 1.0f, duration, std::move(onEnd), disableFaderOnEnd);
}

void ScreenFader::FadeOut(float duration, std::function<void()> onEnd, bool disableFaderOnEnd) {
    Fade(1.0f, 0.0f, duration, std::move(onEnd), disableFaderOnEnd);
}

void ScreenFader::Fade(float from, float to, float duration, std::function<void()> onEnd,
                       bool disableOnEnd) {
    platform::UiImage* target = image.get();
    if (!target) {
        // Without an image the callback still runs, at once, so whatever waits for the end of the
        // fade goes on.
        if (onEnd) {
            onEnd();
        }
        return;
    }
    target->object().SetActive(true);
    target->color.a = from;
    // The callbacks run in later frames, when the image may be gone, so they hold a handle and
    // test it.
    platform::Ref<platform::UiImage> ref(target);
    // A fade still running on this image is stopped first, or two tweens would write the same
    // alpha.
    platform::Tween::Kill(target->lifeToken());
    platform::Tween::Fade([ref] { return ref ? ref->color.a : 0.0f; },
                          [ref](float a) {
                              if (ref) {
                                  ref->color.a = a;
                              }
                          },
                          to, duration)
        .SetTarget(target->lifeToken())
        .OnComplete([ref, onEnd = std::move(onEnd), disableOnEnd] {
            if (disableOnEnd && ref) {
                ref->object().SetActive(false);
            }
            if (onEnd) {
                onEnd();
            }
        });
}

void ScreenFader::FadeInOut(float duration, float inBwDelay, std::function<void()> inBwAction,
                            std::function<void()> onEnd) {
    StartRoutine(InOut(duration, inBwDelay, std::move(inBwAction), std::move(onEnd)));
}

platform::Routine ScreenFader::InOut(float duration, float inBwDelay,
                                     std::function<void()> inBwAction,
                                     std::function<void()> onEnd) {
    // With duration 1 and inBwDelay 0.5, the fade in ends at 0.5 seconds, inBwAction runs at 1.0
    // and the fade out ends at 1.5.
    const float half = duration * 0.5f;
    FadeIn(half);
    co_await platform::WaitSeconds(inBwDelay + half);
    if (inBwAction) {
        inBwAction();
    }
    FadeOut(half, std::move(onEnd), true);
}
