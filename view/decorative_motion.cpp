/*
 * Runs small endless decorations: a per-frame turn, a spinning glow, a breathing icon and a
 * jumping badge. The glow and the icon share a base that waits for their view's shown event and
 * then calls Play, or calls it at the start when no view is set. The tweened effects end their
 * earlier tween before starting a new one, so a repeated start does not stack two motions on one
 * object.
 */
#include "view/decorative_motion.h"

#include "platform/core/random.h"
#include "platform/tween/tween.h"
#include "platform/ui/animated_view.h"
#include "platform/ui/ui_image.h"

using platform::Ease;
using platform::LoopType;
using platform::Tween;

namespace {
constexpr glm::vec3 kViewAxis{0.0f, 0.0f, 1.0f};
}  // namespace

void Auto_Rotate::OnUpdate() {
    object().Rotate(speed * direction);
}

void ShownViewEffect::OnStart() {
    if (!view) {
        Play();  // nothing to wait for: a control shown with its screen
        return;
    }
    // The listener stays registered, so the effect starts afresh each time the event fires.
    view->onShown.AddListener([this] { Play(); });
    // An effect on the view's own object starts a frame after the view was shown.
    if (view->object().activeInHierarchy() && view->isVisible() && !view->isAnimating()) {
        // Covers a view that finished showing before the listener existed; one still animating is
        // left to the event.
        Play();
    }
}

void ShownViewEffect::OnDestroy() {
    if (view) {
        view->onShown.RemoveAllListeners();
    }
}

void BackLightRotateEffect::Play() {
    if (!objBackLight) {
        return;
    }
    Tween::Kill(objBackLight.get());
    // Incremental loops each begin where the last one ended, so the linear quarter turns join into
    // one steady spin.
    Tween::LocalRotateBy(objBackLight.get(), kViewAxis, 90.0f, 1.0f)
        .SetEase(Ease::Linear)
        .SetLoops(-1, LoopType::Incremental);
}

void IconButtonEffect::Play() {
    platform::SceneObject* icon = iconEffect.get();
    if (!icon) {
        return;
    }
    Tween::Kill(icon);
    // The killed tween may have stopped at any size, and the new one must breathe from 1.
    icon->setLocalScale(glm::vec3(1.0f));
    // Five legs of 0.4 s fill the first 2 s and, being an odd number, end at scale 1.1. Both
    // punches then run from 2 s to 3 s. The outer Yoyo plays the whole 3 s backwards next, which
    // brings the icon back to 1 without a jump.
    Tween::Sequence()
        .Insert(0.0f,
                Tween::Scale(icon, 1.1f, 0.4f).SetEase(Ease::Linear).SetLoops(5, LoopType::Yoyo))
        .Insert(
            2.0f,
            Tween::PunchRotation(icon, 20.0f * kViewAxis, 1.0f, 6, 2.0f).SetEase(Ease::OutQuart))
        .Insert(2.0f,
                Tween::PunchScale(icon, glm::vec3(0.1f), 1.0f, 2, 1.0f).SetEase(Ease::OutQuart))
        .SetLoops(-1, LoopType::Yoyo)
        .SetTarget(icon);
}

void IconNotification::OnCreate() {
    iconNotify = object().GetBehaviour<platform::UiImage>();
}

void IconNotification::ShowAnimation() {
    sequence.Kill();
    // Drawn once per call, so the loops of one sequence share the same timing while separate
    // badges fall out of step. The start offset lies inside the sequence, which gives every loop
    // its pause.
    const float start = platform::Random::Range(0.2f, 2.0f);
    const float duration = platform::Random::Range(1.0f, 1.5f);
    const int bounces = platform::Random::Range(3, 6);
    platform::SceneObject* badge = &object();
    sequence = Tween::Sequence()
                   .Insert(start, Tween::PunchScale(badge, glm::vec3(0.2f), duration, 10, 2.0f))
                   .Insert(start + duration, Tween::Scale(badge, glm::vec3(0.2f), 0.2f)
                                                 .SetRelative()
                                                 .SetEase(Ease::Linear)
                                                 .SetLoops(bounces, LoopType::Yoyo))
                   .SetLoops(-1)
                   .SetTarget(badge);
}
