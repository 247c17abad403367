#pragma once

#include <optional>

#include "platform/core/color.h"
#include "platform/scene/engine.h"

namespace parkingjam {

// The looks a vehicle template can wear.
enum class VehicleLook { ShortCar, LongCar, Van, Truck, Bus, Ambulance, PoliceCar, PoliceVan };

// How a body look is painted: a plain paint (lighter on hood and roof), or a store look's body
// paint with its accent on the stripe along the body and on the roof, as the store pictures it.
struct BodyPaint {
    platform::Color body;
    std::optional<platform::Color> accent;
};

// Builds one body look under parent: wheels, body, windows, lights, in the vehicle's own frame
// (front along +z, ground at y = 0), length along z and width along x in world units. The
// challenge vehicles wear their own colours whatever the paint.
platform::SceneObject* BuildVehicleLook(platform::Engine& engine, platform::SceneObject* parent,
                                        VehicleLook look, float length, float width,
                                        const BodyPaint& paint);

// A body paint for the index-th vehicle of a level, so neighbours differ.
[[nodiscard]] platform::Color VehiclePaint(int index);

}  // namespace parkingjam
