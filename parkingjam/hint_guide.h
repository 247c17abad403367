#pragma once

#include <optional>

#include "parkingjam/hint_board.h"
#include "platform/core/background_answer.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/automation_hint.h"
#include "platform/scene/handle.h"
#include "platform/scene/single_instance.h"
#include "platform/ui/ui_text.h"

namespace parkingjam {

class GameplayHandler;
class MovementScript;

// What a hint was searched for: the vehicles standing in the lot and a boss level's moves left.
struct HintQuestion {
    LotState state;
    std::optional<int> movesLeft;

    bool operator==(const HintQuestion&) const = default;
};

// The Hint button's work: the next swipe of a shortest win from the lot as it stands (vehicles
// gone, moved or hammered away), searched on a worker thread once no vehicle drives in the
// lot, shown by a ring round the vehicle and a hand swiping the way it should go; or a message
// when no win is possible any more. Hints are free; the win panel tells how many the level used.
class HintGuide final : public platform::SingleInstance<HintGuide> {
  public:
    platform::Ref<platform::SceneObject> pointer;
    platform::Ref<platform::SpriteRenderer> ring;
    platform::Ref<platform::SceneObject> noWayOut;
    platform::Ref<platform::AutomationHint> marker;
    platform::Ref<platform::UiText> completeCount;

    void HintPressed();
    [[nodiscard]] int hintsUsed() const noexcept { return hintsUsed_; }
    [[nodiscard]] bool waiting() const noexcept { return wanted_; }
    // The hint on screen, if any.
    [[nodiscard]] const std::optional<NextSwipe>& shown() const noexcept { return shown_; }

  protected:
    void OnStart() override;
    void OnUpdate() override;

  private:
    // The lot's model, read once from the level the generator built (before it goes).
    bool EnsureModel();
    // The question for the lot as it stands, with the standing vehicles; nullopt while a
    // vehicle drives in the lot or the level is not being played.
    [[nodiscard]] std::optional<HintQuestion> SettledQuestion();
    void Show(const NextSwipe& hint);
    void Hide();
    void Animate();
    [[nodiscard]] glm::vec3 SwipeWay() const;

    std::optional<LotModel> model_;
    bool noModel_ = false;
    std::vector<int> templates_;
    std::vector<platform::Ref<MovementScript>> standing_;
    std::vector<int> standingOf_;
    platform::BackgroundAnswer<HintQuestion, NextSwipe> search_;
    std::optional<NextSwipe> shown_;
    HintQuestion shownQuestion_;
    platform::Ref<MovementScript> hinted_;
    bool wanted_ = false;
    int hintsUsed_ = 0;
    float clock_ = 0.0f;
};

// The Hint button under the top bar, the message for a lot with no win left, the ring, the
// hand, the automation marker and the win panel's count, wired to a new HintGuide.
void BuildHintControls(platform::Engine& engine, GameplayHandler& handler);

}  // namespace parkingjam
