/*
 * Moves a stand between locked, priced and unlocked while keeping its state, outline, tag and
 * collider in step. Lock and Unlock both hide the tag, so ShowPriceTag has to come after Lock for
 * the price to be seen. The cash subscription begins in Lock or ShowPriceTag and lasts until
 * OnDestroy, even past Unlock; a hidden tag then makes ShowPrice return without writing.
 */
#include "lotmanagement/start_point.h"

#include "lotmanagement/car_handler.h"
#include "lotmanagement/model/lot_rules.h"
#include "lotmanagement/scene_toggles.h"
#include "platform/ui/ui_text.h"

namespace lotmanagement {

void StartPoint::StartLightDecision(platform::Color color) {
    if (!ColorObj) {
        return;
    }
    ShowFlash(ColorObj, color);
    Invoke("disableColorObj", kStandFlashSeconds, [this] { disableColorObj(); });
}

void StartPoint::disableColorObj() {
    SetShown(ColorObj, false);
}

void StartPoint::setPurchaseStatusText() {
    ShowPrice(priceObj.get(), PriceText.get(), StandPrice);
}

void StartPoint::Unlock() {
    CurrentStandSituation = CurrentParkState::IsFree;
    isUnlocked = true;
    SetShown(priceObj, false);
    SetShown(BorderLinesToEnable, true);
    SetTappable(object(), true);
}

void StartPoint::Lock() {
    CurrentStandSituation = CurrentParkState::NotPurchased;
    isUnlocked = false;
    SetShown(priceObj, false);
    SetShown(BorderLinesToEnable, false);
    SetTappable(object(), false);
    cashListener.Listen(*this, &StartPoint::setPurchaseStatusText);
}

void StartPoint::ShowPriceTag() {
    SetShown(priceObj, true);
    // Listen subscribes only once, so this is harmless after Lock has already done it.
    cashListener.Listen(*this, &StartPoint::setPurchaseStatusText);
    // Written at once, since otherwise the text would wait for the next cash event.
    setPurchaseStatusText();
}

void StartPoint::OnEnable() {
    if (PriceText) {
        setPurchaseStatusText();
    }
}

void StartPoint::OnDestroy() {
    cashListener.Stop();
}

}  // namespace lotmanagement
