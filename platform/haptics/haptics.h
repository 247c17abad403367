#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>

#include "platform/haptics/haptic_device.h"
#include "platform/haptics/impact_style.h"

namespace platform {

// One impact asked for while haptics were enabled.
struct HapticPulse {
    ImpactStyle style = ImpactStyle::Light;
    std::int64_t frame = -1;  // engine frame count; -1 outside any engine
    double time = 0.0;        // engine unscaled seconds
    bool felt = false;        // a rumble device played it
};

// Impact feedback for the whole process, used from the frame thread. Rumbles the device where
// one exists (looked up on the first impact) and records every pulse either way, so tests and
// automation read the same record a phone would have felt.
class Haptics {
  public:
    static constexpr std::size_t kPulseCapacity = 1000;

    static void Impact(ImpactStyle style);
    // While disabled (the player's setting), impacts are neither felt nor recorded.
    static void SetEnabled(bool enabled);
    [[nodiscard]] static bool IsEnabled();

    // Oldest first; the newest kPulseCapacity are kept.
    [[nodiscard]] static const std::deque<HapticPulse>& Pulses();
    static void ClearPulses();

    // Puts another motor in place of the one SDL would find; nullptr means none at all.
    static void SetDevice(std::unique_ptr<HapticDevice> device);
    // Enabled, no pulses, and the device looked up again on the next impact.
    static void ResetForTesting();
};

}  // namespace platform
