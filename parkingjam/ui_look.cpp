/*
 * Fills one platform style with this game's button, modal and counter values and shares it
 * read-only; fields not set here keep the platform's defaults.
 */
#include "parkingjam/ui_look.h"

namespace parkingjam {

namespace {

platform::UiStyle MakeStyle() {
    platform::UiStyle s;
    s.iconLook = platform::UiIconLook::Parts;
    s.button.topLighten = 0.12f;
    s.button.bottomDarken = 0.2f;
    s.button.shadowColor = platform::Color(0, 0, 0, 0.25f);
    s.button.shadowOffset = {0.0f, -10.0f};
    s.button.shine = true;
    s.button.labelCap = 60.0f;
    s.modal.cardBottom = platform::Color::Hex(0xFFF4D6);
    s.modal.cardOutlineColor = platform::Color::Hex(0xFFC53D);
    s.counter.pillSize = {250.0f, 96.0f};
    s.counter.pillColor = platform::Color::Hex(0x23364A).WithAlpha(0.85f);
    s.counter.countFont = 50.0f;
    return s;
}

}  // namespace

// Built on the first call and kept until the program ends, so callers may hold the reference.
const platform::UiStyle& Style() {
    static const platform::UiStyle style = MakeStyle();
    return style;
}

}  // namespace parkingjam
