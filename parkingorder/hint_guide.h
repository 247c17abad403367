#pragma once

#include <cstdint>
#include <optional>

#include "platform/core/background_answer.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/automation_hint.h"
#include "platform/scene/handle.h"
#include "platform/scene/single_instance.h"
#include "platform/ui/ui_text.h"

namespace parkingorder {

// The next tap of a shortest solution from a board, or -1 when no tap leads to a win.
struct TapHint {
    int zone = -1;
    int movesLeft = 0;
};

// The Hint button's work: the car to drive next on a shortest solution from the board as it
// stands, searched on a worker thread, shown by a pointer gliding from the car to the empty
// bay and a ring on both; or a message when no win is possible. Hints are free; the completion
// panel tells how many the level used.
class HintGuide final : public platform::SingleInstance<HintGuide> {
  public:
    platform::Ref<platform::SpriteRenderer> pointer;
    platform::Ref<platform::SpriteRenderer> carRing;
    platform::Ref<platform::SpriteRenderer> bayRing;
    platform::Ref<platform::SceneObject> noWayOut;
    platform::Ref<platform::AutomationHint> marker;
    platform::Ref<platform::UiText> completeCount;

    void HintPressed();
    [[nodiscard]] int hintsUsed() const noexcept { return hintsUsed_; }
    [[nodiscard]] bool waiting() const noexcept { return wanted_; }

  protected:
    void OnStart() override;
    void OnUpdate() override;

  private:
    void Show(const TapHint& hint);
    void Hide();
    void Animate();

    platform::BackgroundAnswer<std::uint32_t, TapHint> search_;
    std::optional<TapHint> shown_;
    std::uint32_t shownKey_ = 0;
    int bay_ = -1;
    bool wanted_ = false;
    int hintsUsed_ = 0;
    float clock_ = 0.0f;
};

}  // namespace parkingorder
