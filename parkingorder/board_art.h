#pragma once

#include <string>

#include "parkingorder/board/zone.h"
#include "platform/core/color.h"
#include "platform/render/colour_symbols.h"
#include "platform/scene/engine.h"

namespace parkingorder {

// Look of the board, drawn with flat shapes in the board plane (z = 0).
inline constexpr float kZoneRadius = 0.85f;

// Names of the registered templates.
[[nodiscard]] std::string CarTemplateName(ZoneColor color);
[[nodiscard]] std::string RoadTemplateName(int which);

// The car colours (the colour-blind palette's while that mode is on) and the softer tint of their
// parking zones.
[[nodiscard]] platform::Color CarColor(ZoneColor color);
[[nodiscard]] platform::Color ZoneTint(ZoneColor color);
// The symbol that cars and bays of a colour wear while the colour-blind mode is on.
[[nodiscard]] platform::ColourSymbol ColourSymbolOf(ZoneColor color);

// Registers the five car templates (each with its CarController colour) and the three road
// templates (a side of the hexagon, a long and a short diagonal), each reaching from its origin
// down its -y axis to the other zone.
void RegisterBoardTemplates(platform::Engine& engine);

// A zone's place: a round bay in the zone's colour, and as child 0 the marker shown while the
// right car is parked there. Built inactive; the level shows the zones it uses.
platform::SceneObject* BuildZoneObject(platform::Engine& engine, int zoneIndex,
                                       platform::SceneObject* parent);

// Gives every sprite of the subtree the same drawing order; parts keep their creation order.
void SetSortingOrder(platform::SceneObject& root, int order);

}  // namespace parkingorder
