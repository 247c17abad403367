/*
 * Turns a press of the Hint button into a pointer and rings over two bottles, or into a message
 * that no win is left. A press only records a wish; OnUpdate() waits for a settled board, starts a
 * background search under a key describing that board, and shows the answer once it is ready. The
 * same key decides how long the hint stays: when the board no longer matches it, the hint is
 * hidden.
 */
#include "watersort/hint_controller.h"

#include <cmath>

#include "platform/scene/time.h"
#include "platform/tween/gesture_path.h"
#include "watersort/bottle_controller.h"
#include "watersort/game_sc_manger.h"
#include "watersort/levle_geneartor.h"

namespace watersort {

namespace {

// Over the bottle's neck, in world units from its centre (higher would reach the Hint button).
constexpr float kPointerLift = 0.5f;
// One loop of the pointer: resting on the source, gliding to the target, resting there.
constexpr float kLoopSeconds = 1.6f;

// The index counts within LevleGeneartor::bottles(), the list SettledBoard() is built from, so a
// hint's numbers point at the same bottles. Out of range, or without a generator, the result is
// null.
BottleController* BottleAt(int index) {
    if (!LevleGeneartor::instance) {
        return nullptr;
    }
    const std::vector<BottleController*> bottles = LevleGeneartor::instance->bottles();
    return index >= 0 && index < static_cast<int>(bottles.size()) ? bottles[index] : nullptr;
}

void SetShown(platform::Renderer* renderer, bool shown) {
    if (renderer) {
        renderer->object().SetActive(shown);
    }
}

}  // namespace

void HintController::OnStart() {
    Hide();
}

// Repeated presses while a request waits collapse into one, as this is a flag and not a count.
void HintController::HintPressed() {
    if (GameScManger::instance && GameScManger::instance->winStarted()) {
        return;
    }
    wanted_ = true;
}

// One busy bottle is enough to give up, since its colours may be halfway through a change. The
// bottles are copied in list order, which gives the puzzle its indices.
std::optional<levels::Puzzle> HintController::SettledBoard() const {
    if (!LevleGeneartor::instance) {
        return std::nullopt;
    }
    Level level;
    for (BottleController* bottle : LevleGeneartor::instance->bottles()) {
        if (bottle->isBusy()) {
            return std::nullopt;
        }
        Bottle b;
        b.bottleColors = bottle->bottleColors;
        b.numberOfColorsInBottle = bottle->numberOfColorsInBottle;
        level.numberOfBottlesOnlevel.push_back(b);
    }
    std::string problem;
    return levels::PuzzleFromLevel(level, &problem, nullptr);
}

void HintController::OnUpdate() {
    // Skips reading the whole board on frames with neither a hint on show nor a request waiting.
    if (!shown_ && !wanted_) {
        return;
    }
    const std::optional<levels::Puzzle> board = SettledBoard();
    const std::string key = board ? levels::DescribePuzzle(*board) : std::string();
    // While a bottle is busy the key is empty, so a hint goes away as soon as a pour begins, not
    // when it ends.
    if (shown_ && key != shownKey_) {
        Hide();
    }
    if (wanted_ && board) {
        // Asked with the key of the board as it is this frame, so an answer found for an earlier
        // position is not shown on a later one. The lambda holds its own copy of the board because
        // the local one is gone when this frame's update returns.
        search_.Ask(key, [b = *board] { return levels::FindPourHint(b); });
        if (std::optional<levels::PourHint> answer = search_.Ready(key)) {
            wanted_ = false;
            shownKey_ = key;
            Show(*answer);
        }
    }
    Animate();
}

void HintController::Show(const levels::PourHint& hint) {
    // Must come before shown_ is set, because Hide() resets it. For the same reason the argument
    // must not refer to shown_ itself.
    Hide();
    shown_ = hint;
    if (hint.kind == levels::PourHint::Kind::NoWayOut) {
        if (noWayOut) {
            noWayOut->SetActive(true);
            if (marker) {
                marker->object = noWayOut->path();
                marker->move = "none";
            }
        }
        // shown_ stays set, so OnUpdate() removes the message once the board changes, for example
        // after an undo or an added bottle.
        return;
    }
    BottleController* from = BottleAt(hint.pour.from);
    BottleController* to = BottleAt(hint.pour.to);
    if (hint.kind != levels::PourHint::Kind::Pour || !from || !to) {
        return;
    }
    // Counted only when there is a pour to show and both bottles exist; the no-way-out message is
    // free of the count.
    ++hintsUsed_;
    if (winPanelCount) {
        winPanelCount->text = "Hints used: " + std::to_string(hintsUsed_);
    }
    clock_ = 0.0f;
    for (platform::SpriteRenderer* ring : {sourceRing.get(), targetRing.get()}) {
        SetShown(ring, true);
    }
    if (sourceRing) {
        sourceRing->object().setPosition(from->object().position());
    }
    if (targetRing) {
        targetRing->object().setPosition(to->object().position());
    }
    // The pointer has no position yet; Animate(), called later in the same OnUpdate(), places it
    // at the start of its loop.
    SetShown(pointer.get(), true);
    if (marker) {
        marker->object = from->object().path();
        marker->move = "pour";
        marker->target = to->object().path();
    }
}

void HintController::Hide() {
    shown_.reset();
    SetShown(pointer.get(), false);
    SetShown(sourceRing.get(), false);
    SetShown(targetRing.get(), false);
    if (noWayOut) {
        noWayOut->SetActive(false);
    }
    if (marker) {
        marker->Clear();
    }
}

// The pointer rests over the source, glides over to the target, rests, and starts again;
// it bobs a little all the while so it reads as a gesture.
void HintController::Animate() {
    if (!shown_ || shown_->kind != levels::PourHint::Kind::Pour || !pointer) {
        return;
    }
    BottleController* from = BottleAt(shown_->pour.from);
    BottleController* to = BottleAt(shown_->pour.to);
    if (!from || !to) {
        return;
    }
    // Wraps instead of resetting, so the overshoot carries over: 1.59 s plus a 0.02 s frame gives
    // 0.01 s.
    clock_ = std::fmod(clock_ + platform::Time::deltaTime(), kLoopSeconds);
    pointer->object().setPosition(platform::GesturePoint(from->object().position(),
                                                         to->object().position(), clock_,
                                                         kLoopSeconds, kPointerLift, 0.06f));
    // Swings between 0.70 and 1.00 and is used as the source ring's alpha; the target ring keeps a
    // steady one.
    const float pulse = 0.85f + 0.15f * std::sin(clock_ * 6.0f);
    if (sourceRing) {
        sourceRing->color = sourceRing->color.WithAlpha(pulse);
        // The rings stay on their bottles when these move (the window was resized).
        sourceRing->object().setPosition(from->object().position());
    }
    if (targetRing) {
        targetRing->object().setPosition(to->object().position());
    }
}

}  // namespace watersort
