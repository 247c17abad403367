/*
 * Answers a press of the hint button with the next tap of a solution, shown by rings, a moving
 * pointer and a marker. HintPressed only raises wanted_; OnUpdate waits until no car drives, hands
 * a copy of the board to search_ and, once an answer is ready, calls Show. A hint stays until the
 * board's key changes or a drive starts.
 */
#include "parkingorder/hint_guide.h"

#include <cmath>
#include <string>

#include "parkingorder/board/solver.h"
#include "parkingorder/game_manager_parking_order.h"
#include "platform/scene/time.h"
#include "platform/tween/gesture_path.h"

namespace parkingorder {

namespace {

// Above the car, in world units towards the screen's top.
constexpr float kPointerLift = 0.9f;
// One loop of the pointer: resting on the car, gliding to the bay, resting there.
constexpr float kLoopSeconds = 1.6f;

// A solution that taps zones 3, 5 and 2 gives {3, 3}: the first zone to tap and the number of
// taps. An unsolvable board and one that needs no tap both give the default hint.
TapHint FindTapHint(const ParkingBoard& board) {
    const std::optional<Solution> solution = SolveBoard(board);
    if (!solution || solution->taps.empty()) {
        return {};
    }
    return {solution->taps.front(), static_cast<int>(solution->taps.size())};
}

void SetShown(platform::Renderer* renderer, bool shown) {
    if (renderer) {
        renderer->object().SetActive(shown);
    }
}

}  // namespace

void HintGuide::OnStart() {
    Hide();
}

// A press during a drive is kept and answered once the car has parked, unless that drive solves
// the level.
void HintGuide::HintPressed() {
    const GameManager_ParkingOrder* manager = GameManager_ParkingOrder::Instance();
    if (manager && !manager->_complete && manager->board().zoneCount() > 0) {
        wanted_ = true;
    }
}

void HintGuide::OnUpdate() {
    const GameManager_ParkingOrder* manager = GameManager_ParkingOrder::Instance();
    if (!manager) {
        return;
    }
    const bool settled = !manager->_moving && !manager->_complete;
    const std::uint32_t key = manager->board().StateKey();
    if (shown_ && (!settled || key != shownKey_)) {
        Hide();
    }
    if (wanted_ && manager->_complete) {
        wanted_ = false;
    }
    if (wanted_ && settled) {
        // Asked again on each update until the answer comes, with the key of the present board, so
        // that an answer for an earlier state is not shown. The lambda owns its board, as the
        // manager's may change meanwhile.
        search_.Ask(key, [board = manager->board()] { return FindTapHint(board); });
        if (std::optional<TapHint> answer = search_.Ready(key)) {
            wanted_ = false;
            shownKey_ = key;
            bay_ = manager->board().EmptyZone();
            Show(*answer);
        }
    }
    Animate();
}

void HintGuide::Show(const TapHint& hint) {
    Hide();
    shown_ = hint;
    const GameManager_ParkingOrder* manager = GameManager_ParkingOrder::Instance();
    // A negative zone means there is no tap to offer: only the message appears, and hintsUsed_
    // does not rise.
    if (hint.zone < 0) {
        if (noWayOut) {
            noWayOut->SetActive(true);
            if (marker) {
                marker->object = noWayOut->path();
                marker->move = "none";
            }
        }
        return;
    }
    ++hintsUsed_;
    if (completeCount) {
        completeCount->text = "Hints used: " + std::to_string(hintsUsed_);
    }
    clock_ = 0.0f;
    if (carRing) {
        carRing->object().setPosition(manager->ZonePosition(hint.zone));
    }
    if (bayRing) {
        bayRing->object().setPosition(manager->ZonePosition(bay_));
    }
    SetShown(carRing.get(), true);
    SetShown(bayRing.get(), true);
    SetShown(pointer.get(), true);
    if (marker && hint.zone < static_cast<int>(manager->listZone.size())) {
        if (const platform::SceneObject* zone = manager->listZone[hint.zone].get()) {
            marker->object = zone->path();
            marker->move = "tap";
        }
    }
}

// Leaves wanted_ alone, so a press still waiting for its answer survives.
void HintGuide::Hide() {
    shown_.reset();
    SetShown(pointer.get(), false);
    SetShown(carRing.get(), false);
    SetShown(bayRing.get(), false);
    if (noWayOut) {
        noWayOut->SetActive(false);
    }
    if (marker) {
        marker->Clear();
    }
}

// The pointer rests over the car, glides over to the empty bay, rests, and starts again,
// bobbing a little all the while so it reads as a gesture.
void HintGuide::Animate() {
    const GameManager_ParkingOrder* manager = GameManager_ParkingOrder::Instance();
    if (!shown_ || shown_->zone < 0 || !pointer || !manager) {
        return;
    }
    // Carries the remainder into the next loop: 1.59 + 0.02 gives 0.01.
    clock_ = std::fmod(clock_ + platform::Time::deltaTime(), kLoopSeconds);
    pointer->object().setPosition(platform::GesturePoint(manager->ZonePosition(shown_->zone),
                                                         manager->ZonePosition(bay_), clock_,
                                                         kLoopSeconds, kPointerLift, 0.08f));
}

}  // namespace parkingorder
