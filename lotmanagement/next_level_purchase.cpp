/*
 * Keeps a next-level price tag current: the text is written when the tag is shown or enabled, and
 * again on cash events from the first Show() until OnDestroy().
 */
#include "lotmanagement/next_level_purchase.h"

#include "platform/ui/ui_text.h"

namespace lotmanagement {

void NextLevelPurchase::setPurchaseStatusText() {
    ShowPrice(priceObj.get(), PriceText.get(), nextLevelPrice);
}

void NextLevelPurchase::Show() {
    if (priceObj) {
        // Activated first, because ShowPrice writes nothing while the tag is inactive.
        priceObj->SetActive(true);
    }
    cashListener.Listen(*this, &NextLevelPurchase::setPurchaseStatusText);
    setPurchaseStatusText();
}

void NextLevelPurchase::OnEnable() {
    if (PriceText) {
        setPurchaseStatusText();
    }
}

void NextLevelPurchase::OnDestroy() {
    cashListener.Stop();
}

}  // namespace lotmanagement
