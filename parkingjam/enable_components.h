#pragma once

#include <vector>

#include "platform/scene/behaviour.h"
#include "platform/scene/handle.h"
#include "platform/scene/routine.h"

namespace parkingjam {

// Switches on a list of scene objects one by one, delayValue real seconds apart, starting
// after one such wait; missing entries are skipped.
class EnableComponentsInOrder : public platform::Behaviour {
  public:
    float delayValue = 0.02f;
    std::vector<platform::Ref<platform::SceneObject>> componentsToEnableWithDelay;

  protected:
    void OnStart() override;

  private:
    platform::Routine EnableAll();
};

// Switches on its list one by one without a first wait, then destroys its own object.
class ActiveComponents : public platform::Behaviour {
  public:
    float delayValue = 0.02f;
    std::vector<platform::Ref<platform::SceneObject>> componentsToEnableWithDelay;

  protected:
    void OnStart() override;

  private:
    platform::Routine EnableAll();
};

}  // namespace parkingjam
