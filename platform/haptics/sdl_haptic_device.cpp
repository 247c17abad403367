/*
 * Finds the first haptic device that can rumble and holds it open for the object's lifetime. SDL
 * counts subsystem starts, so each successful start in Open is matched by one quit, either there
 * when nothing fits or in the destructor.
 */
#include "platform/haptics/sdl_haptic_device.h"

#include <SDL.h>

namespace platform {

std::unique_ptr<SdlHapticDevice> SdlHapticDevice::Open() {
    if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0) {
        return nullptr;
    }
    for (int i = 0; i < SDL_NumHaptics(); ++i) {
        SDL_Haptic* haptic = SDL_HapticOpen(i);
        if (!haptic) {
            continue;
        }
        if (SDL_HapticRumbleSupported(haptic) == SDL_TRUE && SDL_HapticRumbleInit(haptic) == 0) {
            return std::unique_ptr<SdlHapticDevice>(new SdlHapticDevice(haptic));
        }
        SDL_HapticClose(haptic);
    }
    SDL_QuitSubSystem(SDL_INIT_HAPTIC);
    return nullptr;
}

SdlHapticDevice::~SdlHapticDevice() {
    // The device is closed first, while its subsystem is still running.
    SDL_HapticClose(haptic_);
    SDL_QuitSubSystem(SDL_INIT_HAPTIC);
}

bool SdlHapticDevice::Rumble(float strength, int milliseconds) {
    return SDL_HapticRumblePlay(haptic_, strength, static_cast<Uint32>(milliseconds)) == 0;
}

}  // namespace platform
