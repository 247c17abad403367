#pragma once

namespace parkingjam {

// The named layers of the lot; "Water" (a barrier made passable) is the engine's own layer 4.
inline constexpr int kVehiclesLayer = 8;
inline constexpr int kMovingVehicleLayer = 9;
inline constexpr int kIgnoreVehicleLayer = 10;
inline constexpr int kHurdleLayer = 11;
inline constexpr int kCharactersLayer = 12;

// Gives the layers their names in the process-wide table (idempotent).
void NameLotLayers();

}  // namespace parkingjam
