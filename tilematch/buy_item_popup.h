#pragma once

#include <string>

#include "platform/scene/behaviour.h"
#include "tilematch/config.h"

namespace platform {
class UiText;
class UiGraphic;
}  // namespace platform

namespace tilematch {

// The small screen that sells one help item for COIN_PRICE_ITEM coins when its stock is empty.
class BuyItemPopup final : public platform::Behaviour {
  public:
    platform::SceneObject* popup = nullptr;  // the card
    platform::SceneObject* lockGroup = nullptr;
    platform::UiText* txtCount = nullptr;
    platform::UiText* txtDescription = nullptr;
    platform::UiText* txtTitle = nullptr;
    platform::UiGraphic* icon = nullptr;
    ConfigItemShopData offer;
    ITEMHELP_TYPE itemType = ITEMHELP_TYPE::UNDO;

    void OpenBuyItemPopup(ITEMHELP_TYPE type);
    void TouchBuyItem();
    void TouchClose();

    [[nodiscard]] static std::string Description(ITEMHELP_TYPE type);
};

// Builds the buy screen (inactive) on the canvas.
BuyItemPopup* BuildBuyItemPopup(platform::Engine& engine, platform::SceneObject* canvas);

}  // namespace tilematch
