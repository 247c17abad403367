#include "parkingjam/hint_board.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace parkingjam {

namespace {

// How far across its lane a standing vehicle may be from where the model has it (physics may
// nudge it a little); lanes are at least a vehicle's width apart.
constexpr int kAcrossToleranceCm = 5;

int Centimetres(float metres) {
    return static_cast<int>(std::lround(metres * 100.0f));
}

bool InLaneOf(const ModelVehicle& m, int modelTemplate, const StandingVehicle& s) {
    const int across = Centimetres(s.alongX ? s.z : s.x);
    return s.templateIndex == modelTemplate && m.alongX == s.alongX && m.frontSign == s.frontSign &&
           std::abs(m.across - across) <= kAcrossToleranceCm;
}

int AlongOf(const StandingVehicle& s) {
    return Centimetres(s.alongX ? s.x : s.z);
}

}  // namespace

// Model vehicles of one template, facing and lane are alike to the search, so which of them a
// standing vehicle becomes does not matter as long as the lane's order is kept.
std::optional<HintBoard> MapStandingVehicles(const LotModel& model,
                                             const std::vector<int>& templates,
                                             const std::vector<StandingVehicle>& standing) {
    const size_t count = model.vehicles.size();
    if (templates.size() != count) {
        return std::nullopt;
    }
    HintBoard board{LotState(count), std::vector<int>(count, -1)};
    std::vector<bool> placed(standing.size(), false);
    std::vector<bool> handled(count, false);
    for (size_t m = 0; m < count; ++m) {
        if (handled[m]) {
            continue;
        }
        // The model vehicles alike to m, in the lane's order, and the standing ones in its lane.
        std::vector<size_t> alike;
        for (size_t k = m; k < count; ++k) {
            const ModelVehicle& v = model.vehicles[k];
            const ModelVehicle& first = model.vehicles[m];
            if (templates[k] == templates[m] && v.alongX == first.alongX &&
                v.frontSign == first.frontSign && v.across == first.across) {
                alike.push_back(k);
            }
        }
        std::vector<size_t> inLane;
        for (size_t s = 0; s < standing.size(); ++s) {
            if (!placed[s] && InLaneOf(model.vehicles[m], templates[m], standing[s])) {
                inLane.push_back(s);
            }
        }
        if (inLane.size() > alike.size()) {
            return std::nullopt;
        }
        std::sort(inLane.begin(), inLane.end(),
                  [&](size_t a, size_t b) { return AlongOf(standing[a]) < AlongOf(standing[b]); });
        for (size_t i = 0; i < alike.size(); ++i) {
            handled[alike[i]] = true;
            if (i < inLane.size()) {
                placed[inLane[i]] = true;
                board.standingOf[alike[i]] = static_cast<int>(inLane[i]);
                board.state[alike[i]] = AlongOf(standing[inLane[i]]);
            }
        }
    }
    if (std::find(placed.begin(), placed.end(), false) != placed.end()) {
        return std::nullopt;
    }
    return board;
}

NextSwipe FindSwipeHint(const LotModel& model, const LotState& state,
                        std::optional<int> movesLeft) {
    const SolveResult solved = SolveLevel(model, state);
    if (solved.gaveUp) {
        return {};
    }
    const int needed = static_cast<int>(solved.swipes.size());
    if (solved.solved && solved.swipes.empty()) {
        return {};  // already won: nothing to hint
    }
    if (!solved.solved || (movesLeft && needed > *movesLeft)) {
        return {NextSwipe::Kind::NoWayOut, {}, 0};
    }
    return {NextSwipe::Kind::Swipe, solved.swipes.front(), needed};
}

}  // namespace parkingjam
