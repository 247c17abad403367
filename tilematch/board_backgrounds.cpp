/*
 * Builds the board's backdrop once and restyles it for each look. BackgroundFor turns an index
 * into colours and a pattern number, BuildBackground creates the gradient object with its shapes
 * as children, and ApplyBackground writes a look onto them. BuildBackground sets only places,
 * layers and the gradient's size, so ApplyBackground has to follow before the shapes have their
 * proper size and colour. It relies on the structure made here: the gradient sits on the root and
 * the shapes are its children.
 */
#include "tilematch/board_backgrounds.h"

#include <array>
#include <cmath>

#include "platform/render/sprite_renderer.h"
#include "platform/scene/engine.h"

namespace tilematch {

namespace {

using platform::Color;
using platform::SpriteRenderer;
using platform::SpriteShape;

// Six rows of three; the place formulas in BuildBackground divide by these numbers, so a change
// here needs one there.
constexpr int kShapes = 18;

struct Palette {
    std::uint32_t top, bottom, accent;
};
// Calm colours that keep cream tiles readable.
constexpr std::array<Palette, 10> kPalettes{{{0x5fc6e8, 0x2d7fc1, 0xa7e3f7},
                                             {0x8ad97c, 0x3f9e5a, 0xc4f0b2},
                                             {0xf7a66b, 0xd9604f, 0xffd3a8},
                                             {0xb49cf0, 0x6b58c9, 0xdccffc},
                                             {0x6fd6c4, 0x22918f, 0xb8f0e6},
                                             {0xf58fb4, 0xc2507f, 0xffd0e1},
                                             {0x9fb7d9, 0x4c6a9e, 0xd5e2f5},
                                             {0xf2c65b, 0xd18a2c, 0xffe7a8},
                                             {0x78b9f2, 0x6a4fc2, 0xc7ddfb},
                                             {0x9ad4a0, 0x2f7d7d, 0xd2f1c9}}};

}  // namespace

BackgroundLook BackgroundFor(int index) {
    // The remainder of a negative number is negative in C++, so the count is added and the
    // remainder taken again: -1 becomes 200.
    const int i = ((index % kBackgroundCount) + kBackgroundCount) % kBackgroundCount;
    // The 10 is the size of kPalettes. An added palette is not used until this number and the one
    // in the pattern formula change with it.
    const Palette& p = kPalettes[static_cast<std::size_t>(i % 10)];
    // Each run of ten indices shares one pattern: 57 gives palette 7 and pattern 5 % 4 = 1. The
    // combinations repeat after 40.
    return {Color::Hex(p.top), Color::Hex(p.bottom), Color::Hex(p.accent), (i / 10) % 4};
}

platform::SceneObject* BuildBackground(platform::Engine& engine, float halfWidth,
                                       float halfHeight) {
    platform::SceneObject* root = engine.CreateObject("Background");
    root->setPosition({0.0f, 0.0f, 900.0f});
    auto* fill = root->AddBehaviour<SpriteRenderer>();
    // The extra unit lets the gradient reach half a unit past the view on each side.
    fill->size = {2.0f * halfWidth + 1.0f, 2.0f * halfHeight + 1.0f};
    fill->sortingLayerName = "Background";
    for (int k = 0; k < kShapes; ++k) {
        platform::SceneObject* shape = engine.CreateObject("Shape", root);
        auto* sprite = shape->AddBehaviour<SpriteRenderer>();
        sprite->sortingLayerName = "Background";
        sprite->sortingOrder = 1;
        // A scattered but fixed grid of places.
        const float x = (static_cast<float>(k % 3) - 1.0f) * halfWidth * 0.72f +
                        ((k / 3) % 2 ? 0.35f * halfWidth : 0.0f) - 0.15f * halfWidth;
        // Row centres run from 0.83 of halfHeight at the top down to -0.83. In x, even rows stand
        // at -0.87, -0.15 and 0.57 of halfWidth, and odd rows lie 0.35 further right.
        const float y = halfHeight * (1.0f - 2.0f * (static_cast<float>(k / 3) + 0.5f) / 6.0f);
        shape->setLocalPosition({x, y, 0.0f});
    }
    return root;
}

void ApplyBackground(platform::SceneObject& background, const BackgroundLook& look) {
    if (auto* fill = background.GetBehaviour<SpriteRenderer>()) {
        fill->color = look.top;
        fill->bottomColor = look.bottom;
    }
    for (std::size_t k = 0; k < background.childCount(); ++k) {
        auto* sprite = background.child(k)->GetBehaviour<SpriteRenderer>();
        if (!sprite) {
            continue;
        }
        // The remainders run 0, 2, 4, 1, 3, so neighbouring shapes differ: 0.8, 1.7, 2.6, 1.25,
        // 2.15, then again from 0.8.
        const float size = 0.8f + 0.45f * static_cast<float>((k * 7) % 5);
        sprite->color = Color(look.accent.r, look.accent.g, look.accent.b, 0.28f);
        // The same shapes serve one look after another, so whatever a pattern may have set is put
        // back first. Without the angle reset, circles and hearts would keep the tilt of an
        // earlier diamond or stripe.
        sprite->bottomColor.reset();
        sprite->cornerRadius = 0.0f;
        background.child(k)->setLocalEulerAngles({0, 0, 0});
        switch (look.pattern) {
            case 0:
                sprite->shape = SpriteShape::Ellipse;
                sprite->size = {size, size};
                break;
            case 1:
                sprite->shape = SpriteShape::Rectangle;
                sprite->size = {size * 0.8f, size * 0.8f};
                background.child(k)->setLocalEulerAngles({0, 0, 45});
                break;
            case 2:
                sprite->shape = SpriteShape::Capsule;
                sprite->size = {size * 2.2f, 0.35f * size};
                background.child(k)->setLocalEulerAngles({0, 0, 30});
                break;
            // Pattern 3, and any number outside 0 to 2.
            default:
                sprite->shape = SpriteShape::Icon;
                sprite->icon = platform::Icon::Heart;
                sprite->size = {size, size};
                break;
        }
    }
}

}  // namespace tilematch
