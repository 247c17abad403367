/*
 * Moves a content rectangle under a viewport and keeps a recycled set of entry objects matching
 * the visible range. The content's anchoredPosition.y is the one store of the scroll offset:
 * drags, per-frame motion and the setters write it through SetOffsetRaw and then call
 * UpdateEntries. That call moves objects between shown_ and spare_ and makes new ones when spare_
 * is empty. Without a provider the list just scrolls what the content holds.
 */
#include "platform/ui/scroll_list.h"

#include <algorithm>
#include <cmath>

#include "platform/core/log.h"
#include "platform/scene/time.h"
#include "platform/ui/scroll_motion.h"

namespace platform {

RectTransform* ScrollList::viewportRect() const {
    if (RectTransform* v = viewport.get()) {
        return v;
    }
    return object().GetBehaviour<RectTransform>();
}

float ScrollList::viewportHeight() const {
    const RectTransform* v = viewportRect();
    return v ? v->rectSize().y : 0.0f;
}

float ScrollList::contentHeight() const {
    if (fill_) {
        // Computed from the count rather than read from the content, as AnchorContent uses this
        // value to size it.
        return static_cast<float>(entryCount_) * entryHeight_;
    }
    const RectTransform* c = content.get();
    return c ? c->rectSize().y : 0.0f;
}

float ScrollList::maxScrollOffset() const {
    return std::max(0.0f, contentHeight() - viewportHeight());
}

float ScrollList::scrollOffset() const {
    const RectTransform* c = content.get();
    return c ? c->anchoredPosition.y : 0.0f;
}

void ScrollList::SetScrollOffset(float offset) {
    SetOffsetRaw(std::clamp(offset, 0.0f, maxScrollOffset()));
    // Keeps OnUpdate from measuring this jump as finger speed during a drag. velocity_ is
    // untouched, so a coasting list coasts on from the new place.
    previousOffset_ = scrollOffset();
    UpdateEntries();
}

float ScrollList::verticalNormalizedPosition() const {
    const float range = maxScrollOffset();
    return range <= 0.0f ? 1.0f : 1.0f - scrollOffset() / range;
}

void ScrollList::SetVerticalNormalizedPosition(float position) {
    SetScrollOffset((1.0f - std::clamp(position, 0.0f, 1.0f)) * maxScrollOffset());
}

void ScrollList::SetOffsetRaw(float offset) {
    if (RectTransform* c = content.get()) {
        c->anchoredPosition.y = offset;
    }
}

void ScrollList::AnchorContent() {
    RectTransform* c = content.get();
    if (!c) {
        return;
    }
    // With anchor and pivot both on the top edge, anchoredPosition.y 0 lines up the two tops and a
    // positive value raises the content. That y is left alone here, so anchoring again keeps the
    // scroll position.
    c->anchorMin = {0.0f, 1.0f};
    c->anchorMax = {1.0f, 1.0f};
    c->pivot = {0.5f, 1.0f};
    c->anchoredPosition.x = 0.0f;
    c->sizeDelta.x = 0.0f;
    if (fill_) {
        c->sizeDelta.y = contentHeight();
    }
}

float ScrollList::ElasticOffset(float raw) const {
    const float top = 0.0f, bottom = maxScrollOffset();
    if (raw < top) {
        return top + RubberBandOffset(raw - top, viewportHeight());
    }
    if (raw > bottom) {
        return bottom + RubberBandOffset(raw - bottom, viewportHeight());
    }
    return raw;
}

void ScrollList::OnBeginDrag(const PointerEventData& event) {
    const RectTransform* v = viewportRect();
    // From where the finger touched down, so the content stays under it despite the threshold.
    const std::optional<glm::vec2> at =
        v ? v->frame().ScreenToLocal(event.pressPosition) : std::nullopt;
    if (!at || !content) {
        return;
    }
    dragging_ = true;
    velocity_ = 0.0f;
    dragStartPointer_ = at->y;
    dragStartOffset_ = scrollOffset();
}

// Each move is measured from the drag's start, not from the last move, so the damping past an end
// is not applied again to an already damped offset.
void ScrollList::OnDrag(const PointerEventData& event) {
    if (!dragging_) {
        return;
    }
    const RectTransform* v = viewportRect();
    const std::optional<glm::vec2> at = v ? v->frame().ScreenToLocal(event.position) : std::nullopt;
    if (!at) {
        return;
    }
    // Local y grows upwards: a finger moving up pulls the content up, deeper into the list.
    SetOffsetRaw(ElasticOffset(dragStartOffset_ + (at->y - dragStartPointer_)));
    UpdateEntries();
}

void ScrollList::OnStart() {
    AnchorContent();
    previousOffset_ = scrollOffset();
    UpdateEntries();
}

void ScrollList::OnUpdate() {
    const float dt = Time::unscaledDeltaTime();
    if (dt <= 0.0f || !content) {
        return;
    }
    float offset = scrollOffset();
    if (dragging_) {
        const float measured = (offset - previousOffset_) / dt;
        // Smooths out single-frame jerks: at dt 0.05 half of the difference is taken, so a
        // measured 240 moves velocity_ from 0 to 120; from 0.1 s on the measurement is taken
        // whole. The last value drives the coasting after release.
        velocity_ += (measured - velocity_) * std::min(1.0f, dt * 10.0f);
    } else {
        const float bottom = maxScrollOffset();
        const float bound = std::clamp(offset, 0.0f, bottom);
        // Coming back from beyond an end takes precedence over inertia. A coasting step may itself
        // cross an end; the next update then lands here with the remaining velocity.
        if (offset != bound) {
            offset = SmoothDampTowards(offset, bound, velocity_, elasticity, dt);
            // The spring closes in ever more slowly, so the last hundredth of a unit is snapped to
            // end the motion.
            if (std::fabs(offset - bound) < 0.01f) {
                offset = bound;
                velocity_ = 0.0f;
            }
        } else if (inertia && velocity_ != 0.0f) {
            velocity_ = CoastVelocity(velocity_, decelerationRate, dt);
            offset += velocity_ * dt;
        } else {
            velocity_ = 0.0f;
        }
        SetOffsetRaw(offset);
    }
    previousOffset_ = offset;
    UpdateEntries();
}

// --- entries on demand ---

void ScrollList::SetEntryProvider(int count, float entryHeight, EntryFill fill,
                                  TemplateFactory factory) {
    // Another provider makes other entries: the old objects go.
    for (ShownEntry& e : shown_) {
        spare_.push_back(e.object);
    }
    shown_.clear();
    for (Ref<SceneObject>& s : spare_) {
        if (SceneObject* o = s.get()) {
            o->SetActive(false);
            engine().Destroy(o);
        }
    }
    spare_.clear();
    // At least 1, as UpdateEntries divides by it.
    entryHeight_ = std::max(1.0f, entryHeight);
    fill_ = std::move(fill);
    factory_ = std::move(factory);
    SetEntryCount(count);
}

void ScrollList::SetEntryProvider(int count, float entryHeight, EntryFill fill,
                                  std::string templateName) {
    TemplateFactory byName = [name = std::move(templateName)](Engine& engine, SceneObject* parent) {
        return engine.Instantiate(name, glm::vec3(0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f), parent);
    };
    SetEntryProvider(count, entryHeight, std::move(fill), std::move(byName));
}

void ScrollList::SetEntryCount(int count) {
    entryCount_ = std::max(0, count);
    // Sizes the content first; the offset is then clamped to the new range, so a shortened list
    // pulls back to its new end. Entries that stay shown are not filled again.
    AnchorContent();
    SetScrollOffset(scrollOffset());
}

void ScrollList::RefreshEntries() {
    if (!fill_) {
        return;
    }
    for (const ShownEntry& e : shown_) {
        if (SceneObject* o = e.object.get()) {
            fill_(e.index, *o);
        }
    }
}

void ScrollList::ScrollToEntry(int index) {
    // The inner max keeps the clamp's bounds in order when the list is empty.
    SetScrollOffset(static_cast<float>(std::clamp(index, 0, std::max(0, entryCount_ - 1))) *
                    entryHeight_);
}

SceneObject* ScrollList::EntryObject(int index) const {
    for (const ShownEntry& e : shown_) {
        if (e.index == index) {
            return e.object.get();
        }
    }
    return nullptr;
}

std::vector<int> ScrollList::shownEntryIndices() const {
    std::vector<int> indices;
    for (const ShownEntry& e : shown_) {
        if (e.object) {
            indices.push_back(e.index);
        }
    }
    // Newly shown entries are appended to shown_, so its order follows the scrolling, not the
    // index.
    std::sort(indices.begin(), indices.end());
    return indices;
}

int ScrollList::createdEntryCount() const {
    int count = 0;
    for (const ShownEntry& e : shown_) {
        count += e.object ? 1 : 0;
    }
    for (const Ref<SceneObject>& s : spare_) {
        count += s ? 1 : 0;
    }
    return count;
}

void ScrollList::UpdateEntries() {
    if (!fill_ || !factory_ || !content) {
        return;
    }
    // Objects destroyed elsewhere are dropped first, since the code below dereferences what
    // remains.
    std::erase_if(shown_, [](const ShownEntry& e) { return !e.object; });
    std::erase_if(spare_, [](const Ref<SceneObject>& s) { return !s; });
    // An empty range: with no entries, everything shown is set aside and nothing is made.
    int first = 0, last = -1;
    if (entryCount_ > 0) {
        const float offset = scrollOffset();
        // With entries 100 high, offset 250 and a viewport of 400, floor(2.5) = 2 to ceil(6.5) - 1
        // = 6 are visible; two extra on each side give 0 to 8. The clamps matter near the ends and
        // while stretched past them.
        first = static_cast<int>(std::floor(offset / entryHeight_)) - extraEntries;
        last = static_cast<int>(std::ceil((offset + viewportHeight()) / entryHeight_)) - 1 +
               extraEntries;
        first = std::clamp(first, 0, entryCount_ - 1);
        last = std::clamp(last, 0, entryCount_ - 1);
    }
    // Entries scrolled out of range are kept aside for reuse.
    std::erase_if(shown_, [&](const ShownEntry& e) {
        if (e.index >= first && e.index <= last) {
            return false;
        }
        e.object->SetActive(false);
        spare_.push_back(e.object);
        return true;
    });
    for (int i = first; i <= last; ++i) {
        if (EntryObject(i)) {
            continue;
        }
        SceneObject* entry = TakeEntryObject();
        if (!entry) {
            return;
        }
        PlaceEntry(*entry, i);
        // Recorded before fill_ runs, so EntryObject already finds the entry from inside the
        // callback.
        shown_.push_back({i, entry});
        fill_(i, *entry);
    }
}

// Needs a content and a spare_ without dead references, which UpdateEntries sees to before
// calling. A reused object still shows its former entry until fill_ runs.
SceneObject* ScrollList::TakeEntryObject() {
    if (!spare_.empty()) {
        SceneObject* reused = spare_.back().get();
        spare_.pop_back();
        reused->SetActive(true);
        return reused;
    }
    SceneObject* parent = &content->object();
    SceneObject* made = engine().Construct([&] { return factory_(engine(), parent); });
    if (!made) {
        LogError("scroll list \"" + object().name() + "\": the entry factory made nothing");
        return nullptr;
    }
    if (made->parent() != parent) {
        made->SetParent(parent, false);
    }
    // PlaceEntry uses the RectTransform without a check.
    if (!made->GetBehaviour<RectTransform>()) {
        made->AddBehaviour<RectTransform>();
    }
    return made;
}

void ScrollList::PlaceEntry(SceneObject& entry, int index) const {
    RectTransform* rect = entry.GetBehaviour<RectTransform>();
    rect->anchorMin = {0.0f, 1.0f};
    rect->anchorMax = {1.0f, 1.0f};
    rect->pivot = {0.5f, 1.0f};
    // Measured down from the content's top: entry 3 at height 100 sits at -300.
    rect->anchoredPosition = {0.0f, -static_cast<float>(index) * entryHeight_};
    rect->sizeDelta = {0.0f, entryHeight_};
}

}  // namespace platform
