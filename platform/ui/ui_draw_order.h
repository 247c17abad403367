#pragma once

#include <optional>
#include <vector>

#include "platform/render/draw_list.h"
#include "platform/ui/ui_frame.h"

namespace platform {

class Engine;
class UiGraphic;

// One graphic as it stands this moment: laid out, faded by its groups, clipped by viewports.
struct UiDrawItem {
    UiGraphic* graphic = nullptr;
    UiFrame frame;
    float alpha = 1.0f;
    bool blocksRaycasts = true;
    std::optional<ScreenRect> clip;
};

// Painting lays graphics out with the controls' visual scales, hit testing without them.
enum class UiLayoutUse { Paint, Hits };

// Every active graphic of every active canvas, in drawing order: canvases by ascending
// sortingOrder (ties in scene order), within one parents before children, earlier siblings
// before later ones. Hits are tested in the reverse order.
[[nodiscard]] std::vector<UiDrawItem> CollectUiDrawOrder(const Engine& engine, UiLayoutUse use);

// The last item in items (the topmost) whose raycast-target graphic takes a hit at screen.
[[nodiscard]] const UiDrawItem* TopmostHit(const std::vector<UiDrawItem>& items, glm::vec2 screen);

}  // namespace platform
