#pragma once

#include "lotmanagement/price_tag.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/handle.h"

namespace platform {
class UiText;
}

namespace lotmanagement {

// The next-level price tag, shown once every point of the level is owned.
class NextLevelPurchase final : public platform::Behaviour {
  public:
    int nextLevelPrice = 0;
    platform::Ref<platform::SceneObject> priceObj;  // its child "Button" is tapped
    platform::Ref<platform::UiText> PriceText;

    // The price in red or white while the tag is shown; the cash-changed listener.
    void setPurchaseStatusText();
    void Show();

    CashListener cashListener;

  protected:
    void OnEnable() override;
    void OnDestroy() override;
};

}  // namespace lotmanagement
