#pragma once

#include <functional>

namespace platform {
class Engine;
class SceneObject;
}  // namespace platform

// Puts a BBCanvasScaler beside every canvas scaler of the live scene that has none, so each
// interface is laid out against the width on tall screens and the height on wide ones. Scene
// builders call it last.
void FitCanvasesToScreen(platform::Engine& engine);

// A scene builder that builds with `build`, then fits the canvases (for scene registration).
[[nodiscard]] std::function<void(platform::Engine&)> FittedToScreen(
    std::function<void(platform::Engine&)> build);

// Stretches a bar across its parent's width, keeping its height and vertical anchor, so a top or
// bottom strip reaches both edges of screens wider than the reference.
void SpanScreenWidth(platform::SceneObject& node);
