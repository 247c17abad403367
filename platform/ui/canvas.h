#pragma once

#include "platform/scene/behaviour.h"
#include "platform/ui/ui_frame.h"

namespace platform {

// The root of an interface drawn over the screen (a screen-space overlay). Its rectangle is the
// whole screen measured in canvas units: screen pixels divided by scaleFactor(). Canvases draw
// in ascending sortingOrder (ties in scene order). A canvas below another canvas lays out like
// any rectangle of its parent and draws with it, unless it overrides the sorting.
class Canvas final : public Behaviour {
  public:
    int sortingOrder = 0;
    // Only for a canvas below another one: draw and hit-test at its own sortingOrder.
    bool overrideSorting = false;
    // Used when the object has no CanvasScaler.
    float manualScaleFactor = 1.0f;

    // Screen pixels per canvas unit (the root canvas's for a nested one).
    [[nodiscard]] float scaleFactor() const;
    [[nodiscard]] bool isRootCanvas() const;
    [[nodiscard]] Canvas* rootCanvas();
    // Sorted on its own: a root canvas, or a nested one that overrides sorting.
    [[nodiscard]] bool sortsOnItsOwn() const { return overrideSorting || isRootCanvas(); }
    // The whole canvas: origin at the screen's bottom left, y up, in canvas units.
    [[nodiscard]] UiFrame RootFrame() const;
    // This canvas's own rectangle, root or nested.
    [[nodiscard]] UiFrame frame() const;

  protected:
    // Makes sure the engine has its interface system, so the canvas is drawn and receives input.
    void OnCreate() override;
};

}  // namespace platform
