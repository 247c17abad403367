#pragma once

#include "platform/scene/behaviour.h"

namespace parkingjam {

// The probe on an exit point: stayFlag holds while a vehicle in play ("Draggable") is inside
// its trigger volume.
class StayScript : public platform::Behaviour {
  public:
    bool stayFlag = false;

  protected:
    void OnTriggerEnter(platform::Collider& other) override;
    void OnTriggerStay(platform::Collider& other) override;
    void OnTriggerExit(platform::Collider& other) override;
};

}  // namespace parkingjam
