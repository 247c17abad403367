#pragma once

#include <string>

#include "platform/scene/behaviour.h"
#include "platform/scene/handle.h"
#include "platform/scene/routine.h"

// The plain consent dialog: asked 0.5 s after the scene starts until the player answers yes
// ("IsFirsttime" = 1); either answer moves on to the splash scene.
class ConsentScript : public platform::Behaviour {
  public:
    std::string PrivacyPolicyLink;
    std::string TermConditionsLink;
    std::string SplashScreen = "SplashScreen";
    // The dialog: buttons bound to Yes, No, openPrivacyPolicy, openTermPolicy. Hidden at first.
    platform::Ref<platform::SceneObject> dialog;

    void Yes();
    void No();
    void openPrivacyPolicy();
    void openTermPolicy();
    // Quality from device memory: up to 4095 MB low (0), up to 6143 MB medium (1), more high (2).
    void SetQualitySettingByDefault();
    [[nodiscard]] static int QualityLevelForMemory(int systemMemoryMb) noexcept;

  protected:
    void OnStart() override;

  private:
    platform::Routine AskAfterAMoment();
    void HideDialog();
};
