#pragma once

#include <glm/vec3.hpp>

#include "platform/scene/behaviour.h"
#include "platform/tween/ease.h"
#include "platform/ui/ui_event.h"

namespace platform {

// Shows and hides its object's panel with a fade (through the CanvasGroup on the object, added
// when missing) and/or a scale from startScale, over duration seconds, eased. It owns that
// group's alpha and blocksRaycasts (a hidden view takes no hits) and the object's localScale.
// Showing an inactive object activates it; after hiding, the object deactivates if asked.
// A Show during a hide (or the reverse) turns around from where the view is.
class AnimatedView final : public Behaviour {
  public:
    bool fade = true;
    bool scale = true;
    float startScale = 0.8f;  // of the shown scale
    float duration = 0.25f;   // seconds; 0 shows and hides at once
    Ease ease = Ease::OutQuad;
    bool useUnscaledTime = true;  // so panels animate in pause menus
    bool deactivateOnHide = true;

    UiEvent<> onShowStarted;
    UiEvent<> onShown;
    UiEvent<> onHideStarted;
    UiEvent<> onHidden;

    void Show();
    void Hide();
    // Jump to the end state, with the started and finished events.
    void ShowImmediately();
    void HideImmediately();

    // Shown or showing.
    [[nodiscard]] bool isVisible() const noexcept {
        return motion_ == Motion::Showing || (motion_ == Motion::Idle && progress_ > 0.0f);
    }
    [[nodiscard]] bool isAnimating() const noexcept { return motion_ != Motion::Idle; }
    // 0 hidden .. 1 shown, before easing.
    [[nodiscard]] float progress() const noexcept { return progress_; }

  protected:
    void OnUpdate() override;

  private:
    enum class Motion { Idle, Showing, Hiding };

    void Advance(float seconds);
    void Apply();
    void Finish();

    Motion motion_ = Motion::Idle;
    float progress_ = 1.0f;  // an object built active starts shown
    bool hasShownScale_ = false;
    glm::vec3 shownScale_{1.0f};
};

}  // namespace platform
