#pragma once

#include "platform/scene/behaviour.h"

namespace platform {

// Settings for a whole subtree: alpha multiplies every graphic below, interactable false turns
// off every control below, blocksRaycasts false lets hits pass through the subtree's graphics.
// A group that ignores parent groups starts the combination afresh.
class CanvasGroup final : public Behaviour {
  public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;
};

// The combined effect of the groups over an object.
struct UiGroupState {
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;

    // Adds one more group below the ones already combined.
    [[nodiscard]] UiGroupState Under(const CanvasGroup& group) const;
};

// The enabled groups on the object and its ancestors, combined.
[[nodiscard]] UiGroupState GroupStateOf(const SceneObject& object);

}  // namespace platform
