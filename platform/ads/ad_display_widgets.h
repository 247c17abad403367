#pragma once

#include "platform/scene/behaviour.h"
#include "platform/scene/handle.h"
#include "platform/ui/ui_text.h"

namespace platform::ads {

class SimulatedAdDisplay;

// The visible controls of a full-screen ad, kept in step with its display every frame: the
// countdown, the skip control while skipping is offered, the close control once closing is.
class AdDisplayWidgets final : public Behaviour {
  public:
    // Builds the widgets on the display's own object, which is an overlay canvas.
    static void Build(SimulatedAdDisplay& display);

    [[nodiscard]] const UiText* countdown() const { return countdown_.get(); }
    [[nodiscard]] SceneObject* skipControl() const { return skip_.get(); }
    [[nodiscard]] SceneObject* closeControl() const { return close_.get(); }

  protected:
    void OnLateUpdate() override { Refresh(); }

  private:
    void Refresh();

    Ref<SimulatedAdDisplay> display_;
    Ref<UiText> countdown_;
    Ref<SceneObject> skip_;
    Ref<SceneObject> close_;
};

}  // namespace platform::ads
