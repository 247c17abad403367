#pragma once

#include "platform/scene/behaviour.h"
#include "platform/scene/handle.h"
#include "services/multicast_event.h"
#include "tilematch/config.h"

namespace platform {
class Button;
class UiText;
}  // namespace platform

namespace tilematch {

// The shop screen holding the entries below.
class ShopPopup final : public platform::Behaviour {
  public:
    platform::Ref<platform::SceneObject> popup;

    void OpenShopPopup();
    void TouchClose();
};

// An item bought with coins: "x{0}" with the count, "{0}" with the price.
class ItemShop final : public platform::Behaviour {
  public:
    ConfigItemShopData data;
    platform::Ref<platform::UiText> txtCount;
    platform::Ref<platform::UiText> txtPrice;

    void TouchBuy();

  protected:
    void OnStart() override;
};

// Free coins once a day.
class ItemShop_FreeCoin final : public platform::Behaviour {
  public:
    ConfigItemShopData data;
    platform::Ref<platform::Button> button;

    void TouchBuy();

  protected:
    void OnStart() override;
};

// Coins for a rewarded video, up to "daily_videocoin_count" times a day.
class ItemShop_VideoCoin final : public platform::Behaviour {
  public:
    ConfigItemShopData data;
    platform::Ref<platform::Button> button;
    platform::Ref<platform::UiText> txtCount;

    void TouchBuy();
    // The grant once a video has paid: the coins, and one claim fewer today.
    void WatchAds_Finished();
    void Refresh();

  protected:
    void OnStart() override;

  private:
    bool waiting_ = false;
};

// Shows the coins, on start and on every change; gone with its object.
class CoinGroup final : public platform::Behaviour {
  public:
    platform::Ref<platform::UiText> txtCoin;

  protected:
    void OnStart() override;
    void OnDestroy() override;

  private:
    MulticastEvent<int>::Subscription subscription_;
    bool subscribed_ = false;
};

}  // namespace tilematch
