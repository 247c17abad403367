#pragma once

#include <string>

#include "platform/scene/behaviour.h"
#include "platform/scene/handle.h"

namespace tilematch {

// The links Tile Match opens; settings.
struct TileMatchLinks {
    std::string storeLink = "https://play.google.com/store/apps/details?id=";
    std::string applicationId = "com.compendium.tilematch";
    std::string contact = "mailto:support@compendium.example";
    std::string follow = "https://compendium.example/tilematch";
};
[[nodiscard]] const TileMatchLinks& Links();

// Asks for a rating: "like" remembers that the player went to the store page and opens it.
class RatePopup final : public platform::Behaviour {
  public:
    platform::Ref<platform::SceneObject> popup;

    void OpenRatePopup();
    void TouchLike();
    void TouchClose();
};

}  // namespace tilematch
