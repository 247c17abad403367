/*
 * Switches a parking point between locked, for sale and owned by showing or hiding its parts and
 * its collider. Lock() and ShowPriceTag() subscribe to cash changes, so the price is redrawn
 * whenever the balance moves. Lock() hides the tag, so ShowPriceTag() must come after it.
 */
#include "lotmanagement/destination_handler.h"

#include "lotmanagement/model/lot_rules.h"
#include "lotmanagement/scene_toggles.h"
#include "platform/ui/ui_text.h"

namespace lotmanagement {

void DestinationHandler::DestinationLightDecision(platform::Color color) {
    if (!ColorObj) {
        return;
    }
    ShowFlash(ColorObj, color);
    Invoke("disableColorObj", kPointFlashSeconds, [this] { disableColorObj(); });
}

void DestinationHandler::disableColorObj() {
    SetShown(ColorObj, false);
}

void DestinationHandler::checkPurchaseStatus() {
    ShowPrice(priceObj.get(), priceText.get(), ParkPointPrice);
}

void DestinationHandler::Unlock() {
    Parkingsituation = CurrentParkState::IsFree;
    isUnlocked = true;
    SetShown(priceObj, false);
    SetShown(numObj, true);
    SetShown(LineObjsToEnable, true);
    SetTappable(object(), true);
}

void DestinationHandler::Lock() {
    Parkingsituation = CurrentParkState::NotPurchased;
    isUnlocked = false;
    SetShown(priceObj, false);
    SetShown(numObj, false);
    SetShown(LineObjsToEnable, false);
    SetTappable(object(), false);
    cashListener.Listen(*this, &DestinationHandler::checkPurchaseStatus);
}

void DestinationHandler::ShowPriceTag() {
    SetShown(priceObj, true);
    cashListener.Listen(*this, &DestinationHandler::checkPurchaseStatus);
    // The event fires only on later changes, so the price is drawn once now for the present
    // balance.
    checkPurchaseStatus();
}

void DestinationHandler::OnEnable() {
    if (priceText) {
        checkPurchaseStatus();
    }
}

void DestinationHandler::OnDestroy() {
    // The listener calls back into this object and must not outlive it.
    cashListener.Stop();
}

}  // namespace lotmanagement
