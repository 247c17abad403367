#pragma once

#include <cstddef>
#include <deque>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/input/input_event.h"
#include "platform/input/touch.h"
#include "platform/scene/engine_system.h"

namespace platform {

// Collects raw input events between frames and turns them, once per frame at the very start of
// the frame, into polled state: touches with phases, the primary pointer's down/held/up, the
// back key. Each pointer changes contact at most once per frame, so a press and release queued
// within one frame show as down this frame and up the next; later events of that pointer wait.
class InputSystem final : public EngineSystem {
  public:
    [[nodiscard]] int order() const override { return system_order::kInput; }
    void BeginFrame() override { Poll(); }

    // --- feeding: any time, seen at the next poll ---
    void Enqueue(const InputEvent& event) { queue_.push_back(event); }
    void QueuePointerDown(glm::vec2 position, int pointerId = kMousePointerId);
    void QueuePointerMove(glm::vec2 position, int pointerId = kMousePointerId);
    void QueuePointerUp(glm::vec2 position, int pointerId = kMousePointerId);
    void QueueBackKey();
    void QueueQuit();
    [[nodiscard]] size_t pendingEventCount() const noexcept { return queue_.size(); }

    // Applies the queued events to the polled state; the engine runs it at each frame's start.
    // A quit event also asks the current engine to quit.
    void Poll();

    // --- polled state of the current frame ---
    // Pointers in contact, plus those that ended this frame, in the order they touched down.
    [[nodiscard]] const std::vector<Touch>& touches() const noexcept { return touches_; }
    [[nodiscard]] int touchCount() const noexcept { return static_cast<int>(touches_.size()); }
    [[nodiscard]] const Touch* FindTouch(int pointerId) const noexcept;
    // The primary pointer is the first to touch down while no other is primary; it stays
    // primary until it lifts. Its position is also the hovering mouse's, when nothing touches.
    [[nodiscard]] bool pointerDown() const noexcept { return pointerDown_; }
    [[nodiscard]] bool pointerHeld() const noexcept { return pointerHeld_; }
    [[nodiscard]] bool pointerUp() const noexcept { return pointerUp_; }
    [[nodiscard]] glm::vec2 pointerPosition() const noexcept { return pointerPosition_; }
    [[nodiscard]] glm::vec2 pointerDelta() const noexcept { return pointerDelta_; }
    [[nodiscard]] bool backKeyDown() const noexcept { return backKeyDown_; }
    // Stays true once a quit event was polled.
    [[nodiscard]] bool quitRequested() const noexcept { return quitRequested_; }

  private:
    Touch* FindMutableTouch(int pointerId) noexcept;
    // Applies one pointer event; false when it must wait for the next poll.
    bool ApplyPointerEvent(const InputEvent& event, std::vector<int>& changedThisPoll);
    void UpdatePrimaryPointer();

    std::deque<InputEvent> queue_;
    std::vector<Touch> touches_;
    int primaryId_ = 0;
    bool hasPrimary_ = false;
    bool pointerDown_ = false;
    bool pointerHeld_ = false;
    bool pointerUp_ = false;
    glm::vec2 pointerPosition_{0.0f};
    glm::vec2 pointerDelta_{0.0f};
    bool backKeyDown_ = false;
    bool quitRequested_ = false;
};

}  // namespace platform
