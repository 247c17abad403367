/*
 * Runs a rewarded video for an owner and passes the reward on after a short delay, or shows a
 * message when no video is ready.
 */
#include "parkingjam/rewarded_offer.h"

#include <memory>
#include <utility>

#include "platform/core/color.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/handle.h"
#include "services/my_ads_manager.h"
#include "shell/helper.h"

namespace parkingjam {

void ShowRewardedOffer(platform::Behaviour& owner, platform::UiText* toast,
                       std::function<void()> onReward) {
    MyAdsManager* ads = MyAdsManager::Instance();
    if (!ads || !ads->IsSecondaryRewardedAvailable()) {
        Helper::ShowMessage(toast, "Video not available at the moment", platform::Color::Black(),
                            2.0f);
        return;
    }
    // Shared, so copies of the callback see the same flag and a second report is ignored. The Ref
    // beside it covers an owner destroyed while the video plays: the reward is then dropped.
    auto paid = std::make_shared<bool>(false);
    platform::Ref<platform::Behaviour> alive(&owner);
    ads->ShowRewardedVideo([alive, paid, onReward = std::move(onReward)] {
        platform::Behaviour* target = alive.get();
        if (*paid || !target) {
            return;
        }
        *paid = true;
        target->Invoke("OfferReward", 0.05f, onReward);
    });
}

}  // namespace parkingjam
