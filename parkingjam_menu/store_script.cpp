/*
 * Runs the store's item cards on top of the shared SaveData record. A tap reaches Choose, which
 * goes to Buy for a locked entry and to SelectItem for an owned one; both change the record, write
 * it to storage and then refresh the cards of that type. The cards hold no ownership state:
 * StoreItem::Refresh derives what to show from the record, so the record must be changed before
 * the refresh. Prices come from Tarn_MainMenu, which also shows the counters and the popup for a
 * refused purchase.
 */
#include "parkingjam_menu/store_script.h"

#include <string>

#include "parkingjam_menu/tarn_main_menu.h"
#include "platform/core/log.h"
#include "platform/ui/ui_text.h"
#include "shell/progress/save_data.h"
#include "shell/progress/tarn_save_load.h"

namespace {

// The record's entry that a card stands for; null when the list has no such entry.
template <class Entry>
Entry* EntryAt(std::vector<Entry>& list, int index) {
    // The sign is tested before the cast, as a negative index would turn into a huge unsigned one.
    // The pointer leads into the vector and is valid only until the list grows.
    return index >= 0 && static_cast<std::size_t>(index) < list.size()
               ? &list[static_cast<std::size_t>(index)]
               : nullptr;
}

// Points at the flag inside the record, so Purchase can clear it in place. Null means the record
// has no such entry, which Refresh and Choose treat as locked.
bool* LockedFlag(SaveData& save, CardType type, int index) {
    if (type == CardType::Vehicle) {
        auto* entry = EntryAt(save.vehiclesPack, index);
        return entry ? &entry->Locked : nullptr;
    }
    auto* entry = EntryAt(save.trailsPack, index);
    return entry ? &entry->Locked : nullptr;
}

// Returns a reference, so assigning to the result changes the saved choice.
int& ChosenIndex(SaveData& save, CardType type) {
    return type == CardType::Vehicle ? save.currentVehiclePack : save.currentTrailPack;
}

bool ValidIndex(int index) {
    if (index >= 0 && index < 6) {
        return true;
    }
    platform::LogWarning("store item " + std::to_string(index) + " does not exist");
    return false;
}

}  // namespace

// ---- StoreItem ------------------------------------------------------------------------------

void StoreItem::LoadPrice() {
    if (priceLoaded_) {
        return;
    }
    // Set before the lookup so the price is read only once, by whichever comes first: the creation
    // hook, a refresh or a purchase. The menu's instance has to exist by then.
    priceLoaded_ = true;
    if (!mainMenu) {
        mainMenu = Tarn_MainMenu::instance;
    }
    if (Tarn_MainMenu* menu = mainMenu.get(); menu && ValidIndex(indx)) {
        const auto& prices =
            _cardType == CardType::Vehicle ? menu->vehiclesPriceArr : menu->trailsPriceArr;
        _price = prices[static_cast<std::size_t>(indx)];
    }
    if (platform::UiText* t = _pricetxt.get()) {
        t->text = std::to_string(_price);
    }
}

void StoreItem::Refresh() {
    LoadPrice();
    SaveData* save = SaveData::Instance.get();
    if (!save) {
        return;
    }
    const bool* locked = LockedFlag(*save, _cardType, indx);
    // The chosen entry is tested first, so it shows "In use" whatever its flag says. With
    // currentVehiclePack at 2, vehicle card 2 is chosen and the others follow their locked flags.
    if (indx == ChosenIndex(*save, _cardType)) {
        Select();
    } else if (!locked || *locked) {
        Lock();
    } else {
        Unlock();
    }
}

// Exactly one of the three controls is left active: chosen wins, then owned shows the choose
// button, and neither shows the price.
void StoreItem::ShowState(bool chosen, bool owned) {
    if (platform::SceneObject* o = _selected.get()) {
        o->SetActive(chosen);
    }
    if (platform::SceneObject* o = _select.get()) {
        o->SetActive(!chosen && owned);
    }
    if (platform::SceneObject* o = _priceBtn.get()) {
        o->SetActive(!chosen && !owned);
    }
}

// Changes the record in memory only; SelectItem does the writing to storage.
void StoreItem::Select() {
    if (SaveData* save = SaveData::Instance.get()) {
        ChosenIndex(*save, _cardType) = indx;
    }
    ShowState(true, true);
}

void StoreItem::Lock() {
    if (platform::UiText* t = _pricetxt.get()) {
        t->text = std::to_string(_price);
    }
    ShowState(false, false);
}

void StoreItem::Unlock() {
    ShowState(false, true);
}

