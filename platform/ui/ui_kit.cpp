/*
 * Builds ready-made pieces of interface, from single labels to buttons, counters and modals, as
 * trees of scene objects whose looks come from a UiStyle. The larger pieces are put together from
 * MakeUiNode or MakeFillNode, which place a rectangle, and AddImage, which paints it. The order of
 * creation matters, since earlier siblings draw beneath later ones and children over their
 * parents. Proportions are worked out once, while building, so resizing a finished button or
 * counter does not rescale its icon, fonts or corners.
 */
#include "platform/ui/ui_kit.h"

#include <algorithm>

#include "platform/ui/animated_view.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_icon.h"
#include "platform/ui/ui_object.h"
#include "platform/ui/ui_text.h"

namespace platform {
namespace {

// Blends towards white by t, then puts c's own alpha back, so a translucent colour stays as
// translucent as it was.
Color Lighter(const Color& c, float t) {
    return Color::Lerp(c, Color::White(), t).WithAlpha(c.a);
}

Color Darker(const Color& c, float t) {
    return Color::Lerp(c, Color::Black(), t).WithAlpha(c.a);
}

// The icon graphic of the style's look on an existing node.
UiGraphic* AddIconGraphic(SceneObject* node, const std::string& iconName, Color color,
                          const UiStyle& style) {
    // With Parts the name is resolved here and an unknown one becomes a star; otherwise the name
    // goes to the renderer as it is.
    if (style.iconLook == UiIconLook::Parts) {
        auto* icon = node->AddBehaviour<UiIcon>();
        icon->icon = IconNamed(iconName);
        icon->color = color;
        return icon;
    }
    auto* icon = node->AddBehaviour<UiImage>();
    icon->shape = UiShape::Icon;
    icon->iconName = iconName;
    icon->color = color;
    // UiIcon turns this off in its constructor, while UiImage starts with it on; clearing it makes
    // both looks ignore hits.
    icon->raycastTarget = false;
    return icon;
}

// Icon at the left, label filling the rest of the face.
void LayOutBeside(Engine& engine, const std::string& name, SceneObject* face, glm::vec2 size,
                  const std::string& label, const std::string& iconName, const UiStyle& style) {
    const bool hasLabel = !label.empty();
    if (!iconName.empty()) {
        // The icon is half the face's height and centred 0.55 heights from the left edge. On a 200
        // by 80 face it is 40 wide and runs from 24 to 64 units from the left. Without a label it
        // sits in the middle.
        const float side = size.y * 0.5f;
        const glm::vec2 at = hasLabel ? glm::vec2(-size.x / 2 + size.y * 0.55f, 0) : glm::vec2(0);
        SceneObject* node = MakeUiNode(engine, name + "Icon", face, {0.5f, 0.5f}, {side, side}, at);
        AddIconGraphic(node, iconName, Color::White(), style);
    }
    if (hasLabel && iconName.empty()) {
        MakeLabel(engine, name + "Label", face, {0.5f, 0.5f}, size, {0, 0}, label,
                  size.y * style.button.labelFraction, Color::White());
    } else if (hasLabel) {
        // From just right of the icon (which ends 0.8 heights in) to near the right edge; a long
        // label shrinks rather than run under the icon.
        UiText* text = MakeLabel(engine, name + "Label", face, {0.5f, 0.5f},
                                 {size.x - size.y, size.y}, {size.y * 0.35f, 0}, label,
                                 size.y * style.button.labelFraction, Color::White());
        // On a 200 by 80 face this box runs from 68 to 188 units from the left, so it starts 4
        // units after the icon ends and stops 12 short of the right edge.
        text->shrinkToFit = true;
    }
}

// The font grows with the height until a cap stops it: height 100 with labelFraction 0.4 gives 40,
// or 32 under a cap of 32. An unset cap leaves it unlimited.
float CappedLabelFont(glm::vec2 size, const UiButtonLook& look) {
    float font = size.y * look.labelFraction;
    // A height of exactly tallThreshold still counts as not tall.
    const std::optional<float>& cap =
        size.y > look.tallThreshold ? look.tallLabelCap : look.labelCap;
    return cap ? std::min(font, *cap) : font;
}

// Icon in the middle, a small label along the bottom under it.
void LayOutAbove(Engine& engine, const std::string& name, SceneObject* face, glm::vec2 size,
                 const std::string& label, const std::string& iconName, const UiStyle& style) {
    const bool hasLabel = !label.empty();
    if (!iconName.empty()) {
        // The fraction is taken of the face's own rectangle, which MakeIcon measures. With a label
        // the icon is smaller and moves up by 0.12 heights to leave room below.
        MakeIcon(engine, name + "Icon", face, iconName, Color::White(), hasLabel ? 0.42f : 0.58f,
                 hasLabel ? glm::vec2(0, size.y * 0.12f) : glm::vec2(0, 0), style);
    }
    if (!hasLabel) {
        return;
    }
    UiText* text =
        MakeFillLabel(engine, name + "Label", face, label, CappedLabelFont(size, style.button));
    if (!iconName.empty()) {
        // Replaces the stretched layout. AnchorAt puts the pivot at the bottom centre too, so on a
        // face 100 high the box covers 6 to 46 units above the bottom edge.
        text->object().GetBehaviour<RectTransform>()->AnchorAt(
            {0.5f, 0.0f}, {size.x, size.y * 0.4f}, {0, size.y * 0.06f});
        // Overrides the font from CappedLabelFont, so the style's caps do not apply to a label
        // under an icon.
        text->fontSize = size.y * 0.22f;
    }
}

// The image's own colour is the top of the gradient, so the lightened shade goes there and the
// darkened one at the bottom. A radius or outline colour set in the style wins over the one
// derived from height or colour.
UiImage* AddButtonFace(SceneObject* node, glm::vec2 size, Color color, const UiStyle& style) {
    const UiButtonLook& look = style.button;
    const UiShape shape = look.circle ? UiShape::Circle : UiShape::RoundedRect;
    const float radius = look.cornerRadius.value_or(size.y * look.cornerFraction);
    UiImage* face = AddImage(node, Lighter(color, look.topLighten), shape, radius);
    face->gradientBottom = Darker(color, look.bottomDarken);
    face->outlineWidth = look.outlineWidth;
    face->outlineColor = look.outlineColor.value_or(Darker(color, look.outlineDarken));
    return face;
}

// The shadow is a sibling of the button, because a child would draw over the face. It therefore
// does not follow when the button is later moved, hidden or scaled by a press. A shadow colour
// with no alpha makes no object at all.
void AddButtonShadow(Engine& engine, const std::string& name, SceneObject* parent, glm::vec2 anchor,
                     glm::vec2 size, glm::vec2 position, const UiStyle& style) {
    const UiButtonLook& look = style.button;
    if (look.shadowColor.a <= 0.0f) {
        return;
    }
    SceneObject* shadow =
        MakeUiNode(engine, name + "Shadow", parent, anchor, size, position + look.shadowOffset);
    const float radius = look.cornerRadius.value_or(size.y * look.cornerFraction);
    // The offset lets the shadow stick out from under the button, and hits on that rim must not
    // land on it.
    AddImage(shadow, look.shadowColor, look.circle ? UiShape::Circle : UiShape::RoundedRect, radius)
        ->raycastTarget = false;
}

// The shine hangs from the face's top centre: on a 200 by 100 face it is 156 wide and covers 20 to
// 48 units below the top edge. It takes no hits, leaving them to the face.
void AddButtonShine(Engine& engine, SceneObject* face, glm::vec2 size, const UiStyle& style) {
    const UiButtonLook& look = style.button;
    SceneObject* shine = MakeUiNode(engine, "Shine", face, {0.5f, 1.0f},
                                    {size.x * 0.78f, size.y * 0.28f}, {0, -size.y * 0.2f});
    const float radius = look.cornerRadius.value_or(size.y * look.cornerFraction);
    AddImage(shine, Color(1, 1, 1, 0.28f), look.circle ? UiShape::Circle : UiShape::RoundedRect,
             radius * 0.6f)
        ->raycastTarget = false;
}

}  // namespace

SceneObject* MakeCanvas(Engine& engine, const std::string& name, int sortingOrder,
                        const UiStyle& style) {
    SceneObject* canvas = CreateCanvasObject(engine, name, sortingOrder);
    auto* scaler = canvas->AddBehaviour<CanvasScaler>();
    scaler->referenceResolution = style.referenceResolution;
    scaler->matchWidthOrHeight = style.matchWidthOrHeight;
    return canvas;
}

// The anchor serves as the pivot too, so position is measured between matching points. Anchor
// (1,1) with position (-10,-10) puts the node's top right corner 10 units left of and below the
// parent's. The node must come from CreateUiObject with a RectTransform, which is used unchecked.
SceneObject* MakeUiNode(Engine& engine, const std::string& name, SceneObject* parent,
                        glm::vec2 anchor, glm::vec2 size, glm::vec2 position) {
    SceneObject* node = CreateUiObject(engine, name, parent);
    node->GetBehaviour<RectTransform>()->AnchorAt(anchor, size, position);
    return node;
}

// Unlike a node from MakeUiNode, which has a fixed size, this one follows its parent's size
// through its anchors.
SceneObject* MakeFillNode(Engine& engine, const std::string& name, SceneObject* parent) {
    SceneObject* node = CreateUiObject(engine, name, parent);
    node->GetBehaviour<RectTransform>()->Stretch();
    return node;
}

// Leaves raycastTarget on, so the image takes hits; callers adding mere decoration turn it off on
// the result.
UiImage* AddImage(SceneObject* node, Color color, UiShape shape, float radius) {
    auto* image = node->AddBehaviour<UiImage>();
    image->color = color;
    image->shape = shape;
    image->cornerRadius = radius;
    return image;
}

// Takes hits over the whole parent, even with a transparent colour, and so keeps them from
// graphics drawn before it.
UiImage* MakeCover(Engine& engine, const std::string& name, SceneObject* parent, Color color) {
    return AddImage(MakeFillNode(engine, name, parent), color, UiShape::Rect);
}

UiImage* MakeCard(Engine& engine, const std::string& name, SceneObject* parent, glm::vec2 anchor,
                  glm::vec2 size, glm::vec2 position, Color color, float radius) {
    SceneObject* node = MakeUiNode(engine, name, parent, anchor, size, position);
    return AddImage(node, color, UiShape::RoundedRect, radius);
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

UiText* MakeFillLabel(Engine& engine, const std::string& name, SceneObject* parent,
                      const std::string& text, float fontSize, Color color, bool bold) {
    auto* label = MakeFillNode(engine, name, parent)->AddBehaviour<UiText>();
    label->text = text;
    label->fontSize = fontSize;
    label->color = color;
    label->bold = bold;
    return label;
}

UiGraphic* MakeIcon(Engine& engine, const std::string& name, SceneObject* parent,
                    const std::string& iconName, Color color, float fraction, glm::vec2 offset,
                    const UiStyle& style) {
    // The parent is measured now and the icon keeps that size afterwards. A 200 by 80 parent with
    // fraction 0.42 gives 84 by 33.6, hence a square of 33.6. A parent without a RectTransform
    // gets 40, whatever the fraction.
    auto* rect = parent->GetBehaviour<RectTransform>();
    glm::vec2 size = rect ? rect->rectSize() * fraction : glm::vec2(40.0f);
    if (size.x <= 0.0f || size.y <= 0.0f) {
        size = glm::vec2(40.0f);  // a parent not laid out yet
    }
    const float side = std::min(size.x, size.y);
    SceneObject* node = MakeUiNode(engine, name, parent, {0.5f, 0.5f}, {side, side}, offset);
    return AddIconGraphic(node, iconName, color, style);
}

Button* MakeButton(Engine& engine, const std::string& name, SceneObject* parent, glm::vec2 anchor,
                   glm::vec2 size, glm::vec2 position, const std::string& label,
                   const std::string& iconName, Color color, std::function<void()> onClick,
                   const UiStyle& style) {
    // Made before the button's node, so that it draws beneath it.
    AddButtonShadow(engine, name, parent, anchor, size, position, style);
    SceneObject* node = MakeUiNode(engine, name, parent, anchor, size, position);
    UiImage* face = AddButtonFace(node, size, color, style);
    // Comes before the icon and label, which are later children of the same node and so draw over
    // the shine.
    if (style.button.shine) {
        AddButtonShine(engine, node, size, style);
    }
    if (style.button.iconLeftOfLabel) {
        LayOutBeside(engine, name, node, size, label, iconName, style);
    } else {
        LayOutAbove(engine, name, node, size, label, iconName, style);
    }
    auto* button = node->AddBehaviour<Button>();
    // Only the face takes the pressed and disabled tints; icon, label and shine keep their
    // colours.
    button->targetGraphic = face;
    // Calling an empty std::function throws std::bad_function_call, so an empty one is never added
    // as a listener.
    if (onClick) {
        button->onClick.AddListener(std::move(onClick));
    }
    return button;
}

// Hangs at the parent's top right corner, shifted by badgeOffset, and returns the text inside so
// the caller can change it. The radius of half the height makes the ends fully round.
UiText* MakeBadge(Engine& engine, SceneObject* parent, const std::string& text, Color color,
                  const UiStyle& style) {
    const UiCounterLook& look = style.counter;
    SceneObject* badge =
        MakeUiNode(engine, "Badge", parent, {1.0f, 1.0f}, look.badgeSize, look.badgeOffset);
    UiImage* image = AddImage(badge, color, UiShape::RoundedRect, look.badgeSize.y / 2);
    image->outlineWidth = look.badgeOutlineWidth;
    image->outlineColor = Color::White();
    image->raycastTarget = false;
    return MakeFillLabel(engine, "Price", badge, text, look.badgeFont);
}

UiText* MakeCounterPill(Engine& engine, const std::string& name, SceneObject* parent,
                        glm::vec2 anchor, glm::vec2 position, const std::string& iconName,
                        Color iconColor, const UiStyle& style) {
    const UiCounterLook& look = style.counter;
    const glm::vec2 size = look.pillSize;
    SceneObject* pill = MakeUiNode(engine, name, parent, anchor, size, position);
    UiImage* back = AddImage(pill, look.pillColor, UiShape::RoundedRect, size.y / 2);
    back->outlineWidth = look.pillOutlineWidth;
    back->outlineColor = look.pillOutlineColor;
    back->raycastTarget = false;
    // On a pill 200 by 50 the icon is a 44 unit square from 4 to 48 units from the left, and the
    // count's box runs from 64 to 192, so the two never meet there.
    SceneObject* iconNode = MakeUiNode(engine, "Coin", pill, {0.0f, 0.5f},
                                       glm::vec2(size.y * 0.88f), {size.y * 0.08f, 0});
    AddIconGraphic(iconNode, iconName, iconColor, style);
    SceneObject* countBox = MakeUiNode(engine, "Count", pill, {1.0f, 0.5f},
                                       {size.x * 0.64f, size.y * 0.88f}, {-size.y * 0.16f, 0});
    auto* count = countBox->AddBehaviour<UiText>();
    count->text = std::to_string(0);  // g++ 12 warns falsely (-Wrestrict) on = "0"
    count->fontSize = look.countFont;
    count->bold = true;
    // Keeps the last digit in place as the number grows to the left.
    count->align = TextAlign::Right;
    return count;
}

// Returns the card, for the caller to fill. The dimmed panel that covers the canvas is the card's
// parent and holds the AnimatedView, so opening or closing goes through the panel.
SceneObject* MakeModal(Engine& engine, const std::string& name, SceneObject* canvas,
                       glm::vec2 cardSize, const std::string& title, Color titleColor,
                       const UiStyle& style) {
    const UiModalLook& look = style.modal;
    SceneObject* panel = MakeFillNode(engine, name, canvas);
    // Keeps taking hits, so controls drawn before the modal on this canvas cannot be pressed
    // through it.
    AddImage(panel, look.dim, UiShape::Rect);
    auto* view = panel->AddBehaviour<AnimatedView>();
    view->duration = look.openSeconds;
    view->startScale = look.openScale;
    SceneObject* card = MakeUiNode(engine, "Card", panel, {0.5f, 0.5f}, cardSize);
    UiImage* face = AddImage(card, look.cardTop, UiShape::RoundedRect, look.cardRadius);
    face->gradientBottom = look.cardBottom;
    face->outlineWidth = look.cardOutlineWidth;
    face->outlineColor = look.cardOutlineColor;
    // An empty title makes no object. Otherwise the box hangs titleInset below the card's top with
    // the same gap at both sides: a card 600 wide with inset 20 gets a title 560 wide.
    if (!title.empty()) {
        SceneObject* titleBox =
            MakeUiNode(engine, "Title", card, {0.5f, 1.0f},
                       {cardSize.x - 2 * look.titleInset, look.titleHeight}, {0, -look.titleInset});
        auto* text = titleBox->AddBehaviour<UiText>();
        text->text = title;
        // The length is counted in bytes: 14 still gets titleFont, 15 gets longTitleFont.
        text->fontSize = title.size() > 14 ? look.longTitleFont : look.titleFont;
        text->bold = true;
        text->color = titleColor;
    }
    return card;
}

}  // namespace platform
