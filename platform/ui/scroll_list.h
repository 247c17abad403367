#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/scene/behaviour.h"
#include "platform/scene/engine.h"
#include "platform/scene/handle.h"
#include "platform/ui/pointer_handlers.h"
#include "platform/ui/rect_transform.h"

namespace platform {

// A vertically scrolling list. The content is kept anchored to the viewport's top and stretched
// across its width; its anchoredPosition.y is the scroll offset (0 shows the top). Dragging
// moves it with the finger, past the ends only elastically; released, it coasts (inertia) and
// springs back inside the ends. Movement runs on unscaled time, so lists scroll while paused.
// Entries can be made on demand: only the visible ones plus a margin exist, recycled as the
// list scrolls.
class ScrollList final : public Behaviour, public UiDragHandler {
  public:
    using EntryFill = std::function<void(int index, SceneObject& entry)>;

    Ref<RectTransform> viewport;  // unset: the list's own rectangle
    Ref<RectTransform> content;
    bool inertia = true;
    float decelerationRate = 0.135f;  // fraction of the velocity kept per second
    float elasticity = 0.1f;          // seconds to spring back inside the ends
    int extraEntries = 2;             // entries kept beyond each end of the visible ones

    // --- position ---
    // 1 at the top, 0 at the bottom (1 too when everything fits).
    [[nodiscard]] float verticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float position);
    [[nodiscard]] float scrollOffset() const;  // canvas units below the top
    void SetScrollOffset(float offset);
    [[nodiscard]] float velocity() const noexcept { return velocity_; }
    void StopMovement() { velocity_ = 0.0f; }
    [[nodiscard]] bool isDragging() const noexcept { return dragging_; }
    [[nodiscard]] float contentHeight() const;
    [[nodiscard]] float viewportHeight() const;
    [[nodiscard]] float maxScrollOffset() const;

    // --- entries on demand ---
    // count entries of entryHeight canvas units, top to bottom; factory makes an entry's object
    // tree under the given parent, fill shows entry index in it (each time it is reused too).
    void SetEntryProvider(int count, float entryHeight, EntryFill fill, TemplateFactory factory);
    void SetEntryProvider(int count, float entryHeight, EntryFill fill, std::string templateName);
    void SetEntryCount(int count);
    [[nodiscard]] int entryCount() const noexcept { return entryCount_; }
    // Fills every shown entry again (the data behind them changed).
    void RefreshEntries();
    // Brings entry index to the top, as far as the ends allow.
    void ScrollToEntry(int index);
    // The object showing entry index, or null when it is not made now.
    [[nodiscard]] SceneObject* EntryObject(int index) const;
    // Indices of the entries made now, ascending.
    [[nodiscard]] std::vector<int> shownEntryIndices() const;
    // Entry objects in existence, shown or kept aside for reuse.
    [[nodiscard]] int createdEntryCount() const;

    // --- drag handling ---
    void OnInitializeDrag(const PointerEventData&) override { StopMovement(); }
    void OnBeginDrag(const PointerEventData& event) override;
    void OnDrag(const PointerEventData& event) override;
    void OnEndDrag(const PointerEventData&) override { dragging_ = false; }

  protected:
    void OnStart() override;
    void OnUpdate() override;

  private:
    struct ShownEntry {
        int index;
        Ref<SceneObject> object;
    };

    [[nodiscard]] RectTransform* viewportRect() const;
    void AnchorContent();
    void SetOffsetRaw(float offset);
    [[nodiscard]] float ElasticOffset(float raw) const;
    void UpdateEntries();
    [[nodiscard]] SceneObject* TakeEntryObject();
    void PlaceEntry(SceneObject& entry, int index) const;

    bool dragging_ = false;
    float velocity_ = 0.0f;
    float previousOffset_ = 0.0f;
    float dragStartOffset_ = 0.0f;
    float dragStartPointer_ = 0.0f;

    int entryCount_ = 0;
    float entryHeight_ = 0.0f;
    EntryFill fill_;
    TemplateFactory factory_;
    std::vector<ShownEntry> shown_;
    std::vector<Ref<SceneObject>> spare_;
};

}  // namespace platform
