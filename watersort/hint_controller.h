#pragma once

#include <optional>
#include <string>

#include "platform/core/background_answer.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/automation_hint.h"
#include "platform/scene/handle.h"
#include "platform/scene/single_instance.h"
#include "platform/ui/ui_text.h"
#include "watersort/pour_hint.h"

namespace watersort {

class BottleController;

// The Hint button's work: the next pour of an optimal solution from the board as it stands,
// searched on a worker thread, shown by a pointer gliding from the source bottle to the target
// and a ring on both; or a message when no win is possible any more. Hints are free; the win
// panel tells how many the level used.
class HintController final : public platform::SingleInstance<HintController> {
  public:
    platform::Ref<platform::SpriteRenderer> pointer;
    platform::Ref<platform::SpriteRenderer> sourceRing;
    platform::Ref<platform::SpriteRenderer> targetRing;
    platform::Ref<platform::SceneObject> noWayOut;
    platform::Ref<platform::AutomationHint> marker;
    platform::Ref<platform::UiText> winPanelCount;

    void HintPressed();
    [[nodiscard]] int hintsUsed() const noexcept { return hintsUsed_; }
    [[nodiscard]] bool waiting() const noexcept { return wanted_; }

  protected:
    void OnStart() override;
    void OnUpdate() override;

  private:
    // The settled board in colour ids with its key; nullopt while a pour is under way.
    [[nodiscard]] std::optional<levels::Puzzle> SettledBoard() const;
    void Show(const levels::PourHint& hint);
    void Hide();
    void Animate();

    platform::BackgroundAnswer<std::string, levels::PourHint> search_;
    std::optional<levels::PourHint> shown_;
    std::string shownKey_;
    bool wanted_ = false;
    int hintsUsed_ = 0;
    float clock_ = 0.0f;
};

}  // namespace watersort
