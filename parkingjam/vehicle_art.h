#pragma once

#include "platform/core/color.h"
#include "platform/scene/engine.h"

namespace parkingjam {

// The looks a vehicle template can wear.
enum class VehicleLook { ShortCar, LongCar, Van, Truck, Bus, Ambulance, PoliceCar, PoliceVan };

// Builds one body look under parent: wheels, body, windows, lights, in the vehicle's own frame
// (front along +z, ground at y = 0), length along z and width along x in world units.
platform::SceneObject* BuildVehicleLook(platform::Engine& engine, platform::SceneObject* parent,
                                        VehicleLook look, float length, float width,
                                        platform::Color paint);

// A body paint for the index-th vehicle of a level, so neighbours differ.
[[nodiscard]] platform::Color VehiclePaint(int index);

}  // namespace parkingjam
