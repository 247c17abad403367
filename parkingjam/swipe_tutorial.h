#pragma once

#include <string>
#include <vector>

#include "platform/scene/handle.h"
#include "platform/scene/routine.h"
#include "platform/scene/single_instance.h"

namespace parkingjam {

// The first level's swipe tutorial: a pointing hand over the first registered vehicle still in
// the lot; when that one leaves, the hand moves to the next.
class Tutorial : public platform::SingleInstance<Tutorial> {
  public:
    std::string handPointerTemplate = "pj_hand_pointer";
    std::vector<platform::Ref<platform::SceneObject>> cars;
    std::vector<platform::Ref<platform::SceneObject>> pointers;

    void AddCar(platform::SceneObject* vehicle);
    void CarExit(platform::SceneObject* vehicle);
    void StartFunction();

  private:
    void ShowFirstHand();
    platform::Routine Wait();
};

}  // namespace parkingjam
