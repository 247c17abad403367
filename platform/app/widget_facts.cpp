/*
 * Collects JSON facts by probing one object for each kind of behaviour in turn, so an object with
 * several of them reports several keys, and an absent one adds no key.
 */
#include "platform/app/widget_facts.h"

#include "platform/render/colour_symbols.h"
#include "platform/scene/automation_hint.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/selectable.h"
#include "platform/ui/slider.h"
#include "platform/ui/toggle.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_text.h"

namespace platform {

// Other keys already in out are kept. It must hold an object or null, as indexing any other JSON
// kind by name throws.
void DescribeWidgetsOf(const SceneObject& object, nlohmann::json& out) {
    if (const auto* text = object.GetBehaviour<UiText>()) {
        out["text"] = text->text;
    }
    if (const auto* selectable = object.GetBehaviour<UiSelectable>()) {
        out["interactable"] = selectable->IsInteractable();
    }
    // Without a fill method the fill amount has no visible meaning, so it is left out.
    if (const auto* image = object.GetBehaviour<UiImage>();
        image && image->fillMethod != UiFillMethod::None) {
        out["fill"] = image->fillAmount;
    }
    if (const auto* slider = object.GetBehaviour<Slider>()) {
        out["slider"] = slider->value();
    }
    if (const auto* toggle = object.GetBehaviour<Toggle>()) {
        out["toggle"] = toggle->isOn();
    }
    // A hint that names no object is skipped whole; target, direction and swipe appear only when
    // set.
    if (const auto* hint = object.GetBehaviour<AutomationHint>(); hint && !hint->object.empty()) {
        nlohmann::json facts{{"object", hint->object}, {"move", hint->move}};
        if (!hint->target.empty()) {
            facts["target"] = hint->target;
        }
        if (!hint->direction.empty()) {
            facts["direction"] = hint->direction;
        }
        if (hint->swipe) {
            // Two bare numbers become a JSON array, so a swipe of (0, -120) reads [0.0, -120.0].
            facts["swipe"] = {hint->swipe->x, hint->swipe->y};
        }
        out["hint"] = std::move(facts);
    }
    if (const auto* symbol = object.GetBehaviour<ColourSymbolRenderer>()) {
        out["symbol"] = ColourSymbolName(symbol->symbol);
    }
    // An empty list leaves the key out; otherwise order and duplicates are kept.
    if (const auto* list = object.GetBehaviour<ColourSymbolList>();
        list && !list->symbols.empty()) {
        nlohmann::json names = nlohmann::json::array();
        for (ColourSymbol s : list->symbols) {
            names.push_back(ColourSymbolName(s));
        }
        out["symbols"] = std::move(names);
    }
}

}  // namespace platform
