#pragma once

namespace platform {

enum class UiEase { Linear, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, OutBack };

// Maps linear progress t in 0..1 to eased progress (0 at 0, 1 at 1; OutBack overshoots).
[[nodiscard]] float EvaluateUiEase(UiEase ease, float t) noexcept;

}  // namespace platform
