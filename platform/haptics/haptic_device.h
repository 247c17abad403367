#pragma once

namespace platform {

// A rumble motor.
class HapticDevice {
  public:
    HapticDevice() = default;
    HapticDevice(const HapticDevice&) = delete;
    HapticDevice& operator=(const HapticDevice&) = delete;
    virtual ~HapticDevice() = default;

    // Starts one pulse of strength 0..1 lasting milliseconds; false when the motor refused.
    virtual bool Rumble(float strength, int milliseconds) = 0;
};

}  // namespace platform
