/*
 * Paints the interface and turns touches into press and drag calls on scene behaviours. Painting
 * and hit tests both start from the collected draw order. A touch picks its press and drag
 * handlers once, when it begins; later moves and the release go to those, through state kept per
 * pointer in pointers_ until the touch ends.
 */
#include "platform/ui/ui_system.h"

#include <glm/geometric.hpp>

#include "platform/scene/engine.h"
#include "platform/ui/ui_draw_order.h"
#include "platform/ui/ui_graphic.h"

namespace platform {
namespace {

// The nearest active behaviour at or above object that is a Handler.
template <class Handler>
std::pair<Behaviour*, Handler*> FindHandlerAbove(SceneObject* object) {
    for (SceneObject* o = object; o; o = o->parent()) {
        for (const auto& b : o->behaviours()) {
            // An inactive match is passed over and the search goes on upwards. The behaviour is
            // returned beside the handler because it serves for identity and for the check in
            // live().
            if (auto* h = dynamic_cast<Handler*>(b.get()); h && b->isActiveAndEnabled()) {
                return {b.get(), h};
            }
        }
    }
    return {nullptr, nullptr};
}

PointerEventData EventFor(const Touch& touch, glm::vec2 pressPosition) {
    return {touch.pointerId, touch.position, pressPosition, touch.deltaPosition};
}

}  // namespace

// The handler is a plain pointer, so it is handed out only while the behaviour reference still
// yields an active object.
template <class Handler>
Handler* UiSystem::HandlerRef<Handler>::live() const {
    const Behaviour* b = behaviour.get();
    return b && b->isActiveAndEnabled() ? handler : nullptr;
}

UiSystem::UiSystem() : UiSystem(Engine::Current()) {}

UiSystem::UiSystem(Engine& engine) : engine_(&engine) {
    engine.System<InputSystem>();  // created now, never while the engine walks its systems
}

UiGraphic* UiSystem::Raycast(glm::vec2 screen) const {
    const std::vector<UiDrawItem> items = CollectUiDrawOrder(*engine_, UiLayoutUse::Hits);
    const UiDrawItem* hit = TopmostHit(items, screen);
    return hit ? hit->graphic : nullptr;
}

bool UiSystem::IsPointerOverControl() const {
    const InputSystem* input = engine_->FindSystem<InputSystem>();
    return input && IsPointerOverControl(input->pointerPosition());
}

Behaviour* UiSystem::PressBehaviourAt(glm::vec2 screen) const {
    UiGraphic* hit = Raycast(screen);
    return hit ? FindHandlerAbove<UiPressHandler>(hit->gameObject()).first : nullptr;
}

void UiSystem::Paint(DrawList& list) const {
    for (const UiDrawItem& item : CollectUiDrawOrder(*engine_, UiLayoutUse::Paint)) {
        if (item.alpha > 0.0f) {
            item.graphic->Paint({list, item.frame, item.alpha, item.clip});
        }
    }
}

void UiSystem::BeginFrame() {
    const InputSystem* input = engine_->FindSystem<InputSystem>();
    if (!input) {
        return;
    }
    // Handlers may change the scene; the touches themselves stay fixed until the next poll.
    for (const Touch& touch : input->touches()) {
        if (touch.phase == TouchPhase::Began) {
            PointerDown(touch);
            continue;
        }
        auto it = pointers_.find(touch.pointerId);
        // A touch that was not seen to begin has no handlers to send to.
        if (it == pointers_.end()) {
            continue;
        }
        // This runs for the final frame too, so the last movement is delivered before the release.
        PointerMoved(touch, it->second);
        if (touch.phase == TouchPhase::Ended) {
            PointerReleased(touch, it->second);
            pointers_.erase(touch.pointerId);
        }
    }
    // Pointers the input system no longer knows are dropped.
    std::erase_if(pointers_, [&](const auto& entry) { return !input->FindTouch(entry.first); });
}

void UiSystem::PointerDown(const Touch& touch) {
    PointerState& state = pointers_[touch.pointerId];
    // Pointer ids can come back, so a new touch must not inherit the handlers of an earlier one.
    state = PointerState{};
    state.pressPosition = touch.position;
    UiGraphic* hit = Raycast(touch.position);
    if (!hit) {
        return;
    }
    const PointerEventData event = EventFor(touch, touch.position);
    auto [pressBehaviour, press] = FindHandlerAbove<UiPressHandler>(hit->gameObject());
    // Only the nearest active press handler is asked. If it refuses, none further up is tried.
    if (press && press->AcceptsPress()) {
        state.press = {pressBehaviour, press};
        state.pointerInside = true;
        press->OnPointerDown(event);
    }
    // The drag handler is sought separately, so a button inside a draggable list can hold the
    // press while the list waits for a drag.
    auto [dragBehaviour, drag] = FindHandlerAbove<UiDragHandler>(hit->gameObject());
    if (drag && drag->AcceptsDrag()) {
        state.drag = {dragBehaviour, drag};
        drag->OnInitializeDrag(event);
        if (drag->dragsWithoutThreshold()) {
            state.dragging = true;
            drag->OnBeginDrag(event);
        }
    }
}

void UiSystem::PointerMoved(const Touch& touch, PointerState& state) {
    const PointerEventData event = EventFor(touch, state.pressPosition);
    // A handler that went inactive has lost the pointer for good, even if it comes back.
    if (!state.press.live()) {
        state.press = {};
    }
    if (!state.drag.live()) {
        state.drag = {};
    }
    if (UiPressHandler* press = state.press.live()) {
        // Handlers are compared, not graphics, so sliding from a button's face to its label still
        // counts as inside.
        const bool inside = PressBehaviourAt(touch.position) == state.press.behaviour.get();
        if (inside != state.pointerInside) {
            state.pointerInside = inside;
            press->OnPointerInsideChanged(inside);
        }
    }
    UiDragHandler* drag = state.drag.live();
    if (!drag) {
        return;
    }
    if (!state.dragging &&
        glm::distance(touch.position, state.pressPosition) >= dragThresholdPixels) {
        state.dragging = true;
        // The drag takes the pointer: a press on something else ends without a click.
        if (UiPressHandler* press = state.press.live();
            press && state.press.behaviour.get() != state.drag.behaviour.get()) {
            press->OnPointerUp(event);
            state.press = {};
        }
        drag->OnBeginDrag(event);
    }
    // A pointer at rest sends no OnDrag. The frame that starts a drag can send OnBeginDrag and
    // then OnDrag.
    if (state.dragging && touch.deltaPosition != glm::vec2(0.0f)) {
        drag->OnDrag(event);
    }
}

void UiSystem::PointerReleased(const Touch& touch, PointerState& state) {
    const PointerEventData event = EventFor(touch, state.pressPosition);
    if (UiPressHandler* press = state.press.live()) {
        press->OnPointerUp(event);
        // A click needs the release to land on the handler that took the press; OnPointerUp comes
        // first either way.
        if (PressBehaviourAt(touch.position) == state.press.behaviour.get()) {
            press->OnPointerClick(event);
        }
    }
    // A handler that never got OnBeginDrag gets no OnEndDrag.
    if (UiDragHandler* drag = state.drag.live(); drag && state.dragging) {
        drag->OnEndDrag(event);
    }
}

}  // namespace platform
