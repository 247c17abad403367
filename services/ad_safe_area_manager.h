#pragma once

#include <vector>

#include "platform/scene/handle.h"
#include "platform/scene/single_instance.h"
#include "services/ad_safe_area.h"

// Chooses the banner band for every AdSafeArea: Sims[SimIdx], by default the bottom band.
// Persistent; a later duplicate destroys its own object.
class AdSafeAreaManager
    : public platform::SingleInstance<AdSafeAreaManager, platform::DuplicateRule::KeepFirst, true> {
  public:
    // The name this type is known by; the same registration as instance.
    inline static AdSafeAreaManager*& Instance = instance;
    // Shown at start (the band's placeholder).
    platform::Ref<platform::SceneObject> adSpaceUI;
    std::vector<AdSafeArea::SimDevice> Sims;
    int SimIdx = 1;

    // Applies Sims[SimIdx] again; an index outside Sims changes nothing.
    void ToggleSafeArea();

  protected:
    void OnSingletonCreate() override;
};
