/*
 * Builds small pieces of UI in code: each builder makes a node under the given parent, adds one
 * graphic to it, sets its look and returns that graphic so the caller can keep adjusting it.
 * MakeGlyphButton combines two steps, a pop button and then a glyph as its child. Nothing is
 * stored here, so a caller that needs a piece later must hold on to the returned pointer.
 */
#include "tilematch/screens/screen_widgets.h"

#include "platform/render/render_system.h"
#include "platform/scene/engine.h"
#include "platform/ui/button.h"
#include "platform/ui/ui_icon.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_kit.h"
#include "platform/ui/ui_text.h"
#include "tilematch/config.h"
#include "tilematch/fruit_pictures.h"
#include "tilematch/screens/popup_parts.h"
#include "tilematch/screens/tile_match_style.h"

namespace tilematch {

using platform::SceneObject;

UiGlyph* MakeGlyph(platform::Engine& engine, const std::string& name, SceneObject* parent,
                   glm::vec2 anchor, glm::vec2 size, glm::vec2 position, Glyph glyph,
                   platform::Color color) {
    SceneObject* node = platform::MakeUiNode(engine, name, parent, anchor, size, position);
    auto* picture = node->AddBehaviour<UiGlyph>();
    picture->SetGlyph(glyph);
    picture->color = color;
    return picture;
}

// Returns the icon as its UiGraphic base, so callers can recolour it without depending on the icon
// class.
platform::UiGraphic* MakeIconImage(platform::Engine& engine, const std::string& name,
                                   SceneObject* parent, glm::vec2 anchor, glm::vec2 size,
                                   glm::vec2 position, const std::string& iconName,
                                   platform::Color color) {
    SceneObject* node = platform::MakeUiNode(engine, name, parent, anchor, size, position);
    auto* icon = node->AddBehaviour<platform::UiIcon>();
    icon->icon = platform::IconNamed(iconName);
    icon->color = color;
    icon->outlineWidth = 4.0f;
    return icon;
}

platform::UiImage* MakeItemPicture(platform::Engine& engine, const std::string& name,
                                   SceneObject* parent, float side, int kind) {
    SceneObject* node =
        platform::MakeUiNode(engine, name, parent, {0.5f, 0.5f}, {side, side}, {0, 0});
    platform::UiImage* picture = platform::AddImage(node, platform::Color::White());
    picture->shape = platform::UiShape::Picture;
    // The picture takes no touches itself, so it cannot block a control it is laid over.
    picture->raycastTarget = false;
    auto* render = engine.FindSystem<platform::RenderSystem>();
    // The theme is read once, here: a picture already built keeps its id when Config::currTheme
    // changes later. Without a render system the id is -1.
    picture->pictureId =
        render ? ItemPictureId(*render, ItemPicturePath(ThemeName(Config::currTheme), kind)) : -1;
    return picture;
}

// Searches the nodes under the button for its text; a null button gives null, so callers must
// check the result.
platform::UiText* ButtonLabel(platform::Button* button) {
    return button ? button->object().GetBehaviourInChildren<platform::UiText>(true) : nullptr;
}

UiGlyph* MakeGlyphButton(platform::Engine& engine, const std::string& name, SceneObject* parent,
                         glm::vec2 anchor, float side, glm::vec2 position, Glyph glyph,
                         platform::Color color, std::function<void()> onClick,
                         platform::Button** button) {
    platform::Button* made = MakePopButton(engine, name, parent, anchor, {side, side}, position, "",
                                           "", color, std::move(onClick));
    // The button is handed back through an optional out parameter, because the return value is
    // already taken by the glyph.
    if (button) {
        *button = made;
    }
    // The glyph covers 62% of the button's side, centred: a side of 100 gives a glyph of 62.
    return MakeGlyph(engine, name + "Glyph", &made->object(), {0.5f, 0.5f},
                     {side * 0.62f, side * 0.62f}, {0, 0}, glyph, platform::Color::White());
}

platform::UiImage* MakeOffMark(platform::Engine& engine, SceneObject* parent) {
    SceneObject* node = platform::MakeUiNode(engine, "Off", parent, {0.5f, 0.5f}, {150, 22});
    node->setLocalEulerAngles({0.0f, 0.0f, 45.0f});
    // The corner radius of 11 is half the bar's height of 22, which makes its ends fully round.
    platform::UiImage* bar =
        platform::AddImage(node, tm_colors::kRed, platform::UiShape::RoundedRect, 11.0f);
    bar->outlineWidth = 4.0f;
    bar->outlineColor = platform::Color::White();
    bar->raycastTarget = false;
    node->SetActive(false);
    return bar;
}

}  // namespace tilematch
