#pragma once

#include <array>

#include <glm/vec2.hpp>

#include "platform/core/device.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/handle.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_frame.h"

// Fits a full-screen panel to the screen minus a band kept free for a banner, at the bottom or
// the top as the static mode Sim says. Applied on activation and before the first frame tick,
// and again whenever the area, the screen size or the orientation changed.
class AdSafeArea : public platform::Behaviour {
  public:
    enum class SimDevice { None = 0, AdSpace_Bottom = 1, AdSpace_Top = 2 };

    // A rectangle in fractions of the screen: x, y from the bottom left, width, height.
    struct NormalizedRect {
        float x, y, width, height;
    };
    // Element 0 for screens at least as wide as tall, element 1 for taller ones. The widths are
    // zero, so a panel keeps its full width only with ConformX off.
    static constexpr std::array<NormalizedRect, 2> NSA_AdSpace_Bottom{{
        {0.0f, 100.0f / 720.0f, 0.0f, 620.0f / 720.0f},
        {0.0f, 100.0f / 1280.0f, 0.0f, 1180.0f / 1280.0f},
    }};
    static constexpr std::array<NormalizedRect, 2> NSA_AdSpace_Top{{
        {0.0f, 0.0f, 0.0f, 620.0f / 720.0f},
        {0.0f, 0.0f, 0.0f, 1180.0f / 1280.0f},
    }};

    inline static SimDevice Sim = SimDevice::None;

    // The panel to fit; its own object's rectangle when unset.
    platform::Ref<platform::RectTransform> Panel;
    bool ConformX = true;
    bool ConformY = true;
    bool Logging = false;

    // Computes the area and applies it when anything changed since the last time.
    void Refresh();
    // In screen pixels, y up. Mode None: the whole screen (this platform reports no cut-outs).
    [[nodiscard]] platform::ScreenRect GetSafeArea() const;
    void ApplySafeArea(platform::ScreenRect area);

    [[nodiscard]] const platform::ScreenRect& lastSafeArea() const noexcept { return lastArea_; }

  protected:
    void OnEnable() override { Refresh(); }
    void OnStart() override { Refresh(); }

  private:
    platform::ScreenRect lastArea_{};
    glm::ivec2 lastScreenSize_{0, 0};
    platform::ScreenOrientation lastOrientation_ = platform::ScreenOrientation::Portrait;
    bool applied_ = false;
};
