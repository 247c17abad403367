#pragma once

#include "platform/scene/behaviour.h"

namespace parkingorder {

// Values kept for the running application only (never persisted), on a scene object named
// "Data" that survives scene loads.
class SaveData_New final : public platform::Behaviour {
  public:
    int stepMove = 0;      // move count carried over a restart
    bool showAnim = true;  // drive animations on
    int level = 0;         // kept for the record; nothing reads it

    // The live instance, created on first use in the current engine.
    [[nodiscard]] static SaveData_New* Instance();
    void SwitchAnim() { showAnim = !showAnim; }
};

}  // namespace parkingorder
