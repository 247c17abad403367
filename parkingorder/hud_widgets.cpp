/*
 * Builds the pieces of a screen as scene objects: bare positioned nodes, stretched covers, rounded
 * cards, text labels and buttons. Cards and labels start from MakeUiNode, which creates the object
 * and places its rectangle, and then add one drawing behaviour to it. MakeButton composes the
 * others: a card as its face, an optional icon and label as children, and a Button on the card's
 * own object. Apart from MakeUiNode, the functions return the behaviour they added, whose object()
 * leads back to the node.
 */
#include "parkingorder/hud_widgets.h"

#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_object.h"
#include "platform/ui/ui_text.h"

namespace parkingorder {

using platform::Color;
using platform::SceneObject;

SceneObject* MakeUiNode(platform::Engine& engine, const std::string& name, SceneObject* parent,
                        glm::vec2 anchor, glm::vec2 size, glm::vec2 position) {
    SceneObject* node = platform::CreateUiObject(engine, name, parent);
    // The lookup is used unchecked, so this relies on CreateUiObject giving its object a
    // RectTransform.
    node->GetBehaviour<platform::RectTransform>()->AnchorAt(anchor, size, position);
    return node;
}

platform::UiImage* MakeCover(platform::Engine& engine, const std::string& name, SceneObject* parent,
                             Color color) {
    SceneObject* node = platform::CreateUiObject(engine, name, parent);
    node->GetBehaviour<platform::RectTransform>()->Stretch();
    auto* image = node->AddBehaviour<platform::UiImage>();
    image->color = color;
    return image;
}

platform::UiImage* MakeCard(platform::Engine& engine, const std::string& name, SceneObject* parent,
                            glm::vec2 anchor, glm::vec2 size, glm::vec2 position, Color color,
                            float radius) {
    SceneObject* node = MakeUiNode(engine, name, parent, anchor, size, position);
    auto* image = node->AddBehaviour<platform::UiImage>();
    image->shape = platform::UiShape::RoundedRect;
    image->cornerRadius = radius;
    image->color = color;
    return image;
}

platform::UiText* MakeLabel(platform::Engine& engine, const std::string& name, SceneObject* parent,
                            glm::vec2 anchor, glm::vec2 size, glm::vec2 position,
                            const std::string& text, float fontSize, Color color, bool bold) {
    SceneObject* node = MakeUiNode(engine, name, parent, anchor, size, position);
    auto* label = node->AddBehaviour<platform::UiText>();
    label->text = text;
    label->fontSize = fontSize;
    label->color = color;
    label->bold = bold;
    return label;
}

platform::Button* MakeButton(platform::Engine& engine, const std::string& name, SceneObject* parent,
                             glm::vec2 anchor, glm::vec2 size, glm::vec2 position,
                             const std::string& label, const std::string& iconName, Color color,
                             std::function<void()> onClick) {
    // The corner radius follows the height, so buttons of different sizes keep the same look: a
    // height of 140 gives 44.8.
    auto* face = MakeCard(engine, name, parent, anchor, size, position, color, size.y * 0.32f);
    face->gradientBottom = Color::Lerp(color, Color::Black(), 0.18f);
    face->outlineWidth = 6.0f;
    face->outlineColor = Color(1, 1, 1, 0.9f);
    SceneObject* node = &face->object();
    const bool hasLabel = !label.empty();
    if (!iconName.empty()) {
        const float side = size.y * 0.5f;
        // With a label the icon moves to the left end, otherwise it sits in the centre. For a 620
        // by 140 button its centre is at -310 + 77 = -233.
        const glm::vec2 at = hasLabel ? glm::vec2(-size.x / 2 + size.y * 0.55f, 0) : glm::vec2(0);
        SceneObject* iconNode =
            MakeUiNode(engine, name + "Icon", node, {0.5f, 0.5f}, {side, side}, at);
        auto* icon = iconNode->AddBehaviour<platform::UiImage>();
        icon->shape = platform::UiShape::Icon;
        icon->iconName = iconName;
        // Keeps the icon out of pointer hits, leaving them to the card that carries the Button.
        icon->raycastTarget = false;
    }
    if (hasLabel) {
        // Moving the box right by shift and narrowing it by twice that keeps its right edge on the
        // card's edge. At 620 by 140 with an icon, shift is 42 and the box is 536 wide, ending at
        // 42 + 268 = 310.
        const float shift = iconName.empty() ? 0.0f : size.y * 0.3f;
        MakeLabel(engine, name + "Label", node, {0.5f, 0.5f}, {size.x - 2 * shift, size.y},
                  {shift, 0}, label, size.y * 0.42f, Color::White());
    }
    auto* button = node->AddBehaviour<platform::Button>();
    button->onClick.AddListener(std::move(onClick));
    return button;
}

}  // namespace parkingorder
