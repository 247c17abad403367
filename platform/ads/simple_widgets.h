#pragma once

#include <functional>
#include <string>

#include <glm/vec2.hpp>

#include "platform/core/color.h"
#include "platform/ui/button.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_text.h"

namespace platform {
class SceneObject;
}

namespace platform::ads {

// Builders for the simulated SDK screens. Positions are in canvas units from an anchor point of
// the parent (0,0 bottom left, 1,1 top right); the pivot sits at the anchor.
struct WidgetPlace {
    glm::vec2 anchor{0.5f, 0.5f};
    glm::vec2 size{100.0f, 100.0f};
    glm::vec2 position{0.0f, 0.0f};
};

// A canvas scaled for a 540 x 960 layout, drawn over everything below sortingOrder.
SceneObject& MakeOverlayCanvas(Engine& engine, std::string name, int sortingOrder);
// An image filling its parent; as a raycast target it keeps taps from what lies below.
UiImage& AddBackdrop(SceneObject& parent, Color color);
UiImage& AddPanel(SceneObject& parent, std::string name, WidgetPlace place, Color color);
UiText& AddText(SceneObject& parent, std::string name, std::string text, float fontSize,
                WidgetPlace place, Color color = Color::White());
// A rounded button with a centred label.
Button& AddButton(SceneObject& parent, std::string name, std::string label, WidgetPlace place,
                  Color color, std::function<void()> onClick);

}  // namespace platform::ads
