/*
 * Turns level data into an integer centimetre model and works out what one swipe does in it.
 * BuildLotModel fills the vehicles with their start positions, then the barriers, and only then
 * tests the placement as a whole. Slide reduces the vehicle to the strip it drives along, folds
 * every obstacle on that strip into a nearest and second nearest gap, and derives the outcome from
 * those two numbers. It only reads the state; ApplySlide writes the outcome back, and IsWon reads
 * the state after that. A vehicle's index means the same thing in the level arrays, the model and
 * the state.
 */
#include "parkingjam/model/swipe_model.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>

#include "parkingjam/model/templates.h"

namespace parkingjam {

namespace {

// A rectangle seen from a vehicle's axis: along the axis and across it.
struct AxisSpan {
    int along0, along1, across0, across1;
};

AxisSpan SpanOf(const GroundRect& r, bool alongX) {
    return alongX ? AxisSpan{r.minX, r.maxX, r.minZ, r.maxZ}
                  : AxisSpan{r.minZ, r.maxZ, r.minX, r.maxX};
}

bool Overlap(const GroundRect& a, const GroundRect& b) {
    // The comparisons are strict, so rectangles that only share an edge are apart: x ranges 0 to
    // 100 and 100 to 200 fail on 100 < 100.
    return a.minX < b.maxX && b.minX < a.maxX && a.minZ < b.maxZ && b.minZ < a.maxZ;
}

// The four Euler y angles the generator gives a direction to, and which one each means.
struct Facing {
    bool alongX;
    int frontSign;
};
std::optional<Facing> FacingOf(const glm::vec3& euler) {
    constexpr float kTolerance = 1e-3f;
    if (std::abs(euler.x) > kTolerance || std::abs(euler.z) > kTolerance) {
        return std::nullopt;
    }
    // Angles are matched as listed and never wrapped: -90 and 270 both face -x, but 360 or 450 has
    // no entry and gives nullopt.
    constexpr std::array<std::pair<float, Facing>, 7> kAngles{{{0.0f, {false, 1}},
                                                               {180.0f, {false, -1}},
                                                               {-180.0f, {false, -1}},
                                                               {90.0f, {true, 1}},
                                                               {-270.0f, {true, 1}},
                                                               {270.0f, {true, -1}},
                                                               {-90.0f, {true, -1}}}};
    for (const auto& [angle, facing] : kAngles) {
        if (std::abs(euler.y - angle) < kTolerance) {
            return facing;
        }
    }
    return std::nullopt;
}

// A barrier's footprint: the template's size times its scale, turned by a quarter-turn yaw.
std::optional<GroundRect> BarrierRect(int templateIndex, glm::vec3 position, glm::vec3 euler,
                                      glm::vec3 scale) {
    // templateIndex is used to index the table directly, so it must already be a valid one.
    const std::optional<Facing> facing = FacingOf(euler);
    const std::optional<int> cx = ToCentimetres(position.x), cz = ToCentimetres(position.z);
    if (!facing || !cx || !cz || scale.x <= 0.0f || scale.z <= 0.0f) {
        return std::nullopt;
    }
    const HurdleTemplate& t = HurdleTemplates()[static_cast<size_t>(templateIndex)];
    int sx = static_cast<int>(std::lround(t.sizeX * scale.x * 100.0f));
    int sz = static_cast<int>(std::lround(t.sizeZ * scale.z * 100.0f));
    // A quarter turn swaps the sides: a 1.0 by 0.5 m block at scale 1 and yaw 90 covers 50 cm in x
    // and 100 cm in z.
    if (facing->alongX) {
        std::swap(sx, sz);
    }
    // The far edge is the near edge plus the full size, so an odd size loses nothing to the
    // halving: 75 cm around 0 runs from -37 to 38.
    return GroundRect{*cx - sx / 2, *cx - sx / 2 + sx, *cz - sz / 2, *cz - sz / 2 + sz};
}

std::string At(const char* array, size_t i) {
    return std::string(array) + "[" + std::to_string(i) + "]";
}

// The lot is centred on the origin, and a rectangle touching its edge still counts as inside.
bool InsideLot(const GroundRect& r, const LotModel& m) {
    return r.minX >= -m.halfWidth && r.maxX <= m.halfWidth && r.minZ >= -m.halfDepth &&
           r.maxZ <= m.halfDepth;
}

// Returns an empty string on success, otherwise the first problem. Each pass pushes one entry to
// m.vehicles and one to out.start, which keeps their indexes equal to the level's.
std::string AddVehicles(const LevelData& level, LotModelResult& out) {
    LotModel& m = *out.model;
    for (size_t i = 0; i < level.VehicleCount(); ++i) {
        const std::optional<Facing> facing = FacingOf(level.vehicleROTArr[i]);
        if (!facing) {
            return At("vehicleROTArr", i) + " does not face one of the four axes";
        }
        const glm::vec3 p = level.vehiclePOSArr[i];
        const std::optional<int> cx = ToCentimetres(p.x), cz = ToCentimetres(p.z);
        if (!cx || !cz) {
            return At("vehiclePOSArr", i) + " is not on whole centimetres";
        }
        const VehicleTemplate& t =
            VehicleTemplates()[static_cast<size_t>(level.vehicleTemplateIndexArr[i])];
        // Metres times 50 is half the size in centimetres: a 2.6 m length gives 130. The centre is
        // split in two: the coordinate across the axis is fixed and stays here, the one along it
        // goes to out.start.
        ModelVehicle v{facing->alongX,
                       facing->frontSign,
                       static_cast<int>(std::lround(t.length * 50.0f)),
                       static_cast<int>(std::lround(t.width * 50.0f)),
                       facing->alongX ? *cz : *cx,
                       t.isCarOutVehicle};
        if (t.isCarOutVehicle) {
            // Setting this changes the winning rule in IsWon from all vehicles gone to this one
            // gone.
            m.carOutVehicle = static_cast<int>(i);
        }
        m.vehicles.push_back(v);
        out.start.push_back(facing->alongX ? *cx : *cz);
    }
    return {};
}

std::string AddBarriers(const LevelData& level, LotModel& m) {
    for (size_t j = 0; j < level.hurdlePOSArr.size(); ++j) {
        const int t = level.hurdleTemplateIndexArr[j];
        const std::optional<GroundRect> rect =
            BarrierRect(t, level.hurdlePOSArr[j], level.hurdleROTArr[j], level.hurdleSCLArr[j]);
        if (!rect) {
            return At("hurdlePOSArr", j) +
                   " is not on whole centimetres, turned by a quarter turn, with a positive scale";
        }
        const bool moving = HurdleTemplates()[static_cast<size_t>(t)].motion != HurdleMotion::Still;
        m.barriers.push_back({*rect, moving});
    }
    return {};
}

// Everything stands inside the lot, off the walkway (with pedestrians or without), and apart.
std::string PlacementProblem(const LotModelResult& out) {
    // Reads a start position for every vehicle without testing it, so it may run only after
    // AddVehicles has succeeded.
    const LotModel& m = *out.model;
    std::vector<std::pair<std::string, GroundRect>> rects;
    for (size_t i = 0; i < m.vehicles.size(); ++i) {
        rects.emplace_back("vehicle " + std::to_string(i), m.vehicles[i].RectAt(*out.start[i]));
    }
    for (size_t j = 0; j < m.barriers.size(); ++j) {
        rects.emplace_back("barrier " + std::to_string(j), m.barriers[j].rect);
    }
    // The walkway is the strip along the lot's minimum z edge, over its full width. Barriers are
    // kept off it as well as vehicles.
    const int walkwayTop = -m.halfDepth + static_cast<int>(std::lround(kWalkwayDepth * 100.0f));
    const GroundRect walkway{-m.halfWidth, m.halfWidth, -m.halfDepth, walkwayTop};
    for (size_t a = 0; a < rects.size(); ++a) {
        if (!InsideLot(rects[a].second, m)) {
            return rects[a].first + " stands outside the lot";
        }
        if (Overlap(rects[a].second, walkway)) {
            return rects[a].first + " stands on the pedestrians' walkway";
        }
        // Starting at a + 1 compares each pair once and never a rectangle with itself.
        for (size_t b = a + 1; b < rects.size(); ++b) {
            if (Overlap(rects[a].second, rects[b].second)) {
                return rects[a].first + " overlaps " + rects[b].first;
            }
        }
    }
    return {};
}

}  // namespace

GroundRect ModelVehicle::RectAt(int along) const noexcept {
    // With along 200, across 60, halfLength 130 and halfWidth 50, a vehicle along x covers x 70 to
    // 330 and z 10 to 110.
    if (alongX) {
        return {along - halfLength, along + halfLength, across - halfWidth, across + halfWidth};
    }
    return {across - halfWidth, across + halfWidth, along - halfLength, along + halfLength};
}

std::optional<int> ToCentimetres(float metres) {
    const double cm = static_cast<double>(metres) * 100.0;
    const double rounded = std::round(cm);
    // The tolerance absorbs float error: 1.2f becomes about 120.000005 and passes as 120, while
    // 1.205 lies half a centimetre off and is refused. The size limit keeps the cast within int,
    // and NaN or infinity fails the first test.
    if (!std::isfinite(cm) || std::abs(cm - rounded) > 1e-2 || std::abs(rounded) > 1e6) {
        return std::nullopt;
    }
    return static_cast<int>(rounded);
}

LotModelResult BuildLotModel(const LevelData& level) {
    LotModelResult out;
    if (std::string problem = LevelDataProblem(level); !problem.empty()) {
        out.error = std::move(problem);
        return out;
    }
    const LotGeometry& lot = LotOfPatch(level.envPatchIndex);
    // The model must exist before the two builders run, as both write through it.
    out.model = LotModel{};
    out.model->halfWidth = static_cast<int>(std::lround(lot.halfWidth * 100.0f));
    out.model->halfDepth = static_cast<int>(std::lround(lot.halfDepth * 100.0f));
    // Both builders run, vehicles first, before the loop looks at either result; the loop then
    // keeps the first problem.
    for (const std::string& problem :
         {AddVehicles(level, out), AddBarriers(level, *out.model), std::string()}) {
        if (!problem.empty()) {
            out.error = problem;
            break;
        }
    }
    if (out.error.empty()) {
        out.error = PlacementProblem(out);
    }
    if (!out.error.empty()) {
        // On failure neither a half-built model nor its start positions reach the caller, only the
        // error.
        out.model.reset();
        out.start.clear();
    }
    return out;
}

namespace {

// What lies on a vehicle's way: the nearest thing it meets.
struct WayAhead {
    // INT_MAX in either gap means nothing was met.
    int hitGap = INT_MAX;
    int nextGap = INT_MAX;  // the second nearest thing met
    bool hitMoving = false;
    int hitOverlap = INT_MAX;  // how deep across the thing met reaches into its way
};

// Holds a reference into the model, so it must not outlive it. The front is the leading edge for
// this swipe, which is the vehicle's rear when it backs up; drive is +1 or -1 along the axis.
struct Way {
    const ModelVehicle& v;
    int front;
    int drive;
    int lo, hi;  // its extent across its axis
};

Way WayOf(const LotModel& model, const LotState& state, int index, SwipeDirection direction) {
    const ModelVehicle& v = model.vehicles[static_cast<size_t>(index)];
    // A vehicle with frontSign -1 swiped Backward drives towards +axis; at 200 with halfLength 130
    // its leading edge is then 330. The vehicle must still be in the lot, since its position is
    // read unchecked.
    const int drive = v.frontSign * (direction == SwipeDirection::Forward ? 1 : -1);
    return {v, *state[static_cast<size_t>(index)] + drive * v.halfLength, drive,
            v.across - v.halfWidth, v.across + v.halfWidth};
}

// The gap to a rectangle ahead and how far it reaches across the way (negative: it is beside
// the way by that much); nullopt when it is not ahead.
std::optional<std::pair<int, int>> Ahead(const Way& w, const GroundRect& rect) {
    const AxisSpan s = SpanOf(rect, w.v.alongX);
    if (w.drive > 0 ? s.along1 <= w.front : s.along0 >= w.front) {
        return std::nullopt;
    }
    // From a front at 330 driving up, a rectangle from 400 has gap 70; one that began before the
    // front but reaches past it gets 0. Across a way of 10 to 110, a span of 90 to 140 reaches in
    // by 20, and one of 125 to 150 gives -15, beside the way.
    const int gap = std::max(0, w.drive > 0 ? s.along0 - w.front : w.front - s.along1);
    return std::pair{gap, std::min(w.hi, s.across1) - std::max(w.lo, s.across0)};
}

void Consider(WayAhead& way, const Way& w, const GroundRect& rect, bool moving) {
    const auto ahead = Ahead(w, rect);
    if (!ahead || ahead->second <= 0) {
        return;
    }
    const auto [gap, overlap] = *ahead;
    // The old nearest gap moves down to second before it is replaced below. Gaps of 70, 120 and 90
    // end as 70 and 90, and two things at 70 end as 70 and 70, which Slide reports as crowded.
    if (gap < way.hitGap) {
        way.nextGap = way.hitGap;
    } else if (gap < way.nextGap) {
        way.nextGap = gap;
    }
    if (gap < way.hitGap || (gap == way.hitGap && overlap < way.hitOverlap)) {
        way.hitMoving = gap < way.hitGap ? moving : (way.hitMoving || moving);
        way.hitGap = gap;
        way.hitOverlap = overlap;
    }
}

// Calls f for every other vehicle in the lot and every barrier.
template <typename F>
void ForEachObstacle(const LotModel& model, const LotState& state, int index, F f) {
    for (size_t j = 0; j < model.vehicles.size(); ++j) {
        // Skips the sliding vehicle, which would otherwise meet itself, and vehicles that have
        // left.
        if (static_cast<int>(j) != index && state[j]) {
            f(model.vehicles[j].RectAt(*state[j]), false);
        }
    }
    for (const ModelBarrier& b : model.barriers) {
        f(b.rect, b.moving);
    }
}

}  // namespace

SlideResult Slide(const LotModel& model, const LotState& state, int index,
                  SwipeDirection direction) {
    const std::optional<int>& along = state[static_cast<size_t>(index)];
    if (!along) {
        return {};
    }
    const Way w = WayOf(model, state, index, direction);
    WayAhead way;
    ForEachObstacle(model, state, index,
                    [&](const GroundRect& r, bool moving) { Consider(way, w, r, moving); });
    SlideResult result;
    if (way.hitGap == INT_MAX) {
        const int edge = w.v.alongX ? model.halfWidth : model.halfDepth;
        result.outcome = SlideOutcome::LeftLot;
        // Measured from the leading edge: with halfWidth 600, drive -1 and front -100 it is 500.
        result.travelled = edge - w.drive * w.front;
        return result;
    }
    result.outcome = way.hitMoving ? SlideOutcome::HitMoving : SlideOutcome::Stopped;
    result.travelled = way.hitGap;
    // The INT_MAX test keeps a single obstacle from being compared with a second that does not
    // exist.
    result.crowded = way.nextGap != INT_MAX && way.nextGap - way.hitGap < kReverseDistanceCm;
    // With a gap of 70 the vehicle advances 35; with a gap of 20 it stays where it is, so a solver
    // can recognise a wasted swipe by an unchanged position.
    result.along = *along + w.drive * std::max(0, way.hitGap - kReverseDistanceCm);
    return result;
}

int SideMargin(const LotModel& model, const LotState& state, int index, SwipeDirection direction) {
    // Must come first, because WayOf reads the position unchecked.
    if (!state[static_cast<size_t>(index)]) {
        return INT_MAX;
    }
    const SlideResult slide = Slide(model, state, index, direction);
    const Way w = WayOf(model, state, index, direction);
    const int reach = slide.outcome == SlideOutcome::LeftLot ? INT_MAX : slide.travelled;
    int margin = INT_MAX;
    ForEachObstacle(model, state, index, [&](const GroundRect& r, bool) {
        const auto ahead = Ahead(w, r);
        // Things beside the way count only if the slide gets as far as them, things in the way
        // only if they are the contact itself. Passing a cone 15 cm clear and then hitting
        // something that reaches in by 20 gives 15.
        if (ahead && (ahead->second <= 0 ? ahead->first < reach : ahead->first == reach)) {
            margin = std::min(margin, std::abs(ahead->second));
        }
    });
    return margin;
}

void ApplySlide(LotState& state, int index, const SlideResult& result) {
    std::optional<int>& along = state[static_cast<size_t>(index)];
    if (result.outcome == SlideOutcome::LeftLot) {
        along.reset();
    } else if (result.outcome != SlideOutcome::NotInLot) {
        along = result.along;
    }
}

bool IsWon(const LotModel& model, const LotState& state) {
    // In a challenge level other vehicles may still be standing when it is won. Without a
    // challenge vehicle, an empty state counts as won.
    if (model.carOutVehicle) {
        return !state[static_cast<size_t>(*model.carOutVehicle)].has_value();
    }
    return std::none_of(state.begin(), state.end(), [](const auto& a) { return a.has_value(); });
}

}  // namespace parkingjam
