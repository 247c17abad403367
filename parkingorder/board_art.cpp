/*
 * Builds the Parking Order board's visuals out of layered shapes. RegisterBoardTemplates registers
 * a builder for each car colour and road kind under the names that CarTemplateName and
 * RoadTemplateName return, while BuildZoneObject makes a zone directly at its place in the layout.
 * Cars, bays and symbols take their colours through CarColor, ZoneTint and ColourSymbolOf, which
 * share one mapping from zone colour to colour-blind palette entry. The sorting orders below stack
 * bays, roads, cars and markers.
 */
#include "parkingorder/board_art.h"

#include <array>
#include <cmath>

#include "parkingorder/board/zone_layout.h"
#include "parkingorder/car_controller.h"
#include "platform/render/colour_symbols.h"
#include "platform/render/sprite_renderer.h"
#include "shell/progress/colour_blind_mode.h"

namespace parkingorder {

namespace {

using platform::Color;
using platform::SceneObject;
using platform::SpriteRenderer;
using platform::SpriteShape;

// Higher orders draw on top: bay -10, marker ring -9, roads 0, bay symbol 1, resting car 21, badge
// 40. The ring thus lies under a parked car while its check badge stays visible above it.
constexpr int kZoneOrder = -10;
constexpr int kMarkerRingOrder = -9;
constexpr int kMarkerBadgeOrder = 40;
constexpr int kCarRestOrder = 21;
constexpr int kBaySymbolOrder = 1;  // above the roads, below the cars

// The colour-blind palette's entries for blue, red, yellow, green and pink: the five of its
// twelve that lie furthest apart.
constexpr std::array<int, kColorCount> kColourBlindEntry{1, 0, 2, 6, 4};

// Lengths of the three road templates: a hexagon side, a long and a short diagonal.
constexpr std::array<float, 3> kRoadLength{kHexRadius, 2.0f * kHexRadius, 1.7320508f * kHexRadius};
// Same index order as kRoadLength and as the result of RoadTemplateFor: side, long diagonal, short
// diagonal. Reordering one without the others would join zones with roads of the wrong length.
constexpr std::array<const char*, 3> kRoadNames{"po_road_side", "po_road_long", "po_road_short"};

// Scales the colour channels and keeps alpha; by = 0.35 leaves 65% of each channel.
Color Darker(Color c, float by) {
    return {c.r * (1.0f - by), c.g * (1.0f - by), c.b * (1.0f - by), c.a};
}

Color Lighter(Color c, float by) {
    return Color::Lerp(c, Color::White(), by);
}

// Each call adds another renderer to the same object, so one object carries many shapes. The
// returned pointer lets the caller set outline, icon or fill afterwards.
SpriteRenderer* AddShape(SceneObject* object, SpriteShape shape, glm::vec2 size, glm::vec2 offset,
                         Color color, int order) {
    auto* sprite = object->AddBehaviour<SpriteRenderer>();
    sprite->shape = shape;
    sprite->size = size;
    sprite->offset = offset;
    sprite->color = color;
    sprite->sortingOrder = order;
    return sprite;
}

SpriteRenderer* AddRounded(SceneObject* object, glm::vec2 size, glm::vec2 offset, float radius,
                           Color color, int order) {
    auto* sprite = AddShape(object, SpriteShape::Rectangle, size, offset, color, order);
    sprite->cornerRadius = radius;
    return sprite;
}

// The colour's symbol while the colour-blind mode is on, `size` units across at `at`.
void AddColourSymbol(platform::Engine& engine, SceneObject* parent, ZoneColor color, glm::vec2 at,
                     float size, int order) {
    // The mode is read while the object is being built; nothing here adds or removes the symbol on
    // an object that already exists. None has to stop here, because ColourSymbolOf has no entry
    // for it.
    if (!ColourBlindMode::IsOn() || color == ZoneColor::None) {
        return;
    }
    // The symbol gets a child object of its own, so it moves with the car or bay it marks.
    SceneObject* holder = engine.CreateObject("ColourSymbol", parent);
    holder->setLocalPosition({at.x, at.y, 0.0f});
    auto* symbol = holder->AddBehaviour<platform::ColourSymbolRenderer>();
    symbol->symbol = ColourSymbolOf(color);
    symbol->size = size;
    symbol->sortingOrder = order;
}

// All parts share one sorting order, so their stacking rests on the order in which they are added;
// inserting a part in the wrong place would cover or hide others.
SceneObject* BuildCar(platform::Engine& engine, SceneObject* parent, ZoneColor color) {
    SceneObject* car = engine.CreateObject("Car" + std::string(ColorName(color)), parent);
    const Color body = CarColor(color);
    const int o = kCarRestOrder;
    // Nose along +x. Parts in drawing order: shadow, wheels, body, glass, roof, lights.
    AddShape(car, SpriteShape::Ellipse, {1.22f, 0.78f}, {0.03f, -0.06f}, Color(0, 0, 0, 0.22f), o);
    for (float x : {-0.32f, 0.34f}) {
        for (float y : {-0.32f, 0.32f}) {
            AddRounded(car, {0.27f, 0.13f}, {x, y}, 0.05f, Color::Hex(0x262A31), o);
        }
    }
    auto* shell = AddRounded(car, {1.14f, 0.64f}, {0.0f, 0.0f}, 0.24f, body, o);
    shell->outlineWidth = 0.035f;
    shell->outlineColor = Darker(body, 0.35f);
    AddRounded(car, {0.2f, 0.5f}, {0.2f, 0.0f}, 0.08f, Color::Hex(0xCDEFFF), o);
    AddRounded(car, {0.14f, 0.46f}, {-0.38f, 0.0f}, 0.06f, Color::Hex(0xB7DDF2), o);
    auto* roof = AddRounded(car, {0.42f, 0.5f}, {-0.1f, 0.0f}, 0.14f, Lighter(body, 0.25f), o);
    roof->outlineWidth = 0.02f;
    roof->outlineColor = Darker(body, 0.2f);
    // Headlights as round eyes with a pupil, for a friendly face at the nose.
    for (float y : {-0.17f, 0.17f}) {
        AddShape(car, SpriteShape::Ellipse, {0.13f, 0.13f}, {0.5f, y}, Color::Hex(0xFFF7C2), o);
        AddShape(car, SpriteShape::Ellipse, {0.05f, 0.05f}, {0.52f, y}, Color::Hex(0x3A3A3A), o);
    }
    // Added last and centred on the roof, whose offset is also -0.1, so that it lies over the
    // finished body.
    AddColourSymbol(engine, car, color, {-0.1f, 0.0f}, 0.46f, o);
    auto* controller = car->AddBehaviour<CarController>();
    controller->myColor = color;
    return car;
}

// The road starts at the object's origin and runs down its negative y axis for the template's
// length. To join two zones, the object has to sit at one zone's centre and be turned so that its
// -y points at the other.
SceneObject* BuildRoad(platform::Engine& engine, SceneObject* parent, int which) {
    SceneObject* road = engine.CreateObject(kRoadNames[which], parent);
    const float length = kRoadLength[which];
    // The gap between the two bay edges, plus 0.15 at each end.
    const float span = length - 2.0f * kZoneRadius + 0.3f;  // tucks under both bays' rims
    const float middle = -length / 2.0f;
    AddRounded(road, {0.9f, span}, {0.0f, middle}, 0.12f, Color::Hex(0x4C5563), 0);
    for (float side : {-0.36f, 0.36f}) {
        AddShape(road, SpriteShape::Rectangle, {0.045f, span - 0.2f}, {side, middle},
                 Color::Hex(0xE9EEF3), 0);
    }
    // One dash per 0.5 units after leaving 0.2 free at each end. A span of 2.0 gives floor(1.6 /
    // 0.5) = 3 dashes; a span under 0.4 gives a negative count and the loop draws none.
    const int dashes = static_cast<int>(std::floor((span - 0.4f) / 0.5f));
    for (int d = 0; d < dashes; ++d) {
        // Centres the row on the road's middle: three dashes sit at -0.5, 0 and 0.5 from it, four
        // at -0.75, -0.25, 0.25 and 0.75.
        const float y = middle + (static_cast<float>(d) - (dashes - 1) / 2.0f) * 0.5f;
        AddShape(road, SpriteShape::Rectangle, {0.07f, 0.24f}, {0.0f, y}, Color::Hex(0xFFD95A), 0);
    }
    return road;
}

}  // namespace

std::string CarTemplateName(ZoneColor color) {
    return "po_car_" + std::string(ColorName(color));
}

std::string RoadTemplateName(int which) {
    return kRoadNames.at(which);
}

// Blue is 1 but the table starts at 0, hence the -1: Blue reads entry 1 and Pink, element 4, reads
// entry 4. The colour must not be None, for which the index wraps round and at() throws.
platform::ColourSymbol ColourSymbolOf(ZoneColor color) {
    return platform::ColourSymbolAt(kColourBlindEntry.at(static_cast<size_t>(color) - 1));
}

// Looks up the mode on each call, so a colour obtained earlier does not follow a later switch.
// None gets the neutral grey at the end in either mode.
Color CarColor(ZoneColor color) {
    if (ColourBlindMode::IsOn() && color != ZoneColor::None) {
        return platform::ColourBlindPaletteColour(
            kColourBlindEntry.at(static_cast<size_t>(color) - 1));
    }
    switch (color) {
        case ZoneColor::Blue:
            return Color::Hex(0x3D8BFD);
        case ZoneColor::Red:
            return Color::Hex(0xF0524F);
        case ZoneColor::Yellow:
            return Color::Hex(0xFFC53D);
        case ZoneColor::Green:
            return Color::Hex(0x3FBF67);
        case ZoneColor::Pink:
            return Color::Hex(0xFF73B9);
        case ZoneColor::None:
            break;
    }
    return Color::Hex(0xDDE3EA);
}

// Moves the car colour 62% of the way to white, so a bay matches its car yet the car stands out on
// it.
Color ZoneTint(ZoneColor color) {
    return color == ZoneColor::None ? Color::Hex(0xE4E9EF) : Lighter(CarColor(color), 0.62f);
}

void RegisterBoardTemplates(platform::Engine& engine) {
    for (int c = 1; c <= kColorCount; ++c) {
        const auto color = static_cast<ZoneColor>(c);
        // The builder captures the colour, not its shade, so BuildCar asks CarColor for the shade
        // when the builder runs. Capturing by value is needed because the loop variable is gone by
        // then.
        engine.RegisterTemplate(CarTemplateName(color),
                                [color](platform::Engine& e, SceneObject* parent) {
                                    return BuildCar(e, parent, color);
                                });
    }
    for (int which = 0; which < 3; ++which) {
        engine.RegisterTemplate(RoadTemplateName(which),
                                [which](platform::Engine& e, SceneObject* parent) {
                                    return BuildRoad(e, parent, which);
                                });
    }
}

// Expects an index from 0 to 9, the size of kZoneLayout; at() throws for others. The result is
// inactive, so the caller has to activate it before it shows.
SceneObject* BuildZoneObject(platform::Engine& engine, int zoneIndex, SceneObject* parent) {
    SceneObject* place = engine.CreateObject("Zone" + std::to_string(zoneIndex), parent);
    const LayoutPoint at = kZoneLayout.at(zoneIndex);
    place->setPosition({at.x, at.y, 0.0f});
    const ZoneColor color = zone(zoneIndex);
    const Color rim = color == ZoneColor::None ? Color::Hex(0xAEB8C5) : CarColor(color);

    // Child 0: the marker, a golden ring and a check badge.
    SceneObject* marker = engine.CreateObject("Marker", place);
    // The ring's diameter is 0.2 more than the bay's, so it reaches 0.1 past the bay's edge all
    // round. It is unfilled to leave the bay visible inside.
    auto* ring = AddShape(marker, SpriteShape::Ellipse,
                          {2.0f * kZoneRadius + 0.2f, 2.0f * kZoneRadius + 0.2f}, {0, 0},
                          Color::Hex(0xFFD54A), kMarkerRingOrder);
    ring->filled = false;
    ring->outlineWidth = 0.12f;
    ring->outlineColor = Color::Hex(0xFFD54A);
    AddShape(marker, SpriteShape::Ellipse, {0.5f, 0.5f}, {0.66f, 0.66f}, Color::Hex(0x2FB45A),
             kMarkerBadgeOrder)
        ->outlineWidth = 0.05f;
    auto* check = AddShape(marker, SpriteShape::Icon, {0.32f, 0.32f}, {0.66f, 0.66f},
                           Color::White(), kMarkerBadgeOrder);
    check->icon = platform::Icon::Check;
    // Starts hidden on its own, so activating the zone does not show the marker; that takes a
    // separate SetActive on child 0. The marker is created before the colour symbol to keep that
    // child position.
    marker->SetActive(false);

    auto* bay = AddShape(place, SpriteShape::Ellipse, {2.0f * kZoneRadius, 2.0f * kZoneRadius},
                         {0, 0}, ZoneTint(color), kZoneOrder);
    bay->outlineWidth = 0.1f;
    bay->outlineColor = rim;
    auto* lines = AddRounded(place, {1.3f, 0.86f}, {0, 0}, 0.1f, Color::White(), kZoneOrder);
    lines->filled = false;
    lines->outlineWidth = 0.05f;
    lines->outlineColor = Color(1, 1, 1, 0.85f);
    // Off the middle, where a parked car of another colour leaves it in sight.
    AddColourSymbol(engine, place, color, {0.52f, -0.52f}, 0.44f, kBaySymbolOrder);
    place->SetActive(false);
    return place;
}

// Gives all renderers found under root the same order. That suits a car, whose parts already share
// one, and lets it be raised or lowered whole; on a zone object it would flatten the separate
// layers of bay, ring and badge.
void SetSortingOrder(SceneObject& root, int order) {
    for (auto* sprite : root.GetBehavioursInChildren<platform::Renderer>(true)) {
        sprite->sortingOrder = order;
    }
}

}  // namespace parkingorder
