/*
 * Offers menu actions that open links or quit, and static helpers that place a RectTransform's
 * anchors and pivot together. The helpers leave the rectangle's position and size fields
 * untouched.
 */
#include "parkingorder/manager_menu.h"

#include "parkingorder/compendium_calls.h"
#include "platform/scene/engine.h"
#include "platform/ui/rect_transform.h"

namespace parkingorder {

void Manager_menu::SetAnchorToLeft(platform::RectTransform& rect) {
    rect.SetAnchors({0.0f, 0.5f}, {0.0f, 0.5f});
    rect.pivot = {0.0f, 0.5f};
}

void Manager_menu::SetAnchorToMiddle(platform::RectTransform& rect) {
    // Both anchors get the same x, while each keeps its own y, so a vertical stretch survives.
    rect.SetAnchors({0.5f, rect.anchorMin.y}, {0.5f, rect.anchorMax.y});
    rect.pivot.x = 0.5f;
}

void Manager_menu::SetAnchorToCenter(platform::RectTransform& rect) {
    rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect.pivot = {0.5f, 0.5f};
}

void Manager_menu::SetAnchorToRight(platform::RectTransform& rect) {
    rect.SetAnchors({1.0f, 0.5f}, {1.0f, 0.5f});
    rect.pivot = {1.0f, 0.5f};
}

void Manager_menu::RateUs() {
    // The id is appended as is, so storeLink has to end where the id belongs.
    OpenLink(storeLink + applicationId);
}

void Manager_menu::MoreGames() {
    OpenLink(moreGamesLink);
}

void Manager_menu::Exit() {
    engine().Quit();
}

}  // namespace parkingorder
