/*
 * Queues raw events and, on each Poll, replays them into touches and primary-pointer values that
 * stay fixed until the next one. A poll drops ended touches, resets the rest, applies the events
 * in order, computes deltas and lastly derives the primary pointer's flags. An event that would
 * change a pointer's contact a second time goes back in the queue. For down, up, down queued
 * together, the first poll applies the down, the second the up and the third the last down.
 */
#include "platform/input/input_system.h"

#include <algorithm>

#include "platform/scene/engine.h"

namespace platform {

void InputSystem::QueuePointerDown(glm::vec2 position, int pointerId) {
    Enqueue({InputEventKind::PointerDown, pointerId, position});
}

void InputSystem::QueuePointerMove(glm::vec2 position, int pointerId) {
    Enqueue({InputEventKind::PointerMove, pointerId, position});
}

void InputSystem::QueuePointerUp(glm::vec2 position, int pointerId) {
    Enqueue({InputEventKind::PointerUp, pointerId, position});
}

void InputSystem::QueueBackKey() {
    Enqueue({InputEventKind::BackKey, kMousePointerId, {}});
}

void InputSystem::QueueQuit() {
    Enqueue({InputEventKind::Quit, kMousePointerId, {}});
}

const Touch* InputSystem::FindTouch(int pointerId) const noexcept {
    for (const Touch& t : touches_) {
        if (t.pointerId == pointerId) {
            return &t;
        }
    }
    return nullptr;
}

Touch* InputSystem::FindMutableTouch(int pointerId) noexcept {
    return const_cast<Touch*>(FindTouch(pointerId));
}

void InputSystem::Poll() {
    // Touches that ended last frame are gone now; the others start the frame unmoved.
    if (hasPrimary_) {
        // The primary slot is freed one poll after the lift, so the lift's own frame still reports
        // pointerUp. A finger already down does not inherit it; only a later PointerDown can claim
        // it.
        const Touch* primary = FindTouch(primaryId_);
        hasPrimary_ = primary && primary->phase != TouchPhase::Ended;
    }
    std::erase_if(touches_, [](const Touch& t) { return t.phase == TouchPhase::Ended; });
    // Taken after the erase, so previous[i] belongs to touches_[i]. Touches that begin in this
    // poll lie past its end and keep a zero delta.
    std::vector<glm::vec2> previous;
    previous.reserve(touches_.size());
    for (Touch& t : touches_) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {0.0f, 0.0f};
        previous.push_back(t.position);
    }
    backKeyDown_ = false;

    std::deque<InputEvent> waiting;
    std::vector<int> changedThisPoll;  // pointers that touched down or lifted in this poll
    std::vector<int> waitingPointers;  // once one event of a pointer waits, its later ones do
    for (const InputEvent& e : queue_) {
        switch (e.kind) {
            case InputEventKind::BackKey:
                backKeyDown_ = true;
                continue;
            case InputEventKind::Quit:
                if (!quitRequested_) {
                    quitRequested_ = true;
                    if (Engine* engine = Engine::CurrentOrNull()) {
                        engine->Quit();
                    }
                }
                continue;
            default:
                break;
        }
        // Once an event waits, later ones of the same pointer must wait too, or a move could
        // overtake the lift queued before it. Other pointers carry on.
        const bool blocked = std::find(waitingPointers.begin(), waitingPointers.end(),
                                       e.pointerId) != waitingPointers.end();
        if (blocked || !ApplyPointerEvent(e, changedThisPoll)) {
            waiting.push_back(e);
            if (!blocked) {
                waitingPointers.push_back(e.pointerId);
            }
        }
    }
    // Waiting events keep their order and come before whatever is queued until the next poll.
    queue_.swap(waiting);

    for (size_t i = 0; i < previous.size(); ++i) {
        Touch& t = touches_[i];  // touches only append during a poll, so indices still match
        t.deltaPosition = t.position - previous[i];
        // A pointer that went from 10 to 14 and back to 10 counts as unmoved. Began and Ended are
        // kept whatever the delta.
        if (t.phase == TouchPhase::Moved && t.deltaPosition == glm::vec2(0.0f)) {
            t.phase = TouchPhase::Stationary;
        }
    }
    UpdatePrimaryPointer();
}

bool InputSystem::ApplyPointerEvent(const InputEvent& e, std::vector<int>& changedThisPoll) {
    const bool changed = std::find(changedThisPoll.begin(), changedThisPoll.end(), e.pointerId) !=
                         changedThisPoll.end();
    Touch* touch = FindMutableTouch(e.pointerId);
    switch (e.kind) {
        case InputEventKind::PointerDown:
            if (touch) {
                // A second down while in contact is a duplicate; a down after lifting this frame
                // waits so that the lift is seen first.
                return touch->phase != TouchPhase::Ended;
            }
            touches_.push_back({e.pointerId, TouchPhase::Began, e.position, e.position, {}});
            changedThisPoll.push_back(e.pointerId);
            if (!hasPrimary_) {
                hasPrimary_ = true;
                primaryId_ = e.pointerId;
            }
            return true;
        case InputEventKind::PointerMove:
            if (!touch) {
                if (e.pointerId == kMousePointerId && !hasPrimary_) {
                    pointerPosition_ = e.position;  // hovering
                }
                return true;
            }
            if (touch->phase == TouchPhase::Ended) {
                return false;
            }
            touch->position = e.position;
            // A move in the same poll as the touch-down updates the position but leaves Began, so
            // the start of the contact stays visible.
            if (touch->phase != TouchPhase::Began) {
                touch->phase = TouchPhase::Moved;
            }
            return true;
        case InputEventKind::PointerUp:
            // A lift without a contact is consumed; if it waited, it would hold back the pointer's
            // next down.
            if (!touch) {
                return true;
            }
            if (changed) {
                return false;  // it touched down this poll: it lifts at the next one
            }
            touch->position = e.position;
            touch->phase = TouchPhase::Ended;
            changedThisPoll.push_back(e.pointerId);
            return true;
        default:
            return true;
    }
}

// Runs after the deltas are final. Without a primary the flags are false and the delta is zero,
// but the position keeps its last value.
void InputSystem::UpdatePrimaryPointer() {
    const Touch* primary = hasPrimary_ ? FindTouch(primaryId_) : nullptr;
    pointerDown_ = primary && primary->phase == TouchPhase::Began;
    pointerUp_ = primary && primary->phase == TouchPhase::Ended;
    pointerHeld_ = primary && primary->phase != TouchPhase::Ended;
    pointerDelta_ = primary ? primary->deltaPosition : glm::vec2(0.0f);
    if (primary) {
        pointerPosition_ = primary->position;
    }
}

}  // namespace platform
