#pragma once

#include <array>
#include <cstdint>

#include "platform/scene/behaviour.h"
#include "platform/scene/handle.h"

namespace platform {
class UiText;
}

class Tarn_MainMenu;

enum class CardType : std::int32_t { Vehicle = 0, Trail = 1 };

// One card of the store: a vehicle look or a trail, shown chosen, owned or with its price.
class StoreItem : public platform::Behaviour {
  public:
    CardType _cardType = CardType::Vehicle;
    int indx = 0;
    int _price = 0;
    platform::Ref<platform::UiText> _pricetxt;
    platform::Ref<platform::SceneObject> _select;
    platform::Ref<platform::SceneObject> _selected;
    platform::Ref<platform::SceneObject> _priceBtn;
    platform::Ref<Tarn_MainMenu> mainMenu;

    void Init_Trails() { Refresh(); }
    void Init_Vehicles() { Refresh(); }
    void Select();
    void Lock();
    void Unlock();
    // Pays _price and makes the entry owned and chosen; false (the menu's popup shown) when the
    // coins are too few.
    bool Purchase();

  protected:
    void OnCreate() override { LoadPrice(); }

  private:
    // The price from the menu's arrays; also before creation, as the panel may refresh its cards
    // before their own creation hooks have run.
    void LoadPrice();
    void Refresh();
    void ShowState(bool chosen, bool owned);

    bool priceLoaded_ = false;
};

// The store panel: refreshes its cards when it opens and buys or chooses what they stand for.
class StoreScript : public platform::Behaviour {
  public:
    std::array<platform::Ref<StoreItem>, 6> trail_items;
    std::array<platform::Ref<StoreItem>, 6> vehicle_items;

    // Buys the item when it is locked, otherwise chooses it.
    void ChooseTrail(int z);
    void ChooseVehiclePack(int z);
    void BuyTrail(int y);
    void BuyVehiclePack(int y);
    void SelectTrail(int x);
    void SelectVehiclePack(int x);
    void InitAll_Trails();
    void InitAll_VehiclePack();

  protected:
    void OnEnable() override;

  private:
    void Choose(CardType type, int z);
    void Buy(CardType type, int y);
    void SelectItem(CardType type, int x);
    void InitAll(CardType type);
    [[nodiscard]] StoreItem* Card(CardType type, int index) const;
};

// Shows the coins and cash in the store's header.
class Store : public platform::Behaviour {
  public:
    platform::Ref<platform::UiText> availableCoinsText;
    platform::Ref<platform::UiText> availableCashText;

    void Refresh();

  protected:
    void OnEnable() override { Refresh(); }
};
