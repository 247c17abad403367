#pragma once

// The template tables a level asset's template indexes point into: vehicleTemplatesArr,
// hurdleTemplatesArr and characterTemplatesArr of the generators. Sizes are footprints on the
// ground in metres (see lot_geometry.h); the scene's art and colliders use the same sizes.

#include <optional>
#include <span>
#include <string_view>

namespace parkingjam {

enum class VehicleKind { ShortCar, LongCar, Van, Truck, Bus, Ambulance, PoliceCar, PoliceVan };

struct VehicleTemplate {
    std::string_view name;
    VehicleKind kind;
    float length;  // along its forward axis
    float width;
    int cellsLong;  // the grid cells the generator reserves for it along its axis
    int cellsWide;
    // The vehicle to be freed in a challenge level: MovementScript's isCarOutVehicle.
    bool isCarOutVehicle;
};

enum class HurdleMotion { Still, Spins, Swings };

struct HurdleTemplate {
    std::string_view name;
    // Footprint at scale 1 and yaw 0, x by z. A moving barrier's footprint is all the ground
    // it sweeps.
    float sizeX;
    float sizeZ;
    HurdleMotion motion;
};

// Which route behaviour the first child of a pedestrian template carries.
enum class RouteWalker { Waypoints, Waypoints1 };

struct CharacterTemplate {
    std::string_view name;
    RouteWalker walker;
    float radius;
    float speed;  // metres per second along its route
};

[[nodiscard]] std::span<const VehicleTemplate> VehicleTemplates();
[[nodiscard]] std::span<const HurdleTemplate> HurdleTemplates();
[[nodiscard]] std::span<const CharacterTemplate> CharacterTemplates();

// The template index of a kind (each kind has exactly one template).
[[nodiscard]] int VehicleTemplateIndex(VehicleKind kind);

// The challenge vehicle of challenge level n (1..10): an ambulance when n mod 3 = 1, a police
// car when n mod 3 = 2, a police van when n mod 3 = 0.
[[nodiscard]] VehicleKind ChallengeVehicleKind(int challengeNumber);

// Indexes into HurdleTemplates().
inline constexpr int kConeHurdle = 0;
inline constexpr int kBlockHurdle = 1;
inline constexpr int kSpinnerHurdle = 2;
inline constexpr int kPendulumHurdle = 3;

}  // namespace parkingjam
