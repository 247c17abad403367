/*
 * Supplies the one UiStyle of these screens: the first call fills it in, and later calls return a
 * reference to that same object. A caller may therefore keep the reference.
 */
#include "tilematch/screens/tile_match_style.h"

namespace tilematch {

const platform::UiStyle& TileMatchUiStyle() {
    static const platform::UiStyle style = [] {
        // Fields not set below keep whatever UiStyle's own construction gives them.
        platform::UiStyle s;
        s.iconLook = platform::UiIconLook::Parts;
        s.button.cornerFraction = 0.34f;
        s.button.topLighten = 0.12f;
        s.button.bottomDarken = 0.22f;
        s.button.outlineWidth = 5.0f;
        s.button.outlineColor = platform::Color(1, 1, 1, 0.85f);
        s.button.shadowColor = platform::Color(0.15f, 0.07f, 0.02f, 0.35f);
        s.button.shadowOffset = {0.0f, -10.0f};
        s.button.shine = true;
        s.button.labelCap = 56.0f;
        s.button.tallLabelCap = 64.0f;
        s.modal.dim = platform::Color(0.03f, 0.05f, 0.08f, 0.66f);
        // Card colours come from tm_colors, so a change there reaches the cards too.
        s.modal.cardTop = tm_colors::kCardTop;
        s.modal.cardBottom = tm_colors::kCardBottom;
        s.modal.cardOutlineColor = tm_colors::kCardRim;
        s.modal.cardOutlineWidth = 12.0f;
        s.counter.pillColor = platform::Color(0.02f, 0.18f, 0.2f, 0.55f);
        return s;
    }();
    return style;
}

}  // namespace tilematch
