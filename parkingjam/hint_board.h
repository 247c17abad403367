#pragma once

// The board the hint searches from: the scene's vehicles still standing in the lot, mapped back
// onto the swipe model of the level, and the search for the next swipe of a shortest win.

#include <optional>
#include <vector>

#include "parkingjam/model/solver.h"
#include "parkingjam/model/swipe_model.h"

namespace parkingjam {

// One vehicle of the scene that stands in the lot, as the hint reads it.
struct StandingVehicle {
    int templateIndex = 0;
    bool alongX = false;
    int frontSign = 1;
    float x = 0.0f;  // metres
    float z = 0.0f;
};

// The model state of the standing vehicles and, per model vehicle, the standing vehicle it
// is (-1: gone from the lot).
struct HintBoard {
    LotState state;
    std::vector<int> standingOf;
};

// Maps standing vehicles onto the model of a level whose vehicles have `templates`: each
// goes to a model vehicle of its template, facing and lane (within a few centimetres across),
// along its axis at the nearest centimetre; vehicles of one lane keep their order. Nullopt when
// one has no model vehicle to be: the scene is not the level any more.
[[nodiscard]] std::optional<HintBoard> MapStandingVehicles(
    const LotModel& model, const std::vector<int>& templates,
    const std::vector<StandingVehicle>& standing);

struct NextSwipe {
    enum class Kind { Swipe, NoWayOut, Unknown };
    Kind kind = Kind::Unknown;
    Swipe swipe;
    int swipesLeft = 0;  // of the shortest win from the board
};

// The first swipe of a shortest win from `state`, NoWayOut when none exists or when it takes
// more than `movesLeft` swipes (a boss level's budget), Unknown when the search gave up.
[[nodiscard]] NextSwipe FindSwipeHint(const LotModel& model, const LotState& state,
                                      std::optional<int> movesLeft);

}  // namespace parkingjam
