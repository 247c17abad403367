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

// A parking point of the lot: takes one car of a matching kind at a time. Bought in order with
// cash; its kind sign shows once it is owned.
class DestinationHandler final : public platform::Behaviour {
  public:
    // --- authored ---
    platform::Ref<platform::SceneObject> priceObj;  // the tag; its child "Button" is tapped
    platform::Ref<platform::UiText> priceText;
    platform::Ref<platform::SceneObject> numObj;  // the kind sign
    int ParkPointPrice = 0;
    platform::Ref<platform::SceneObject> LineObjsToEnable;
    // The numbered kind (the type is named in full: the field takes its name).
    lotmanagement::Destinationtype Destinationtype = lotmanagement::Destinationtype::None;
    lotmanagement::Destinationtype SecondryDestinationtype = lotmanagement::Destinationtype::None;
    platform::Ref<platform::SceneObject> ParkingPointPos;  // where the car parks, and its facing
    platform::Ref<platform::SceneObject> ExitBackwordPos;
    platform::Ref<platform::SceneObject> AfterParkSituationComPos;
    platform::Ref<platform::SceneObject> initialStartingPos;
    platform::Ref<platform::SceneObject> ColorObj;  // carries a MeshRenderer

    // --- state ---
    CurrentParkState Parkingsituation = CurrentParkState::NotPurchased;
    bool isUnlocked = false;

    // Flashes the highlight in colour for 0.2 s (scaled time).
    void DestinationLightDecision(platform::Color color);
    void disableColorObj();
    // The price in red or white while the tag is shown; the cash-changed listener.
    void checkPurchaseStatus();

    // Owned: free, tag hidden, kind sign and outline shown, collider on.
    void Unlock();
    // Not yet bought: locked, tag and kind sign hidden, listening to cash changes.
    void Lock();
    void ShowPriceTag();

    CashListener cashListener;

  protected:
    void OnEnable() override;
    void OnDestroy() override;
};

}  // namespace lotmanagement
