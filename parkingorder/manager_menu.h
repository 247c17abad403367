#pragma once

#include <string>

#include "platform/scene/behaviour.h"
#include "platform/scene/handle.h"

namespace platform {
class RectTransform;
}

namespace parkingorder {

// Small menu helpers: anchoring a screen element, the store links and quitting.
class Manager_menu final : public platform::Behaviour {
  public:
    std::string storeLink = "https://play.google.com/store/apps/details?id=";
    std::string applicationId = "com.compendium.puzzles";
    std::string moreGamesLink = "https://play.google.com/store/apps/developer?id=Compendium";

    // Left edge, vertically centred, pivot on the left.
    static void SetAnchorToLeft(platform::RectTransform& rect);
    // Horizontal middle, keeping the vertical anchors; pivot x in the middle.
    static void SetAnchorToMiddle(platform::RectTransform& rect);
    // The centre, pivot in the centre.
    static void SetAnchorToCenter(platform::RectTransform& rect);
    // Right edge, vertically centred, pivot on the right.
    static void SetAnchorToRight(platform::RectTransform& rect);

    void RateUs();
    void MoreGames();
    void Exit();
};

}  // namespace parkingorder
