#pragma once

#include "platform/scene/behaviour.h"

namespace lotmanagement {

// Beside each car's path agent: tells the car, once per dispatch, that it has reached the
// point it was sent to, by the message "ParkingDoneAtPlace" on the frame the agent's
// end-of-path status turns true while isReachedParkingDes is set.
class CarArrivalNotifier final : public platform::Behaviour {
  public:
    bool isReachedParkingDes = false;

  protected:
    void OnEnable() override;
    void OnUpdate() override;

  private:
    bool wasAtEnd_ = false;
};

}  // namespace lotmanagement
