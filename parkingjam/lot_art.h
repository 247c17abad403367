#pragma once

#include "parkingjam/model/lot_geometry.h"
#include "platform/scene/engine.h"

namespace parkingjam {

// The lot as the scene holds it, whatever the level: the asphalt with its bay lines and kerb
// paint, the road round it with lane dashes, and the exit gate (tag "parking": a GateArm, its
// post, arm pivot, sign and as fourth child a light effect).
void BuildLotScenery(platform::Engine& engine, platform::SceneObject* parent,
                     const LotGeometry& lot);

// "PARKING WALLS" (four wall markers) and "LEVEL PATH" (four lane points, each turned to the
// heading of the leg that ends there), both under parent (which stands at the world origin).
void BuildWallsAndLanes(platform::Engine& engine, platform::SceneObject* parent,
                        const LotGeometry& lot);

// The trigger volumes round the lot: the exit zones just outside each wall ("parkingTag"), the
// lot boundary beyond them ("boundaries"), the counting point past the gate ("parking_arm"),
// and a ground slab for vehicles thrown loose.
void BuildLotTriggers(platform::Engine& engine, platform::SceneObject* parent,
                      const LotGeometry& lot);

}  // namespace parkingjam
