/*
 * Drives a panel's show and hide from one progress value that Advance moves up or down and Apply
 * turns into alpha, hit blocking and scale. Show and Hide only set the direction, so a reversal
 * continues from the current progress. Finish returns to idle and fires the closing event.
 */
#include "platform/ui/animated_view.h"

#include <algorithm>

#include "platform/scene/time.h"
#include "platform/ui/canvas_group.h"

namespace platform {

void AnimatedView::Show() {
    SceneObject& o = object();
    if (!o.activeSelf()) {
        progress_ = 0.0f;  // an inactive view is a hidden one
        motion_ = Motion::Idle;
    }
    if (motion_ == Motion::Showing || (motion_ == Motion::Idle && progress_ >= 1.0f)) {
        if (!o.activeSelf()) {
            o.SetActive(true);
        }
        return;
    }
    // Captured once, before Apply first shrinks the object; a later capture could take a
    // half-scaled size as the full one.
    if (!hasShownScale_) {
        shownScale_ = o.localScale();
        hasShownScale_ = true;
    }
    motion_ = Motion::Showing;
    // Applied before activation, so the panel does not appear at its old alpha and scale.
    Apply();
    o.SetActive(true);
    onShowStarted.Invoke();
    if (duration <= 0.0f) {
        Advance(0.0f);
    }
}

void AnimatedView::Hide() {
    SceneObject& o = object();
    if (!o.activeSelf() || motion_ == Motion::Hiding ||
        (motion_ == Motion::Idle && progress_ <= 0.0f)) {
        return;
    }
    if (!hasShownScale_) {
        shownScale_ = o.localScale();
        hasShownScale_ = true;
    }
    motion_ = Motion::Hiding;
    onHideStarted.Invoke();
    if (duration <= 0.0f) {
        Advance(0.0f);
    }
}

void AnimatedView::ShowImmediately() {
    Show();
    // With a duration of 0, Show has already finished, and this check keeps onShown from firing
    // twice.
    if (motion_ == Motion::Showing) {
        progress_ = 1.0f;
        Advance(0.0f);
    }
}

void AnimatedView::HideImmediately() {
    Hide();
    if (motion_ == Motion::Hiding) {
        progress_ = 0.0f;
        Advance(0.0f);
    }
}

void AnimatedView::OnUpdate() {
    if (motion_ != Motion::Idle) {
        Advance(useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
    }
}

// With duration 0.25, a 0.05 second frame moves progress by 0.2.
void AnimatedView::Advance(float seconds) {
    const float step = duration > 0.0f ? seconds / duration : 1.0f;
    progress_ = std::clamp(progress_ + (motion_ == Motion::Showing ? step : -step), 0.0f, 1.0f);
    Apply();
    if ((motion_ == Motion::Showing && progress_ >= 1.0f) ||
        (motion_ == Motion::Hiding && progress_ <= 0.0f)) {
        Finish();
    }
}

void AnimatedView::Finish() {
    const bool shown = motion_ == Motion::Showing;
    // Cleared before the events, so a listener may start a new motion.
    motion_ = Motion::Idle;
    if (shown) {
        onShown.Invoke();
        return;
    }
    onHidden.Invoke();
    if (deactivateOnHide && motion_ == Motion::Idle && progress_ <= 0.0f) {
        object().SetActive(false);  // unless a listener showed it again
    }
}

void AnimatedView::Apply() {
    SceneObject& o = object();
    const float eased = EvaluateEase(ease, progress_);
    CanvasGroup* group = o.GetBehaviour<CanvasGroup>();
    if (!group) {
        group = o.AddBehaviour<CanvasGroup>();
    }
    group->alpha = fade ? std::clamp(eased, 0.0f, 1.0f) : 1.0f;
    group->blocksRaycasts = progress_ > 0.0f || motion_ == Motion::Showing;
    // With startScale 0.8, an eased value of 0.5 gives 0.9 of the shown scale.
    if (scale && hasShownScale_) {
        o.setLocalScale(shownScale_ * (startScale + (1.0f - startScale) * eased));
    }
}

}  // namespace platform
