/*
 * Turns zone links into unique roads and tests whether those roads can be drawn as straight lines
 * on kZoneLayout. Roads hold zone indices that are looked up in the layout without a range check,
 * so callers must pass zones the layout has. An empty answer from the check means that the roads
 * fit.
 */
#include "tools/parkingorder_levels/layout_geometry.h"

#include <algorithm>
#include <cmath>

#include "parkingorder/board/zone_layout.h"

namespace parkingorder::levels {

namespace {

constexpr float kZoneClearance = 0.6f;  // a road keeps this far from the centre of other zones

// The sign tells on which side of the line o-a the point b lies; zero means that the three are in
// line.
float Cross(LayoutPoint o, LayoutPoint a, LayoutPoint b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// Proper crossing of two segments that share no end zone.
bool SegmentsCross(LayoutPoint a, LayoutPoint b, LayoutPoint c, LayoutPoint d) {
    const float d1 = Cross(c, d, a);
    const float d2 = Cross(c, d, b);
    const float d3 = Cross(a, b, c);
    const float d4 = Cross(a, b, d);
    return ((d1 > 0) != (d2 > 0)) && ((d3 > 0) != (d4 > 0));
}

// t is how far along a-b the nearest point lies, held to the ends: for a (0,0), b (2,0) and p
// (3,0) it is 6/4, cut to 1, so the distance is 1. a and b must differ, or the division is by
// zero.
float DistanceToSegment(LayoutPoint p, LayoutPoint a, LayoutPoint b) {
    const float dx = b.x - a.x;
    const float dy = b.y - a.y;
    const float t =
        std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / (dx * dx + dy * dy), 0.0f, 1.0f);
    return std::hypot(a.x + t * dx - p.x, a.y + t * dy - p.y);
}

std::string Name(const Road& road) {
    return std::to_string(road.first) + "-" + std::to_string(road.second);
}

}  // namespace

std::vector<Road> RoadsOf(const std::vector<std::vector<int>>& links) {
    std::vector<Road> roads;
    for (int i = 0; i < static_cast<int>(links.size()); ++i) {
        for (int a : links[i]) {
            // Ordering the ends makes 1-2 and 2-1 the same road, so a link listed by both zones
            // counts once.
            const Road road{std::min(i, a), std::max(i, a)};
            if (std::find(roads.begin(), roads.end(), road) == roads.end()) {
                roads.push_back(road);
            }
        }
    }
    return roads;
}

std::optional<std::string> CheckRoadsFitLayout(const std::vector<Road>& roads) {
    const auto& at = kZoneLayout;
    for (size_t r = 0; r < roads.size(); ++r) {
        const Road& road = roads[r];
        // Goes through the whole layout, so a road can also fail on a zone that the level itself
        // does not use.
        for (int z = 0; z < static_cast<int>(at.size()); ++z) {
            if (z != road.first && z != road.second &&
                DistanceToSegment(at[z], at[road.first], at[road.second]) < kZoneClearance) {
                return "road " + Name(road) + " runs over zone " + std::to_string(z);
            }
        }
        for (size_t s = r + 1; s < roads.size(); ++s) {
            const Road& other = roads[s];
            const bool shareZone = road.first == other.first || road.first == other.second ||
                                   road.second == other.first || road.second == other.second;
            if (!shareZone &&
                SegmentsCross(at[road.first], at[road.second], at[other.first], at[other.second])) {
                return "roads " + Name(road) + " and " + Name(other) + " cross";
            }
        }
    }
    return std::nullopt;
}

}  // namespace parkingorder::levels
