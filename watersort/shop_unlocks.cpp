/*
 * Keeps purchases as one stored flag per item: the store functions write 1 and save at once, and
 * ApplyStoredUnlocks turns the flags back into isOpened.
 */
#include "watersort/shop_unlocks.h"

#include "platform/core/key_value_store.h"
#include "watersort/keys.h"

namespace watersort {

void ApplyStoredUnlocks(GeneralGameSettings& settings) {
    for (int i = 0; i < static_cast<int>(settings.shopTubes.size()); ++i) {
        // Item 0 needs no purchase, so the default selection of 0 is an open item.
        settings.shopTubes[i].isOpened =
            i == 0 || platform::Prefs::GetInt(TubeBoughtKey(i), 0) == 1;
    }
    for (int i = 0; i < static_cast<int>(settings.shopBackgrounds.size()); ++i) {
        settings.shopBackgrounds[i].isOpened =
            i == 0 || platform::Prefs::GetInt(BackBoughtKey(i), 0) == 1;
    }
}

void StoreTubeBought(int index) {
    platform::Prefs::SetInt(TubeBoughtKey(index), 1);
    platform::Prefs::Save();
}

void StoreBackgroundBought(int index) {
    platform::Prefs::SetInt(BackBoughtKey(index), 1);
    platform::Prefs::Save();
}

}  // namespace watersort
