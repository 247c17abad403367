#pragma once

#include <functional>

#include <glm/vec2.hpp>

#include "platform/scene/behaviour.h"
#include "platform/scene/handle.h"

namespace platform {
class Camera;
class CanvasScaler;
}  // namespace platform

// The reference screen the scenes are laid out for: 9 by 16 portrait.
inline constexpr float kReferenceAspect = 0.5625f;

// Uniform background scale that covers a screen of `aspect` (width / height): 1 up to the
// target, above it the ratio plus 5 % to spare.
[[nodiscard]] float BackgroundScaleFor(float aspect, float targetAspect);
// Orthographic half-height that keeps the reference screen's visible width.
[[nodiscard]] float CameraSizeFor(float aspect, float initialSize, float targetAspect);
// Vertical field of view (degrees) that keeps the reference screen's horizontal view on screens
// narrower than targetAspect; wider screens keep fieldOfView, so nothing is lost at the top.
[[nodiscard]] float FieldOfViewFor(float aspect, float fieldOfView, float targetAspect);
// Canvas match: height (1) on screens wider than the reference, else width (0).
[[nodiscard]] float CanvasMatchFor(float aspect);

// The fitting behaviours below fit once as their hook says, and again whenever the logical
// screen changes size (the player resized the window), so a live scene follows the window.
class ScreenFollower : public platform::Behaviour {
  protected:
    virtual void Fit() = 0;
    void FitNow();
    // Takes the present size as fitted, without fitting.
    void RememberSize();
    void OnUpdate() override;

  private:
    glm::vec2 fittedFor_{0.0f, 0.0f};
};

// Stretches its sprite to cover exactly the visible area of the main camera.
class ScreenSize final : public ScreenFollower {
  protected:
    void OnEnable() override { FitNow(); }
    void Fit() override;
};

// Enlarges a background on screens wider than targetAspect so that it still covers them.
class BackgroundFitAll final : public ScreenFollower {
  public:
    float targetAspect = kReferenceAspect;
    platform::Ref<platform::Camera> cameraBG;  // none: the main camera

  protected:
    void OnStart() override { FitNow(); }
    void Fit() override;
};

// Sets the main camera's half-height so the visible width stays the reference one.
class CameraFitWidth final : public ScreenFollower {
  public:
    float initialSize = 10.3f;
    float targetAspect = kReferenceAspect;

  protected:
    void OnCreate() override { FitNow(); }
    void Fit() override;
};

// The perspective counterpart of CameraFitWidth, for 3D play fields framed on the reference
// screen: widens the camera on its object (else the main camera) on tall narrow screens.
class PerspectiveFitWidth final : public ScreenFollower {
  public:
    float initialFieldOfView = 60.0f;
    float targetAspect = kReferenceAspect;

  protected:
    void OnStart() override { FitNow(); }
    void Fit() override;
};

// Makes the canvas scaler on its object match the height on wide screens, the width on tall ones.
class BBCanvasScaler final : public ScreenFollower {
  public:
    platform::Ref<platform::CanvasScaler> canvasScaler;

  protected:
    void OnCreate() override;
    void OnStart() override { FitNow(); }
    void Fit() override;
};

// For a play camera that its game frames itself when a level starts (the view's size, a layout
// depending on the aspect): calls `fit` whenever the logical screen changes size after that, so
// the level on screen follows a resized window at once.
class ScreenChangeRefit final : public ScreenFollower {
  public:
    std::function<void()> fit;
    bool fitAtStart = false;  // also before the first frame (a camera activated later)

  protected:
    void OnStart() override { fitAtStart ? FitNow() : RememberSize(); }
    void Fit() override {
        if (fit) {
            fit();
        }
    }
};
