#pragma once

#include <functional>

namespace platform {
class Engine;
}

// Puts a BBCanvasScaler beside every canvas scaler of the live scene that has none, so each
// interface is laid out against the width on tall screens and the height on wide ones. Scene
// builders call it last.
void FitCanvasesToScreen(platform::Engine& engine);

// A scene builder that builds with `build`, then fits the canvases (for scene registration).
[[nodiscard]] std::function<void(platform::Engine&)> FittedToScreen(
    std::function<void(platform::Engine&)> build);
