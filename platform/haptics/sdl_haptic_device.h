#pragma once

#include <memory>

#include "platform/haptics/haptic_device.h"

struct _SDL_Haptic;

namespace platform {

// The first rumble-capable device SDL knows (a phone's vibrator, a game pad).
class SdlHapticDevice final : public HapticDevice {
  public:
    // nullptr when there is none.
    [[nodiscard]] static std::unique_ptr<SdlHapticDevice> Open();
    ~SdlHapticDevice() override;

    bool Rumble(float strength, int milliseconds) override;

  private:
    explicit SdlHapticDevice(_SDL_Haptic* haptic) : haptic_(haptic) {}
    _SDL_Haptic* haptic_;
};

}  // namespace platform
