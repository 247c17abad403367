#pragma once

namespace platform {

enum class ScreenOrientation { Portrait, Landscape };

enum class NetworkReachability { NotReachable, ViaCarrier, ViaLocalArea };

// Facts about the device the game would ask a phone for; here they are settings that the app,
// tools and tests choose. Defaults describe a mid-range portrait phone on Wi-Fi.
struct DeviceSettings {
    int screenWidth = 540;
    int screenHeight = 960;
    ScreenOrientation orientation = ScreenOrientation::Portrait;
    int systemMemoryMb = 4096;
    NetworkReachability reachability = NetworkReachability::ViaLocalArea;
    int qualityLevel = 2;
    // Seconds of inactivity before the screen sleeps; -1 never sleeps.
    int sleepTimeout = -1;
    int targetFrameRate = 60;
    // The system's pointer arrow over the window; a game may draw its own instead.
    bool cursorVisible = true;
    // A mouse moves the pointer (play in a desktop window), rather than a finger on the screen.
    bool mousePointer = false;
};

// The process-wide settings, freely changed.
[[nodiscard]] DeviceSettings& Device();
// Back to the defaults above.
void ResetDevice();

}  // namespace platform
