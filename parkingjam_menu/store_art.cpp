/*
 * Draws the store's pictures out of plain UI shapes, with no image files. DrawLook and DrawTrail
 * look up their paint in store_catalogue and hand a position, a scale and two colours to Car,
 * which builds the vehicle from Piece calls. Pieces are added back to front, so the order of the
 * calls decides what covers what.
 */
#include "parkingjam_menu/store_art.h"

#include <string>

#include "platform/ui/ui_image.h"
#include "platform/ui/ui_kit.h"
#include "shell/progress/store_catalogue.h"

namespace store_art {
namespace {

using platform::Color;
using platform::SceneObject;

platform::UiImage* Piece(platform::Engine& e, SceneObject* parent, const std::string& name,
                         glm::vec2 at, glm::vec2 size, Color colour, float radius,
                         platform::UiShape shape = platform::UiShape::RoundedRect) {
    platform::UiImage* image =
        platform::MakeCard(e, name, parent, {0.5f, 0.5f}, size, at, colour, radius);
    image->shape = shape;
    // The art is decoration only and must not catch taps meant for the controls around it.
    image->raycastTarget = false;
    return image;
}

// A top-down car pointing up, centred at `at`, `scale` of a 120 x 220 unit body.
void Car(platform::Engine& e, SceneObject* parent, glm::vec2 at, float scale, Color body,
         Color accent) {
    SceneObject* car = platform::MakeUiNode(e, "Car", parent, {0.5f, 0.5f}, {120, 220}, at);
    car->setLocalScale({scale, scale, 1.0f});
    const Color tyre = Color::Hex(0x24272D);
    // Tyres go in before the body. Centred at 62 and 18 wide, they reach from 53 to 71, so 11
    // units show beyond the body's edge at 60.
    for (float x : {-62.0f, 62.0f}) {
        for (float y : {62.0f, -62.0f}) {
            Piece(e, car, "Tyre", {x, y}, {18, 44}, tyre, 8);
        }
    }
    platform::UiImage* shell = Piece(e, car, "Body", {0, 0}, {120, 220}, body, 40);
    shell->outlineWidth = 5;
    shell->outlineColor = Color::Hex(0x1d2433).WithAlpha(0.6f);
    Piece(e, car, "Stripe", {0, 0}, {26, 216}, accent, 10);
    Piece(e, car, "Windscreen", {0, 38}, {96, 40}, Color::Hex(0x9ED8F5), 12);
    Piece(e, car, "Roof", {0, -14}, {92, 64}, accent.WithAlpha(0.85f), 16);
    Piece(e, car, "RearWindow", {0, -62}, {88, 26}, Color::Hex(0x9ED8F5), 10);
    for (float x : {-38.0f, 38.0f}) {
        Piece(e, car, "Headlight", {x, 104}, {26, 12}, Color::Hex(0xFFF6C8), 6);
        Piece(e, car, "TailLight", {x, -104}, {24, 10}, Color::Hex(0xE8383D), 5);
    }
}

}  // namespace

// The index wraps at kItems, so one past the end repeats a look instead of reading outside the
// table.
void DrawLook(platform::Engine& engine, SceneObject* parent, int index) {
    const auto& look =
        store_catalogue::kLooks[static_cast<std::size_t>(index) % store_catalogue::kItems];
    Piece(engine, parent, "Glow", {0, 0}, {200, 200}, look.body.WithAlpha(0.18f), 100,
          platform::UiShape::Circle);
    Car(engine, parent, {0, 0}, 0.8f, look.body, look.accent);
}

void DrawTrail(platform::Engine& engine, SceneObject* parent, int index) {
    const Color colour =
        store_catalogue::kTrails[static_cast<std::size_t>(index) % store_catalogue::kItems].colour;
    // Each puff is smaller, fainter and lower than the one before: puff 0 is 40 wide at y -8 with
    // alpha 0.9, puff 4 is 16 wide at y -104 with alpha 0.3.
    for (int k = 0; k < 5; ++k) {
        const float size = 40.0f - 6.0f * static_cast<float>(k);
        Piece(engine, parent, "Puff" + std::to_string(k), {0, -8.0f - 24.0f * k}, {size, size},
              colour.WithAlpha(0.9f - 0.15f * static_cast<float>(k)), size / 2,
              platform::UiShape::Circle);
    }
    // At half scale the car spans y 3 to 113, so its tail overlaps the first puff, which reaches
    // up to 12.
    Car(engine, parent, {0, 58}, 0.5f, Color::Hex(0x868E96), Color::Hex(0xDEE2E6));
}

}  // namespace store_art
