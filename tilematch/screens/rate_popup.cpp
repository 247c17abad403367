/*
 * Shows and closes the rate card; a like records the rating and opens the store link before
 * closing the same way as a plain close.
 */
#include "tilematch/screens/rate_popup.h"

#include "services/open_url.h"
#include "tilematch/config.h"
#include "tilematch/screens/popup_parts.h"
#include "tilematch/sound_manager.h"

namespace tilematch {

const TileMatchLinks& Links() {
    static const TileMatchLinks links;
    return links;
}

void RatePopup::OpenRatePopup() {
    object().SetActive(true);
    SoundManager::PlaySound_Popup();
    // Resets the card first, so reopening plays the pop from the start.
    HideNow(popup.get());
    ShowView(popup.get());
}

void RatePopup::TouchLike() {
    Config::SetRate();
    OpenUrl(Links().storeLink + Links().applicationId);
    TouchClose();
}

void RatePopup::TouchClose() {
    HideView(popup.get());
    // The root, with its dim, stays until the card has hidden.
    OnHiddenOnce(popup.get(), [this] { object().SetActive(false); });
}

}  // namespace tilematch
