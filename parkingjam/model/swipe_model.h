#pragma once

// A swipe as the game plays it, on whole centimetres: the vehicle slides along its own axis
// until its way to the lot's edge is clear (it leaves the lot) or it meets another vehicle or a
// barrier, and then stops reverseDistance (0.35 m) back from the contact, never behind where it
// started. Pedestrians keep to the walkway, where nothing ever rests, so they never change where
// a vehicle stops; the player only has to let them pass.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "parkingjam/model/level_data.h"
#include "parkingjam/model/lot_geometry.h"

namespace parkingjam {

inline constexpr int kReverseDistanceCm = 35;

enum class SwipeDirection : std::uint8_t { Forward, Backward };

// An axis-aligned rectangle on the ground, in centimetres: x in [minX, maxX), z in [minZ, maxZ).
struct GroundRect {
    int minX = 0, maxX = 0, minZ = 0, maxZ = 0;
};

// One vehicle as the swipe model sees it: it moves only along `alongX` (else along z), its
// front towards +axis when `frontSign` is +1. Its centre across its axis never changes.
struct ModelVehicle {
    bool alongX = false;
    int frontSign = 1;
    int halfLength = 0;
    int halfWidth = 0;
    int across = 0;  // centre across the axis
    bool isCarOutVehicle = false;

    [[nodiscard]] GroundRect RectAt(int along) const noexcept;
};

struct ModelBarrier {
    GroundRect rect;
    bool moving = false;  // spins or swings: where it stops a vehicle is not fixed
};

// The fixed part of a level: its lot, vehicles and barriers.
struct LotModel {
    int halfWidth = 0;  // cm
    int halfDepth = 0;
    std::vector<ModelVehicle> vehicles;
    std::vector<ModelBarrier> barriers;
    // Index of the challenge vehicle whose leaving wins the level, or none: all must leave.
    std::optional<int> carOutVehicle;
};

// Where every vehicle stands along its axis (cm); nullopt once it has left the lot.
using LotState = std::vector<std::optional<int>>;

enum class SlideOutcome : std::uint8_t {
    LeftLot,    // its way to the edge was clear
    Stopped,    // met a vehicle or a still barrier and stands reverseDistance back
    HitMoving,  // met a moving barrier: where it ends depends on when it hits
    NotInLot,   // it has already left
};

struct SlideResult {
    SlideOutcome outcome = SlideOutcome::NotInLot;
    int along = 0;  // where it stands after a Stopped or HitMoving slide
    // Distance it drove before the contact (Stopped, HitMoving) or to the edge (LeftLot).
    int travelled = 0;
    // A second thing lies less than reverseDistance beyond the first contact: the game may
    // touch both in one physics step and jump back twice, so where it stops is not certain.
    bool crowded = false;
};

// The model of a level, or the first reason it cannot be modelled: a vehicle not facing one of
// the four axes, a position off the centimetre grid, anything outside the lot or on its walkway,
// or two things overlapping.
struct LotModelResult {
    std::optional<LotModel> model;
    LotState start;
    std::string error;
};
[[nodiscard]] LotModelResult BuildLotModel(const LevelData& level);

// Slides vehicle `index` from `state`; does not change the state.
[[nodiscard]] SlideResult Slide(const LotModel& model, const LotState& state, int index,
                                SwipeDirection direction);

// The smallest side clearance of a slide, in cm, to anything it passes or meets: how far across
// something would have to stand for the outcome to change. INT_MAX when nothing is near.
[[nodiscard]] int SideMargin(const LotModel& model, const LotState& state, int index,
                             SwipeDirection direction);

// Applies a slide to the state (a vehicle that left becomes nullopt).
void ApplySlide(LotState& state, int index, const SlideResult& result);

// Whether the level is won in this state: every vehicle gone, or the challenge vehicle gone.
[[nodiscard]] bool IsWon(const LotModel& model, const LotState& state);

// Metres to whole centimetres; nullopt when the value is not on the centimetre grid.
[[nodiscard]] std::optional<int> ToCentimetres(float metres);

}  // namespace parkingjam
