/*
 * Holds the vehicle, barrier and pedestrian templates as constant tables and hands them out as
 * read-only spans, which stay valid for the whole run. A row's position is its template index, so
 * reordering rows changes what existing level data refers to.
 */
#include "parkingjam/model/templates.h"

#include <array>

namespace parkingjam {

namespace {

// Cells are 0.6 m: each footprint leaves at least 0.4 m to the next vehicle along its axis
// (more than the 0.35 m jump back) and 0.1 m or more beside it.
constexpr std::array<VehicleTemplate, 8> kVehicles{{
    {"CarShort", VehicleKind::ShortCar, 2.0f, 1.0f, 4, 2, false},
    {"CarLong", VehicleKind::LongCar, 2.6f, 1.0f, 5, 2, false},
    {"Van", VehicleKind::Van, 2.6f, 1.1f, 5, 2, false},
    {"Truck", VehicleKind::Truck, 3.2f, 1.1f, 6, 2, false},
    {"Bus", VehicleKind::Bus, 3.8f, 1.1f, 7, 2, false},
    {"Ambulance", VehicleKind::Ambulance, 2.6f, 1.1f, 5, 2, true},
    {"PoliceCar", VehicleKind::PoliceCar, 2.6f, 1.0f, 5, 2, true},
    {"PoliceVan", VehicleKind::PoliceVan, 2.6f, 1.1f, 5, 2, true},
}};

// The row order must match kConeHurdle to kPendulumHurdle in the header.
constexpr std::array<HurdleTemplate, 4> kHurdles{{
    {"Cone", 0.5f, 0.5f, HurdleMotion::Still},
    {"Block", 1.0f, 0.5f, HurdleMotion::Still},
    {"Spinner", 1.8f, 1.8f, HurdleMotion::Spins},
    {"Pendulum", 0.6f, 1.8f, HurdleMotion::Swings},
}};

constexpr std::array<CharacterTemplate, 2> kCharacters{{
    {"Granny", RouteWalker::Waypoints, 0.3f, 0.9f},
    {"Walker", RouteWalker::Waypoints1, 0.3f, 1.2f},
}};

}  // namespace

std::span<const VehicleTemplate> VehicleTemplates() {
    return kVehicles;
}

std::span<const HurdleTemplate> HurdleTemplates() {
    return kHurdles;
}

std::span<const CharacterTemplate> CharacterTemplates() {
    return kCharacters;
}

int VehicleTemplateIndex(VehicleKind kind) {
    for (size_t i = 0; i < kVehicles.size(); ++i) {
        if (kVehicles[i].kind == kind) {
            return static_cast<int>(i);
        }
    }
    // A kind without a row falls back to the first template instead of reporting an error.
    return 0;
}

VehicleKind ChallengeVehicleKind(int challengeNumber) {
    // The remainder of a negative number is negative in C++, so 3 is added and the remainder taken
    // again: 10 gives 1, and -1 gives 2.
    switch (((challengeNumber % 3) + 3) % 3) {
        case 1:
            return VehicleKind::Ambulance;
        case 2:
            return VehicleKind::PoliceCar;
        default:
            return VehicleKind::PoliceVan;
    }
}

}  // namespace parkingjam
