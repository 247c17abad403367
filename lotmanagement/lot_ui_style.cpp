/*
 * Builds the style once, on the first call, and gives every caller the same constant object;
 * fields not set here keep the defaults of UiStyle.
 */
#include "lotmanagement/lot_ui_style.h"

namespace lotmanagement {

const platform::UiStyle& LotUiStyle() {
    static const platform::UiStyle style = [] {
        platform::UiStyle s;
        s.iconLook = platform::UiIconLook::Parts;
        s.button.topLighten = 0.15f;
        s.button.shadowColor = platform::Color(0, 0, 0, 0.3f);
        s.button.shadowOffset = {0.0f, -8.0f};
        s.button.shine = true;
        s.button.labelCap = 50.0f;
        s.button.tallLabelCap = 50.0f;
        return s;
    }();
    return style;
}

}  // namespace lotmanagement
