#pragma once

#include "platform/scene/handle.h"
#include "services/multicast_event.h"

namespace platform {
class Behaviour;
class SceneObject;
class UiText;
}  // namespace platform

namespace lotmanagement {

// Writes a price into its text, red while the player's cash is below it, white otherwise; only
// while the tag object is shown.
void ShowPrice(const platform::SceneObject* tag, platform::UiText* text, int price);

// One price tag's subscription to the cash-changed event; it lasts until removed or until the
// event is cleared, and a tag destroyed meanwhile is skipped.
class CashListener {
  public:
    // Adds the refresh of `owner` (run through `refresh`) once; a second call does nothing.
    template <class T>
    void Listen(T& owner, void (T::*refresh)()) {
        if (listening_) {
            return;
        }
        platform::Ref<T> self(&owner);
        subscription_ = Event().Add([self, refresh] {
            if (T* live = self.get()) {
                (live->*refresh)();
            }
        });
        listening_ = true;
    }
    void Stop();
    [[nodiscard]] bool listening() const noexcept { return listening_; }

    // The cash-changed event the tags listen to (GameController's onUpdateCashEventForPurchase).
    static MulticastEvent<>& Event();

  private:
    MulticastEvent<>::Subscription subscription_;
    bool listening_ = false;
};

}  // namespace lotmanagement
