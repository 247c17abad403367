#include "watersort/bottle_color_sets.h"

namespace watersort {
namespace {

using platform::Color;

// Layers of bottle `bottle` in a set of `colours` colours, bottom first: each bottle holds
// four different colours and the whole set holds every colour four times. The step keeps
// neighbouring bottles from sharing a top colour, so the opening needs a little thought.
LayerColors CyclicBottle(int colours, int bottle, int step) {
    const std::vector<Color>& palette = LevelPalette();
    LayerColors layers{};
    for (int layer = 0; layer < kBottleCapacity; ++layer) {
        layers[layer] = palette[(bottle + layer * step) % colours];
    }
    return layers;
}

BottleColorController MakeTemplateSets() {
    NumberOfBottlesInLevel set;
    for (int bottle = 0; bottle < 6; ++bottle) {
        BottleColors colours;
        if (bottle < 3) {
            // Three colours cannot give four different layers; a 3-cycle with a repeat.
            const std::vector<Color>& p = LevelPalette();
            colours.bottleColors3 = {p[bottle % 3], p[(bottle + 1) % 3], p[(bottle + 2) % 3],
                                     p[bottle % 3]};
        }
        if (bottle < 5) {
            colours.bottleColors5 = CyclicBottle(5, bottle, 2);
        }
        colours.bottleColors6 = CyclicBottle(6, bottle, 1);
        set.bottles.push_back(colours);
    }
    BottleColorController controller;
    controller.sets.push_back(std::move(set));
    return controller;
}

}  // namespace

const std::vector<Color>& LevelPalette() {
    static const std::vector<Color> palette = {
        Color::Hex(0xF2433B),  // red
        Color::Hex(0x3D7BF2),  // blue
        Color::Hex(0xFFD23F),  // yellow
        Color::Hex(0x3CC46A),  // green
        Color::Hex(0xA35BF0),  // violet
        Color::Hex(0xFF8C2E),  // orange
        Color::Hex(0x38D6E0),  // cyan
        Color::Hex(0xFF6FB5),  // pink
        Color::Hex(0x8C5A34),  // brown
        Color::Hex(0xA8E04A),  // lime
        Color::Hex(0x1F3F9E),  // navy
        Color::Hex(0xB8C2CC),  // silver
    };
    return palette;
}

std::vector<Color> DefaultRandomColors() {
    return {Color(1, 0, 0), Color(0, 1, 0), Color(0, 0, 1),
            Color(1, 1, 0), Color(1, 0, 1), Color(0, 1, 1)};
}

const BottleColorController& TemplateColorSets() {
    static const BottleColorController sets = MakeTemplateSets();
    return sets;
}

}  // namespace watersort
