#pragma once

#include <string>

#include "platform/scene/single_instance.h"

namespace platform {
class Engine;
class SceneObject;
}  // namespace platform

namespace tilematch {

// The toasts of a Tile Match scene: each message rises and fades away over about 3 s.
class NotificationPopup final
    : public platform::SingleInstance<NotificationPopup, platform::DuplicateRule::KeepNewest> {
  public:
    // Shows text as a toast in the live scene's layer; without a layer only the sound plays.
    static void AddNotification(const std::string& text);

    // The last toast shown in this process ("" before the first), for tests and automation.
    [[nodiscard]] static const std::string& lastNotification();

  private:
    void Show(const std::string& text);
};

// The toast layer: a node over the whole canvas that takes no taps. Build it last on the
// canvas, so that toasts show above every screen.
NotificationPopup* AddNotificationLayer(platform::Engine& engine, platform::SceneObject* canvas);

}  // namespace tilematch
