#pragma once

#include <vector>

#include "parkingjam/env_pictures.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/handle.h"
#include "platform/scene/routine.h"

namespace platform {
class Slider;
class UiImage;
}  // namespace platform

namespace parkingjam {

// The environment bar of the level-complete panel: every win fills it by a ninth; a full bar
// unlocks the next scenery, announced on its own panel, and the next level is built in it.
// Lives on the panel's root, which holds both the level-complete card and the unlocked card.
class EnvUnlockProgress : public platform::Behaviour {
  public:
    using ObjectRef = platform::Ref<platform::SceneObject>;

    static constexpr float kStep = 11.11f;  // percent per win

    platform::Ref<platform::Slider> _slider;
    platform::Ref<platform::UiImage> fillImage;
    ObjectRef lc_envImage, unlockedEnv_img;
    ObjectRef lvlCompPanel, envUnlockedPanel, noVideo, lvlComp_btns, _obj, unlocked, envProgress;
    std::vector<EnvPicture> env_sprite = UnlockOrderPictures();
    float _progress = 0.0f;
    float temp = 0.0f;
    int x = 0;

    void WatchVideo();
    void onDoubleRewardBtn();
    void SetKnobPos();
    void ResetValues();
    // Leaves the unlocked card without a video (the place is unlocked either way).
    void Continue() { _Reward(); }

  protected:
    void OnEnable() override;

  private:
    platform::Routine Fill();
    void _Reward();
    void SetBar(float value);
    [[nodiscard]] bool OnLastEnvironment() const;
};

// The record's environment index kept inside the environments; one warning line when not.
[[nodiscard]] int CheckedCurrentEnv();

}  // namespace parkingjam
