/*
 * Holds the tables of bottle and background looks and finds an entry by index. Each table is a
 * function's static, built on the first call and kept afterwards, so the references handed out
 * stay valid. The position of an entry is its identity: reordering a table changes what an
 * existing index draws.
 */
#include "watersort/skin_styles.h"

#include <algorithm>

namespace watersort {

using platform::Color;

const std::vector<BottleSkinStyle>& BottleSkinStyles() {
    // Classic gives no outline width and so takes the default of 0.022 from the struct.
    static const std::vector<BottleSkinStyle> styles = {
        {"Classic", Color(0.85f, 0.95f, 1.0f, 0.10f), Color(0.92f, 0.97f, 1.0f, 0.90f),
         Color(0.95f, 0.98f, 1.0f, 1.0f), Color(1, 1, 1, 0.45f)},
        {"Frost", Color(0.55f, 0.80f, 1.0f, 0.16f), Color(0.62f, 0.86f, 1.0f, 0.95f),
         Color(0.40f, 0.70f, 1.0f, 1.0f), Color(0.85f, 0.95f, 1.0f, 0.55f), 0.026f},
        {"Golden", Color(1.0f, 0.90f, 0.60f, 0.12f), Color(1.0f, 0.82f, 0.32f, 0.95f),
         Color(0.95f, 0.68f, 0.12f, 1.0f), Color(1.0f, 0.97f, 0.80f, 0.50f), 0.028f},
        {"Neon", Color(1.0f, 0.45f, 0.85f, 0.14f), Color(1.0f, 0.38f, 0.86f, 1.0f),
         Color(0.55f, 0.95f, 1.0f, 1.0f), Color(1.0f, 0.85f, 1.0f, 0.50f), 0.030f},
    };
    return styles;
}

const std::vector<BackgroundStyle>& BackgroundStyles() {
    static const std::vector<BackgroundStyle> styles = {
        {"Lagoon", Color::Hex(0x2A6FDB), Color::Hex(0x12235E), Color(0.70f, 0.90f, 1.0f, 0.10f)},
        {"Sunset", Color::Hex(0xFF8A5B), Color::Hex(0x7B2E8E), Color(1.0f, 0.90f, 0.70f, 0.12f)},
        {"Night", Color::Hex(0x3B2D7A), Color::Hex(0x0B0A24), Color(0.85f, 0.80f, 1.0f, 0.10f)},
        {"Meadow", Color::Hex(0x5CCB7E), Color::Hex(0x1D5C4A), Color(0.90f, 1.0f, 0.80f, 0.12f)},
    };
    return styles;
}

const BottleSkinStyle& BottleSkinStyleAt(int index) {
    const auto& styles = BottleSkinStyles();
    // With four styles, an index of 9 gives entry 3 and -1 gives entry 0. The table must not be
    // empty, or the upper bound would be -1.
    return styles[std::clamp(index, 0, static_cast<int>(styles.size()) - 1)];
}

const BackgroundStyle& BackgroundStyleAt(int index) {
    const auto& styles = BackgroundStyles();
    return styles[std::clamp(index, 0, static_cast<int>(styles.size()) - 1)];
}

}  // namespace watersort