bool StoreItem::Purchase() {
    LoadPrice();
    SaveData* save = SaveData::Instance.get();
    if (!save) {
        return false;
    }
    bool* locked = LockedFlag(*save, _cardType, indx);
    // Coins equal to the price are enough. Both conditions are settled before anything is paid, so
    // a refusal leaves the record untouched and the flag can be written below without another null
    // test.
    if (save->Coins < _price || !locked) {
        Tarn_MainMenu* menu = mainMenu.get();
        if (platform::SceneObject* popup = menu ? menu->noMoney.get() : nullptr) {
            popup->SetActive(true);
            if (popup->childCount() > 0) {
                popup->child(0)->SetActive(true);
            }
        }
        return false;
    }
    // With 500 coins and a price of 300, 200 remain and the new item is in use at once. The caller
    // saves the record.
    save->Coins -= _price;
    *locked = false;
    ChosenIndex(*save, _cardType) = indx;
    return true;
}

// ---- StoreScript ----------------------------------------------------------------------------

void StoreScript::OnEnable() {
    InitAll_Trails();
    InitAll_VehiclePack();
    if (const SaveData* save = SaveData::Instance.get()) {
        const int trail = save->currentTrailPack;
        const int vehicle = save->currentVehiclePack;
        ChooseTrail(trail);
        ChooseVehiclePack(vehicle);
    }
}

// Does no range check, so callers pass the index through ValidIndex first. The result is null when
// the slot has no card.
StoreItem* StoreScript::Card(CardType type, int index) const {
    const auto& cards = type == CardType::Vehicle ? vehicle_items : trail_items;
    return cards[static_cast<std::size_t>(index)].get();
}

void StoreScript::Choose(CardType type, int z) {
    SaveData* save = SaveData::Instance.get();
    if (!save || !ValidIndex(z)) {
        return;
    }
    const bool* locked = LockedFlag(*save, type, z);
    if (!locked || *locked) {
        Buy(type, z);
    } else {
        SelectItem(type, z);
    }
}

void StoreScript::Buy(CardType type, int y) {
    StoreItem* card = ValidIndex(y) ? Card(type, y) : nullptr;
    if (!card || !card->Purchase()) {
        return;
    }
    // Saved first, then shown: the counters and cards are redrawn from the record. The whole type
    // is refreshed because the card that was in use before has to give up its plate.
    Tarn_SaveLoad::SaveProgress();
    if (Tarn_MainMenu* menu = card->mainMenu.get()) {
        menu->RefreshCounters();
    }
    InitAll(type);
}

void StoreScript::SelectItem(CardType type, int x) {
    if (StoreItem* card = Card(type, x)) {
        // Without a card object the choice is still recorded directly, so selecting does not
        // depend on the card being there.
        card->Select();
    } else if (SaveData* save = SaveData::Instance.get()) {
        ChosenIndex(*save, type) = x;
    }
    Tarn_SaveLoad::SaveProgress();
    InitAll(type);
}

void StoreScript::InitAll(CardType type) {
    for (const auto& card : type == CardType::Vehicle ? vehicle_items : trail_items) {
        if (StoreItem* c = card.get()) {
            // Serves trail cards too: both Init methods call the same Refresh, which goes by the
            // card's own _cardType.
            c->Init_Vehicles();
        }
    }
}

void StoreScript::ChooseTrail(int z) {
    Choose(CardType::Trail, z);
}
void StoreScript::ChooseVehiclePack(int z) {
    Choose(CardType::Vehicle, z);
}
void StoreScript::BuyTrail(int y) {
    Buy(CardType::Trail, y);
}
void StoreScript::BuyVehiclePack(int y) {
    Buy(CardType::Vehicle, y);
}
void StoreScript::SelectTrail(int x) {
    if (ValidIndex(x)) {
        SelectItem(CardType::Trail, x);
    }
}
void StoreScript::SelectVehiclePack(int x) {
    if (ValidIndex(x)) {
        SelectItem(CardType::Vehicle, x);
    }
}
void StoreScript::InitAll_Trails() {
    InitAll(CardType::Trail);
}
void StoreScript::InitAll_VehiclePack() {
    InitAll(CardType::Vehicle);
}

// ---- Store ----------------------------------------------------------------------------------

void Store::Refresh() {
    const SaveData* save = SaveData::Instance.get();
    if (!save) {
        return;
    }
    if (platform::UiText* t = availableCoinsText.get()) {
        t->text = std::to_string(save->Coins);
    }
    if (platform::UiText* t = availableCashText.get()) {
        t->text = std::to_string(save->Cash);
    }
}
