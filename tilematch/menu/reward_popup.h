#pragma once

#include <vector>

#include "platform/scene/behaviour.h"
#include "platform/scene/handle.h"
#include "tilematch/config.h"

namespace platform {
class Button;
}

namespace tilematch {

// Shows rewards won (a spin's): collect grants them once; the doubled collect, offered after a
// spin, grants them twice once a rewarded video has paid.
class RewardPopup final : public platform::Behaviour {
  public:
    platform::Ref<platform::SceneObject> popup;
    platform::Ref<platform::SceneObject> rewardRow;
    platform::Ref<platform::Button> btnCollect;
    platform::Ref<platform::Button> btnCollectx2;
    platform::Ref<platform::SceneObject> lockGroup;

    std::vector<ConfigItemShopData> listRewards;

    void OpenRewardPopup(const std::vector<ConfigItemShopData>& list, bool isShowCollectx2);
    // Collect.
    void TouchClose();
    void TouchCollectx2();

  private:
    void Close(int times);
    bool collected_ = true;
};

}  // namespace tilematch
