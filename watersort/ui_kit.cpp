/*
 * Builds interface pieces out of scene objects and their behaviours. Place and Fill create a child
 * with a fixed or stretched rectangle, AddImage, AddText and AddIcon put graphics on it, and the
 * button, badge, coin pill and modal builders combine these. Parents have to exist before their
 * children, and an icon is also measured from its parent's current rectangle. Each builder returns
 * the part a caller is likely to go on with, such as the count text or the card, and no state is
 * kept here between calls.
 */
#include "watersort/ui_kit.h"

#include "platform/ui/animated_view.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/ui_object.h"
#include "watersort/ui_graphics.h"

namespace watersort::ui {
namespace {

// Blends towards white by t and then puts back the alpha of c, so a translucent colour stays as
// translucent as it was. With kBlue and t = 0.18 the red part goes from 0.27 to about 0.40.
platform::Color Lighter(const platform::Color& c, float t) {
    return platform::Color::Lerp(c, colours::kWhite, t).WithAlpha(c.a);
}

// The black it blends with is opaque, so without WithAlpha a translucent colour would also gain
// opacity. With kBlue and t = 0.12 the blue part drops from 0.98 to about 0.86.
platform::Color Darker(const platform::Color& c, float t) {
    return platform::Color::Lerp(c, platform::Color(0, 0, 0, 1), t).WithAlpha(c.a);
}

}  // namespace

platform::SceneObject* MakeCanvas(platform::Engine& engine, std::string name, int order) {
    platform::SceneObject* canvas = platform::CreateCanvasObject(engine, std::move(name), order);
    auto* scaler = canvas->AddBehaviour<platform::CanvasScaler>();
    scaler->referenceResolution = {540.0f, 960.0f};
    // Halfway between matching the width and matching the height, so a screen of another shape
    // than 540 x 960 is not scaled by one side alone.
    scaler->matchWidthOrHeight = 0.5f;
    return canvas;
}

platform::SceneObject* Place(platform::Engine& engine, platform::SceneObject* parent,
                             std::string name, glm::vec2 anchor, glm::vec2 size,
                             glm::vec2 position) {
    platform::SceneObject* o = platform::CreateUiObject(engine, std::move(name), parent);
    // The RectTransform has to come with CreateUiObject, because the result is used at once.
    o->GetBehaviour<platform::RectTransform>()->AnchorAt(anchor, size, position);
    return o;
}

platform::SceneObject* Fill(platform::Engine& engine, platform::SceneObject* parent,
                            std::string name) {
    platform::SceneObject* o = platform::CreateUiObject(engine, std::move(name), parent);
    o->GetBehaviour<platform::RectTransform>()->Stretch();
    return o;
}

platform::UiImage* AddImage(platform::SceneObject* o, platform::Color colour,
                            platform::UiShape shape, float radius) {
    auto* image = o->AddBehaviour<platform::UiImage>();
    image->color = colour;
    image->shape = shape;
    image->cornerRadius = radius;
    return image;
}

platform::UiText* AddText(platform::Engine& engine, platform::SceneObject* parent, std::string name,
                          std::string text, float size, platform::Color colour, bool bold) {
    // The text gets its own stretched child, so a caller can later give the label a smaller
    // rectangle without touching the parent, as MakeButton does when there is an icon too.
    platform::SceneObject* o = Fill(engine, parent, std::move(name));
    auto* label = o->AddBehaviour<platform::UiText>();
    label->text = std::move(text);
    label->fontSize = size;
    label->color = colour;
    label->bold = bold;
    return label;
}

platform::UiGraphic* AddIcon(platform::Engine& engine, platform::SceneObject* parent,
                             std::string name, std::string icon, platform::Color colour,
                             float fraction, glm::vec2 offset) {
    // The size is read once, here: resizing the parent later does not resize the icon. With no
    // RectTransform, or a side that is zero or negative, the icon becomes 40 x 40 and fraction
    // plays no part.
    auto* rect = parent->GetBehaviour<platform::RectTransform>();
    glm::vec2 size = rect ? rect->rectSize() * fraction : glm::vec2(40.0f);
    if (size.x <= 0.0f || size.y <= 0.0f) {
        size = glm::vec2(40.0f);
    }
    // The shorter side gives a square that fits both ways. A 180 x 68 parent at 0.42 gives 75.6 x
    // 28.56, so the icon is 28.56 on each side.
    const float side = std::min(size.x, size.y);
    platform::SceneObject* o =
        Place(engine, parent, std::move(name), {0.5f, 0.5f}, {side, side}, offset);
    auto* image = o->AddBehaviour<IconGraphic>();
    image->icon = IconNamed(icon);
    image->color = colour;
    return image;
}

platform::Button* MakeButton(platform::Engine& engine, platform::SceneObject* parent,
                             std::string name, glm::vec2 anchor, glm::vec2 size, glm::vec2 position,
                             const ButtonStyle& style, const std::string& label,
                             const std::string& icon, std::function<void()> onClick) {
    const platform::UiShape shape =
        style.round ? platform::UiShape::Circle : platform::UiShape::RoundedRect;
    // The shadow sits below the button as a sibling, so the button's press look leaves it.
    // Appending in place: g++ 12 warns falsely (-Wrestrict) about name + "literal".
    std::string shadowName = name;
    shadowName.append("Shadow");
    // Being a sibling, the shadow does not follow the returned button. Code that moves or hides
    // the button has to do the same to the object named with "Shadow" at the end.
    platform::SceneObject* shadow =
        Place(engine, parent, std::move(shadowName), anchor, size, position + glm::vec2(0, -6));
    AddImage(shadow, platform::Color(0, 0, 0, 0.28f), shape, style.radius)->raycastTarget = false;
    platform::SceneObject* o = Place(engine, parent, name, anchor, size, position);
    auto* face = AddImage(o, Lighter(style.face, 0.18f), shape, style.radius);
    face->gradientBottom = Darker(style.face, 0.12f);
    face->outlineWidth = 3.0f;
    face->outlineColor = Darker(style.face, 0.35f);
    // Hung from the top edge, 20% of the height down and 28% tall. On a button 100 high it covers
    // 20 to 48 units below the top.
    platform::SceneObject* shine = Place(engine, o, "Shine", {0.5f, 1.0f},
                                         {size.x * 0.78f, size.y * 0.28f}, {0, -size.y * 0.2f});
    AddImage(shine, platform::Color(1, 1, 1, 0.28f), shape, style.radius * 0.6f)->raycastTarget =
        false;
    auto* button = o->AddBehaviour<platform::Button>();
    button->targetGraphic = face;
    // An empty std::function throws when it is called, so it is not registered. The button is
    // still built, and a caller can add a listener later.
    if (onClick) {
        button->onClick.AddListener(std::move(onClick));
    }
    if (!icon.empty()) {
        // Next to a label the icon is smaller and moves up by 12% of the height to make room for
        // the text below.
        const bool withLabel = !label.empty();
        AddIcon(engine, o, "Icon", icon, colours::kWhite, withLabel ? 0.42f : 0.58f,
                withLabel ? glm::vec2(0, size.y * 0.12f) : glm::vec2(0, 0));
    }
    if (!label.empty()) {
        // The font is 42% of the height under a cap that depends on the height. A height of 68
        // gives 28.56, 80 gives 33.6 cut to 30, and 120 gives 50.4 cut to 46.
        const float fontSize = std::min(size.y * 0.42f, size.y > 90.0f ? 46.0f : 30.0f);
        platform::UiText* text = AddText(engine, o, "Label", label, fontSize);
        if (!icon.empty()) {
            auto* rect = text->object().GetBehaviour<platform::RectTransform>();
            // Replaces the stretched rectangle from AddText with a strip at the bottom, and the
            // font size chosen above with a smaller one. On a 100 x 100 button the strip runs from
            // 6 to 46 units above the bottom and the icon from 41 to 83.
            rect->AnchorAt({0.5f, 0.0f}, {size.x, size.y * 0.4f}, {0, size.y * 0.06f});
            text->fontSize = size.y * 0.22f;
        }
    }
    return button;
}

platform::UiText* AddBadge(platform::Engine& engine, platform::SceneObject* parent,
                           const std::string& text, platform::Color colour) {
    // The pivot is the top right corner too, so the offset makes the badge stick out 4 units to
    // the right and 6 above its parent. The radius of 13 is half the height, which rounds the ends
    // fully.
    platform::SceneObject* badge = Place(engine, parent, "Badge", {1.0f, 1.0f}, {46, 26}, {4, 6});
    auto* image = AddImage(badge, colour, platform::UiShape::RoundedRect, 13.0f);
    image->outlineWidth = 2.0f;
    image->outlineColor = colours::kWhite;
    image->raycastTarget = false;
    platform::UiText* label = AddText(engine, badge, "Price", text, 18.0f);
    return label;
}

platform::UiText* MakeCoinPill(platform::Engine& engine, platform::SceneObject* parent,
                               std::string name, glm::vec2 anchor, glm::vec2 position) {
    platform::SceneObject* pill =
        Place(engine, parent, std::move(name), anchor, {150, 50}, position);
    auto* back = AddImage(pill, platform::Color(0.05f, 0.08f, 0.22f, 0.55f),
                          platform::UiShape::RoundedRect, 25.0f);
    back->outlineWidth = 2.0f;
    back->outlineColor = platform::Color(1, 1, 1, 0.35f);
    back->raycastTarget = false;
    // In the pill, 150 wide, the coin covers 4 to 48 from the left and the count box 46 to 142.
    // The number is aligned right, so longer numbers grow towards the coin; changing one size
    // means checking the other.
    platform::SceneObject* coin = Place(engine, pill, "Coin", {0.0f, 0.5f}, {44, 44}, {4, 0});
    auto* icon = coin->AddBehaviour<IconGraphic>();
    icon->icon = platform::Icon::Coin;
    icon->color = colours::kGold;
    platform::SceneObject* countBox = Place(engine, pill, "Count", {1.0f, 0.5f}, {96, 44}, {-8, 0});
    auto* count = countBox->AddBehaviour<platform::UiText>();
    count->text = std::to_string(0);  // g++ 12 warns falsely (-Wrestrict) on = "0"
    count->fontSize = 28.0f;
    count->bold = true;
    count->align = platform::TextAlign::Right;
    return count;
}

platform::SceneObject* MakeModal(platform::Engine& engine, platform::SceneObject* canvas,
                                 std::string name, glm::vec2 cardSize, const std::string& title,
                                 platform::Color titleColour) {
    platform::SceneObject* panel = Fill(engine, canvas, std::move(name));
    AddImage(panel, platform::Color(0.02f, 0.03f, 0.10f, 0.62f), platform::UiShape::Rect);
    // The view sits on the panel, not on the card, so the dim and the card are shown and hidden
    // together. Callers reach it through the parent of the returned card.
    auto* view = panel->AddBehaviour<platform::AnimatedView>();
    view->duration = 0.22f;
    view->startScale = 0.85f;
    platform::SceneObject* card = Place(engine, panel, "Card", {0.5f, 0.5f}, cardSize, {0, 0});
    auto* face = AddImage(card, platform::Color(1, 1, 1, 1), platform::UiShape::RoundedRect, 34.0f);
    face->gradientBottom = platform::Color(0.86f, 0.91f, 1.0f, 1.0f);
    face->outlineWidth = 5.0f;
    face->outlineColor = platform::Color(0.55f, 0.70f, 1.0f, 1.0f);
    if (!title.empty()) {
        platform::SceneObject* titleBox =
            Place(engine, card, "Title", {0.5f, 1.0f}, {cardSize.x - 40, 70}, {0, -20});
        auto* text = titleBox->AddBehaviour<platform::UiText>();
        text->text = title;
        // size() counts bytes, so accented or non-Latin letters in UTF-8 reach the limit sooner.
        // "Not enough coins" has 16 and gets 34.
        text->fontSize = title.size() > 14 ? 34.0f : 40.0f;
        text->bold = true;
        text->color = titleColour;
    }
    return card;
}

}  // namespace watersort::ui
