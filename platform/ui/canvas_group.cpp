/*
 * Folds the groups over an object into one state, collecting the enabled ones upwards and then
 * combining them from the outermost down.
 */
#include "platform/ui/canvas_group.h"

#include <vector>

namespace platform {

UiGroupState UiGroupState::Under(const CanvasGroup& group) const {
    const UiGroupState above = group.ignoreParentGroups ? UiGroupState{} : *this;
    return {above.alpha * group.alpha, above.interactable && group.interactable,
            above.blocksRaycasts && group.blocksRaycasts};
}

UiGroupState GroupStateOf(const SceneObject& object) {
    std::vector<const CanvasGroup*> groups;  // nearest first
    for (const SceneObject* o = &object; o; o = o->parent()) {
        for (const CanvasGroup* g : o->GetBehaviours<CanvasGroup>()) {
            if (g->enabled()) {
                groups.push_back(g);
            }
        }
    }
    UiGroupState state;
    // The order matters for ignoreParentGroups: an inner group that sets it drops what the outer
    // ones gave, so alpha 0.5 outside and 0.8 inside give 0.8, not 0.4.
    for (auto it = groups.rbegin(); it != groups.rend(); ++it) {
        state = state.Under(**it);
    }
    return state;
}

}  // namespace platform
