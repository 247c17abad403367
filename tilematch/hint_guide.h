#pragma once

#include <optional>
#include <vector>

#include "platform/core/background_answer.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/automation_hint.h"
#include "platform/scene/handle.h"
#include "platform/scene/single_instance.h"
#include "platform/ui/ui_text.h"
#include "tilematch/board/board_play.h"

namespace tilematch {

class GamePlayManager;

// The tile the level tool's playing strategy would tap next, or none when no plan of it keeps
// the bar from filling any more.
struct TapAdvice {
    int tile = -1;  // position on the board
    bool deadEnd = false;
};

// The board as the hint reads it: per position the kind still on the board (-1 when it is
// not), then the bar's kinds.
using TileQuestion = std::vector<int>;

// The Hint button's work: asks the playing strategy, on a worker thread once no tile is on its
// way, which tile to tap on the board as it stands (after undos and shuffles too), and shows it
// by a ring and a tapping hand; or a message when the bar can no longer be saved. Hints are
// free; the win panel tells how many the level used.
class TileHintGuide final : public platform::SingleInstance<TileHintGuide> {
  public:
    platform::Ref<platform::SceneObject> pointer;
    platform::Ref<platform::SpriteRenderer> ring;
    platform::Ref<platform::SceneObject> noWayOut;
    platform::Ref<platform::AutomationHint> marker;
    platform::Ref<platform::UiText> winCount;

    void HintPressed();
    [[nodiscard]] int hintsUsed() const noexcept { return hintsUsed_; }
    [[nodiscard]] bool waiting() const noexcept { return wanted_; }

  protected:
    void OnStart() override;
    void OnUpdate() override;

  private:
    [[nodiscard]] std::optional<TileQuestion> SettledQuestion();
    [[nodiscard]] std::optional<BoardPlay> Resumed(const TileQuestion& question) const;
    void Show(const TapAdvice& advice);
    void Hide();

    const void* cachedFor_ = nullptr;  // the board the covering was read for
    std::vector<int> floors_;
    std::vector<std::vector<int>> covering_;
    platform::BackgroundAnswer<TileQuestion, TapAdvice> search_;
    std::optional<TapAdvice> shown_;
    TileQuestion shownQuestion_;
    bool wanted_ = false;
    int hintsUsed_ = 0;
};

// The strategy's next tap on `board`.
[[nodiscard]] TapAdvice AdviseTap(const BoardPlay& board);

// The Hint button beside the star meter, the dead-end message, the ring, the hand, the
// automation marker and the win panel's count, wired to a new TileHintGuide.
void BuildTileHint(platform::Engine& engine, platform::SceneObject* canvas, GamePlayManager& game);

}  // namespace tilematch
