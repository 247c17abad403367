#pragma once

#include <string>

#include "platform/scene/behaviour.h"
#include "platform/scene/handle.h"

namespace platform {
class UiImage;
}

// A timed loading screen: its fill grows for WaitTime seconds, then it loads NextScene
// (moveScene) or swaps itself for nextObject.
class LoadingWait : public platform::Behaviour {
  public:
    float WaitTime = 2.0f;
    platform::Ref<platform::UiImage> fillImage;
    platform::Ref<platform::SceneObject> nextObject;
    std::string NextScene;
    bool moveScene = true;

  protected:
    void OnEnable() override;
    void OnUpdate() override;
    // LoadingWait_New shows nextObject only when it is set; this one expects it.
    [[nodiscard]] virtual bool requiresNextObject() const { return true; }

  private:
    platform::Routine Wait();
};

class LoadingWait_New : public LoadingWait {
  protected:
    [[nodiscard]] bool requiresNextObject() const override { return false; }
};
