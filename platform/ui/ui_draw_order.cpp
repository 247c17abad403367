/*
 * Flattens the canvas trees into one back-to-front list of graphics and searches that list for
 * hits. CollectUiDrawOrder sorts the canvases that sort on their own, and a Collector walks each
 * one depth first. Frame, group state and clip are passed down by value, so what one subtree
 * changes does not reach its siblings.
 */
#include "platform/ui/ui_draw_order.h"

#include <algorithm>

#include "platform/scene/engine.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/rect_clip.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_graphic.h"

namespace platform {
namespace {

// Disjoint rectangles give an empty one, not a negative size: spans 0..10 and 20..30 give x0 = 20,
// x1 = 10 and width 0.
ScreenRect Intersect(const ScreenRect& a, const ScreenRect& b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.width, b.x + b.width);
    const float y1 = std::min(a.y + a.height, b.y + b.height);
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

bool HasEnabledClip(const SceneObject& o) {
    const RectClip* clip = o.GetBehaviour<RectClip>();
    return clip && clip->enabled();
}

// Appends to the caller's vector through a reference, so that vector must outlive the collector.
class Collector {
  public:
    Collector(std::vector<UiDrawItem>& out, UiLayoutUse use) : out_(out), use_(use) {}

    void AddCanvas(const Canvas& canvas) {
        const SceneObject& o = canvas.object();
        // A nested canvas drawn on its own still carries the groups and clips above it.
        UiGroupState state = o.parent() ? GroupStateOf(*o.parent()) : UiGroupState{};
        std::optional<ScreenRect> clip;
        for (const SceneObject* p = o.parent(); p; p = p->parent()) {
            if (HasEnabledClip(*p)) {
                const ScreenRect r = LayoutFrameOf(p).Bounds();
                clip = clip ? Intersect(*clip, r) : r;
            }
        }
        Walk(o, canvas.frame(), state, clip, true);
    }

  private:
    void Walk(const SceneObject& o, UiFrame frame, UiGroupState state,
              std::optional<ScreenRect> clip, bool isCanvasRoot) {
        // Returning here prunes the whole subtree, not just this object.
        if (!o.activeInHierarchy() || o.isDestroyed()) {
            return;
        }
        // The root is exempt, since a canvas with overrideSorting would otherwise end its own walk
        // here.
        if (const Canvas* c = o.GetBehaviour<Canvas>();
            c && !isCanvasRoot && (!c->enabled() || c->overrideSorting)) {
            return;  // hidden, or drawn at its own sorting order
        }
        // The root keeps the frame that AddCanvas took from the canvas; objects below it are laid
        // out within their parent's frame.
        if (!isCanvasRoot) {
            if (const RectTransform* rect = o.GetBehaviour<RectTransform>()) {
                frame = rect->FrameIn(frame, use_ == UiLayoutUse::Paint);
            }
        }
        // Folded in before the graphics are added, so a group also affects graphics on its own
        // object.
        for (const CanvasGroup* g : o.GetBehaviours<CanvasGroup>()) {
            if (g->enabled()) {
                state = state.Under(*g);
            }
        }
        for (UiGraphic* g : o.GetBehaviours<UiGraphic>()) {
            if (g->isActiveAndEnabled()) {
                out_.push_back({g, frame, state.alpha, state.blocksRaycasts, clip});
            }
        }
        // Narrowed only after this object's graphics were added, so a viewport clips its children
        // but not itself. A rotated viewport clips to its axis-aligned bounds.
        if (HasEnabledClip(o)) {
            const ScreenRect r = frame.Bounds();
            clip = clip ? Intersect(*clip, r) : r;
        }
        for (size_t i = 0; i < o.childCount(); ++i) {
            Walk(*o.child(i), frame, state, clip, false);
        }
    }

    std::vector<UiDrawItem>& out_;
    UiLayoutUse use_;
};

}  // namespace

std::vector<UiDrawItem> CollectUiDrawOrder(const Engine& engine, UiLayoutUse use) {
    std::vector<Canvas*> canvases;
    for (Canvas* c : engine.FindBehaviours<Canvas>()) {
        if (c->isActiveAndEnabled() && c->sortsOnItsOwn()) {
            canvases.push_back(c);
        }
    }
    // The stable sort keeps canvases of equal sortingOrder in the order they were found.
    std::stable_sort(canvases.begin(), canvases.end(), [](const Canvas* a, const Canvas* b) {
        return a->sortingOrder < b->sortingOrder;
    });
    std::vector<UiDrawItem> items;
    Collector collector(items, use);
    for (const Canvas* c : canvases) {
        collector.AddCanvas(*c);
    }
    return items;
}

// The result points into items, so it holds only while that vector is alive and unchanged; it is
// null when nothing is hit. Alpha is not consulted, so a fully faded graphic can still take the
// hit.
const UiDrawItem* TopmostHit(const std::vector<UiDrawItem>& items, glm::vec2 screen) {
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        const UiDrawItem& item = *it;
        if (item.graphic->raycastTarget && item.blocksRaycasts &&
            (!item.clip || item.clip->Contains(screen)) &&
            item.graphic->HitTest(item.frame, screen)) {
            return &item;
        }
    }
    return nullptr;
}

}  // namespace platform
