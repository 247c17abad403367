#include "platform/ui/ui_kit.h"

#include "platform/ui/button.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_object.h"
#include "platform/ui/ui_text.h"

namespace platform {

SceneObject* MakeCanvas(Engine& engine, const std::string& name, int sortingOrder) {
    SceneObject* canvas = CreateCanvasObject(engine, name, sortingOrder);
    auto* scaler = canvas->AddBehaviour<CanvasScaler>();
    scaler->referenceResolution = {1080.0f, 1920.0f};
    scaler->matchWidthOrHeight = 0.5f;
    return canvas;
}

SceneObject* MakeUiNode(Engine& engine, const std::string& name, SceneObject* parent,
                        glm::vec2 anchor, glm::vec2 size, glm::vec2 position) {
    SceneObject* node = CreateUiObject(engine, name, parent);
    node->GetBehaviour<RectTransform>()->AnchorAt(anchor, size, position);
    return node;
}

UiImage* MakeCover(Engine& engine, const std::string& name, SceneObject* parent, Color color) {
    SceneObject* node = CreateUiObject(engine, name, parent);
    node->GetBehaviour<RectTransform>()->Stretch();
    auto* image = node->AddBehaviour<UiImage>();
    image->color = color;
    return image;
}

UiImage* MakeCard(Engine& engine, const std::string& name, SceneObject* parent, glm::vec2 anchor,
                  glm::vec2 size, glm::vec2 position, Color color, float radius) {
    SceneObject* node = MakeUiNode(engine, name, parent, anchor, size, position);
    auto* image = node->AddBehaviour<UiImage>();
    image->shape = UiShape::RoundedRect;
    image->cornerRadius = radius;
    image->color = color;
    return image;
}

UiText* MakeLabel(Engine& engine, const std::string& name, SceneObject* parent, glm::vec2 anchor,
                  glm::vec2 size, glm::vec2 position, const std::string& text, float fontSize,
                  Color color, bool bold) {
    SceneObject* node = MakeUiNode(engine, name, parent, anchor, size, position);
    auto* label = node->AddBehaviour<UiText>();
    label->text = text;
    label->fontSize = fontSize;
    label->color = color;
    label->bold = bold;
    return label;
}

Button* MakeButton(Engine& engine, const std::string& name, SceneObject* parent, glm::vec2 anchor,
                   glm::vec2 size, glm::vec2 position, const std::string& label,
                   const std::string& iconName, Color color, std::function<void()> onClick) {
    auto* face = MakeCard(engine, name, parent, anchor, size, position, color, size.y * 0.32f);
    face->gradientBottom = Color::Lerp(color, Color::Black(), 0.18f);
    face->outlineWidth = 6.0f;
    face->outlineColor = Color(1, 1, 1, 0.9f);
    SceneObject* node = &face->object();
    const bool hasLabel = !label.empty();
    if (!iconName.empty()) {
        const float side = size.y * 0.5f;
        const glm::vec2 at = hasLabel ? glm::vec2(-size.x / 2 + size.y * 0.55f, 0) : glm::vec2(0);
        SceneObject* iconNode =
            MakeUiNode(engine, name + "Icon", node, {0.5f, 0.5f}, {side, side}, at);
        auto* icon = iconNode->AddBehaviour<UiImage>();
        icon->shape = UiShape::Icon;
        icon->iconName = iconName;
        icon->raycastTarget = false;
    }
    if (hasLabel) {
        const float shift = iconName.empty() ? 0.0f : size.y * 0.3f;
        MakeLabel(engine, name + "Label", node, {0.5f, 0.5f}, {size.x - 2 * shift, size.y},
                  {shift, 0}, label, size.y * 0.42f, Color::White());
    }
    auto* button = node->AddBehaviour<Button>();
    button->onClick.AddListener(std::move(onClick));
    return button;
}

}  // namespace platform
