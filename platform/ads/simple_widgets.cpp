/*
 * Builds the pieces of a simple ad screen as scene objects under a parent, handing back references
 * so that callers can adjust them further. A canvas root is made first and the other widgets are
 * hung below it. Panels and texts share one placement helper, a button is a panel with more added,
 * and backdrops and button captions stretch over their parent instead. No state is kept here
 * between calls.
 */
#include "platform/ads/simple_widgets.h"

#include <utility>

#include "platform/ui/canvas.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/ui_object.h"

namespace platform::ads {
namespace {

// The object returned by CreateUiObject has to carry a RectTransform already, as it is used here
// without a check.
SceneObject& MakePlaced(SceneObject& parent, std::string name, const WidgetPlace& place) {
    SceneObject* object = CreateUiObject(parent.engine(), std::move(name), &parent);
    object->GetBehaviour<RectTransform>()->AnchorAt(place.anchor, place.size, place.position);
    return *object;
}

}  // namespace

SceneObject& MakeOverlayCanvas(Engine& engine, std::string name, int sortingOrder) {
    SceneObject* root = CreateCanvasObject(engine, std::move(name), sortingOrder);
    auto* scaler = root->AddBehaviour<CanvasScaler>();
    scaler->referenceResolution = {540.0f, 960.0f};
    scaler->matchWidthOrHeight = 0.5f;
    return *root;
}

UiImage& AddBackdrop(SceneObject& parent, Color color) {
    SceneObject* object = CreateUiObject(parent.engine(), "Backdrop", &parent);
    object->GetBehaviour<RectTransform>()->Stretch();
    auto* image = object->AddBehaviour<UiImage>();
    image->color = color;
    return *image;
}

UiImage& AddPanel(SceneObject& parent, std::string name, WidgetPlace place, Color color) {
    auto* image = MakePlaced(parent, std::move(name), place).AddBehaviour<UiImage>();
    image->shape = UiShape::RoundedRect;
    image->cornerRadius = 18.0f;
    image->color = color;
    return *image;
}

UiText& AddText(SceneObject& parent, std::string name, std::string text, float fontSize,
                WidgetPlace place, Color color) {
    auto* label = MakePlaced(parent, std::move(name), place).AddBehaviour<UiText>();
    label->text = std::move(text);
    label->fontSize = fontSize;
    label->color = color;
    return *label;
}

Button& AddButton(SceneObject& parent, std::string name, std::string label, WidgetPlace place,
                  Color color, std::function<void()> onClick) {
    UiImage& face = AddPanel(parent, std::move(name), place, color);
    // The Button goes on the same object as the panel's image, and the caption hangs below that
    // object so that stretching it covers the face. The color argument tints the face; the caption
    // keeps UiText's default colour.
    auto* button = face.object().AddBehaviour<Button>();
    button->onClick.AddListener(std::move(onClick));
    SceneObject* text = CreateUiObject(parent.engine(), "Label", &face.object());
    text->GetBehaviour<RectTransform>()->Stretch();
    auto* caption = text->AddBehaviour<UiText>();
    caption->text = std::move(label);
    caption->fontSize = 26.0f;
    caption->bold = true;
    return *button;
}

}  // namespace platform::ads
