/*
 * Shows short messages that rise and fade on the scene's toast layer. AddNotification plays the
 * sound, stores and logs the text, and hands it to Show if a layer instance is live. Show builds a
 * new node for the message, starts two tweens on it and schedules its destruction. The last text
 * lives in a function-local static, so it does not depend on a layer and is set even when nothing
 * is drawn.
 */
#include "tilematch/notification_popup.h"

#include "platform/core/log.h"
#include "platform/tween/tween.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_kit.h"
#include "platform/ui/ui_text.h"
#include "tilematch/sound_manager.h"

namespace tilematch {

namespace {
std::string& LastText() {
    static std::string text;
    return text;
}
}  // namespace

void NotificationPopup::AddNotification(const std::string& text) {
    SoundManager::PlaySound_Notification();
    LastText() = text;
    platform::LogInfo("Tile Match toast: " + text);
    if (instance) {
        instance->Show(text);
    }
}

const std::string& NotificationPopup::lastNotification() {
    return LastText();
}

void NotificationPopup::Show(const std::string& text) {
    platform::Engine& e = engine();
    platform::SceneObject* item =
        platform::MakeUiNode(e, "Notification", gameObject(), {0.5f, 0.5f}, {820, 120}, {0, 0});
    platform::UiImage* back = platform::AddImage(item, platform::Color(0.1f, 0.08f, 0.06f, 0.82f),
                                                 platform::UiShape::RoundedRect, 60.0f);
    back->raycastTarget = false;
    platform::UiText* label = platform::MakeFillLabel(e, "Text", item, text, 52.0f);
    label->shrinkToFit = true;
    auto* group = item->AddBehaviour<platform::CanvasGroup>();
    group->blocksRaycasts = false;
    auto* rect = item->GetBehaviour<platform::RectTransform>();
    // The tween callbacks run after Show has returned, when the item may be gone, so they capture
    // Refs and test them before each access.
    platform::Ref<platform::CanvasGroup> fade(group);
    platform::Ref<platform::RectTransform> rise(rect);
    // InExpo changes slowly at first, so the text stays readable for much of the 3 s and drops
    // away near the end.
    platform::Tween::Fade([fade] { return fade ? fade->alpha : 0.0f; },
                          [fade](float a) {
                              if (fade) {
                                  fade->alpha = a;
                              }
                          },
                          0.0f, 3.0f)
        .SetDelay(0.1f)
        .SetEase(platform::Ease::InExpo)
        .SetUpdate(true)
        .SetTarget(item);
    platform::Tween::To<float>([rise] { return rise ? rise->anchoredPosition.y : 0.0f; },
                               [rise](float y) {
                                   if (rise) {
                                       rise->anchoredPosition.y = y;
                                   }
                               },
                               300.0f, 2.5f)
        .SetDelay(0.1f)
        .SetUpdate(true)
        .SetTarget(item);
    // The fade ends at 0.1 + 3.0 = 3.1 s and the rise at 0.1 + 2.5 = 2.6 s, so 3.2 s leaves room
    // for both.
    e.Destroy(item, 3.2f);
}

NotificationPopup* AddNotificationLayer(platform::Engine& engine, platform::SceneObject* canvas) {
    platform::SceneObject* layer = platform::MakeFillNode(engine, "NotificationLayer", canvas);
    auto* group = layer->AddBehaviour<platform::CanvasGroup>();
    group->blocksRaycasts = false;
    return layer->AddBehaviour<NotificationPopup>();
}

}  // namespace tilematch
