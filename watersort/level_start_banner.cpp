#include "watersort/level_start_banner.h"

#include "platform/scene/scene_object.h"
#include "platform/ui/animated_view.h"

namespace watersort {

void LevelStartBanner::OnStart() {
    auto* view = object().GetBehaviour<platform::AnimatedView>();
    if (!view) {
        return;
    }
    // From hidden, so it fades and grows in.
    view->HideImmediately();
    view->Show();
    Invoke("hide", showSeconds, [view] { view->Hide(); });
}

}  // namespace watersort
