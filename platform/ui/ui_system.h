#pragma once

#include <unordered_map>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/input/input_system.h"
#include "platform/render/draw_list.h"
#include "platform/scene/engine_system.h"
#include "platform/scene/handle.h"
#include "platform/ui/pointer_handlers.h"

namespace platform {

class Behaviour;
class Engine;
class UiGraphic;

// The interface's event system and painter. At each frame's start, right after input, it
// routes every pointer to the canvases: a touch-down goes to the press and drag handlers at or
// above the topmost graphic hit, moves drive drags (a drag beyond the threshold takes the
// pointer from a press elsewhere), a release over the pressed handler clicks it.
class UiSystem final : public EngineSystem {
  public:
    static constexpr int kPaintOrder = 1000;  // interface painting, over the scene

    // For Engine::System<UiSystem>(): serves the current engine.
    UiSystem();
    explicit UiSystem(Engine& engine);

    [[nodiscard]] int order() const override { return system_order::kInterface; }
    void BeginFrame() override;

    // Screen pixels a pointer must move before a drag begins.
    float dragThresholdPixels = 10.0f;

    // The topmost raycast-target graphic at a screen point over all active canvases, or null.
    [[nodiscard]] UiGraphic* Raycast(glm::vec2 screen) const;
    // Whether a tap there lands on the interface rather than the world below it.
    [[nodiscard]] bool IsPointerOverControl(glm::vec2 screen) const {
        return Raycast(screen) != nullptr;
    }
    // The same for the primary pointer's position this frame.
    [[nodiscard]] bool IsPointerOverControl() const;
    // Records every active canvas in drawing order. Commands carry the clips of the viewports
    // above them; clips pushed on list beforehand reach only the unclipped ones.
    void Paint(DrawList& list) const;

  private:
    template <class Handler>
    struct HandlerRef {
        Ref<Behaviour> behaviour;
        Handler* handler = nullptr;
        [[nodiscard]] Handler* live() const;
    };
    struct PointerState {
        HandlerRef<UiPressHandler> press;
        HandlerRef<UiDragHandler> drag;
        glm::vec2 pressPosition{0.0f};
        bool pointerInside = false;
        bool dragging = false;
    };

    void PointerDown(const Touch& touch);
    void PointerMoved(const Touch& touch, PointerState& state);
    void PointerReleased(const Touch& touch, PointerState& state);
    // The press handler the topmost hit at screen leads to.
    [[nodiscard]] Behaviour* PressBehaviourAt(glm::vec2 screen) const;

    Engine* engine_;
    std::unordered_map<int, PointerState> pointers_;
};

}  // namespace platform
