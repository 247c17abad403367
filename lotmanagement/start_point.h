#pragma once

#include "lotmanagement/model/lot_types.h"
#include "lotmanagement/price_tag.h"
#include "platform/core/color.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/handle.h"

namespace platform {
class UiText;
}

namespace lotmanagement {

class CarHandler;

// A start stand at the edge of the lot: where cars wait for the player. Bought in order with
// cash; its price tag is shown only on the next stand that can be bought.
class StartPoint final : public platform::Behaviour {
  public:
    // --- authored ---
    int StandPrice = 0;
    platform::Ref<platform::SceneObject> priceObj;  // the tag; its child "Button" is tapped
    platform::Ref<platform::UiText> PriceText;
    platform::Ref<platform::SceneObject> BorderLinesToEnable;
    platform::Ref<platform::SceneObject> ColorObj;        // carries a MeshRenderer
    platform::Ref<platform::SceneObject> StartMovingPos;  // where cars enter and retreat to
    platform::Ref<platform::SceneObject> EndCarStandPos;  // the car's place on the stand

    // --- state ---
    CurrentParkState CurrentStandSituation = CurrentParkState::NotPurchased;
    bool isUnlocked = false;
    platform::Ref<CarHandler> CurrentCar;

    // Flashes the highlight in colour for 0.4 s (scaled time).
    void StartLightDecision(platform::Color color);
    void disableColorObj();
    // The price in red or white while the tag is shown; the cash-changed listener.
    void setPurchaseStatusText();

    // Unlocked and usable: free, outline shown, tag hidden, collider on.
    void Unlock();
    // Not yet bought: locked, tag hidden, listening to cash changes.
    void Lock();
    void ShowPriceTag();

    CashListener cashListener;

  protected:
    void OnEnable() override;
    void OnDestroy() override;
};

}  // namespace lotmanagement
