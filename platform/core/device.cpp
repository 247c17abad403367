/*
 * Keeps one process-wide settings object; a reset overwrites it in place, so references stay
 * valid.
 */
#include "platform/core/device.h"

namespace platform {

DeviceSettings& Device() {
    static DeviceSettings settings;
    return settings;
}

void ResetDevice() {
    Device() = DeviceSettings{};
}

}  // namespace platform
