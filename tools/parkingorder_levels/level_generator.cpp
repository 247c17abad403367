/*
 * Builds the level set by working backwards from solved boards. ShapesOf lists the usable road
 * sets for each zone count and records how many moves each reachable board is from the solved one;
 * GenerateLevels then follows Plan, drawing a shape and a board at exactly the planned distance.
 * All draws come from one Dice with a fixed seed, so adding, removing or reordering a draw or a
 * plan step changes the levels after it too.
 */
#include "tools/parkingorder_levels/level_generator.h"

#include <algorithm>
#include <cstdint>
#include <iostream>
#include <string>

#include "parkingorder/board/parking_board.h"
#include "parkingorder/board/solver.h"
#include "tools/parkingorder_levels/layout_geometry.h"

namespace parkingorder::levels {

namespace {

// A board shape: zone count and roads, with every board's distance from the solved one.
struct Shape {
    int zones = 0;
    std::vector<Road> roads;
    std::vector<std::vector<int>> links;
    // Keyed by the board state that ParkingBoard::SetState takes; the value is the number of moves
    // from the solved board.
    std::unordered_map<std::uint32_t, int> distance;
    int maxDistance = 0;
};

// A small deterministic generator (SplitMix64), the same everywhere, unlike std distributions.
class Dice {
  public:
    explicit Dice(std::uint64_t seed) : state_(seed) {}
    std::uint64_t Next() {
        std::uint64_t z = (state_ += 0x9e3779b97f4a7c15ULL);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
        return z ^ (z >> 31);
    }
    // Gives 0 to n - 1; n must not be zero.
    size_t Below(size_t n) { return static_cast<size_t>(Next() % n); }

  private:
    std::uint64_t state_;
};

std::vector<LevelZoneEntry> EntriesFor(const Shape& shape, const ParkingBoard& board) {
    std::vector<LevelZoneEntry> zones(shape.zones);
    for (int i = 0; i < shape.zones; ++i) {
        const ZoneColor car = board.carAt(i);
        zones[i].car = car == ZoneColor::None ? "" : std::string(ColorName(car));
        zones[i].links = shape.links[i];
    }
    return zones;
}

// The goal position: zone 0 is empty and every other zone i holds the car coloured zone(i).
LevelFile SolvedLevel(const Shape& shape) {
    LevelFile level;
    level.zones.resize(shape.zones);
    for (int i = 0; i < shape.zones; ++i) {
        level.zones[i].car = i == 0 ? "" : std::string(ColorName(zone(i)));
        level.zones[i].links = shape.links[i];
    }
    return level;
}

// Joins zones into groups, where following group from any zone ends at the group's root. With
// roads 0-1 and 1-2, group[0] becomes 1 and group[1] becomes 2, so all three zones end at root 2.
bool Connected(int zones, const std::vector<Road>& roads) {
    std::vector<int> group(zones);
    for (int i = 0; i < zones; ++i) {
        group[i] = i;
    }
    auto find = [&](int x) {
        while (group[x] != x) {
            x = group[x];
        }
        return x;
    };
    for (const Road& r : roads) {
        group[find(r.first)] = find(r.second);
    }
    for (int i = 1; i < zones; ++i) {
        if (find(i) != find(0)) {
            return false;
        }
    }
    return true;
}

// Every connected, drawable road set on zones 0..n-1, with its distance table.
std::vector<Shape> ShapesOf(int zones) {
    std::vector<Road> pairs;
    for (int i = 0; i < zones; ++i) {
        for (int a = i + 1; a < zones; ++a) {
            pairs.emplace_back(i, a);
        }
    }
    std::vector<Shape> shapes;
    // Each bit of mask picks one pair: three zones have 3 pairs and 7 non-empty road sets, six
    // zones have 15 pairs and 32767. Picking in pair order keeps roads sorted, which the road
    // comparisons in GenerateLevels rely on.
    for (std::uint32_t mask = 1; mask < (1u << pairs.size()); ++mask) {
        Shape shape;
        shape.zones = zones;
        for (size_t p = 0; p < pairs.size(); ++p) {
            if (mask & (1u << p)) {
                shape.roads.push_back(pairs[p]);
            }
        }
        // CheckRoadsFitLayout answers a problem when there is one, so a value here means that the
        // set is rejected.
        if (!Connected(zones, shape.roads) || CheckRoadsFitLayout(shape.roads)) {
            continue;
        }
        shape.links.resize(zones);
        for (const Road& r : shape.roads) {
            shape.links[r.first].push_back(r.second);
            shape.links[r.second].push_back(r.first);
        }
        for (auto& l : shape.links) {
            std::sort(l.begin(), l.end());
        }
        const LevelFile solved = SolvedLevel(shape);
        // Distances from the solved board serve as distances to it, which holds as long as every
        // move can be undone; the links above are therefore entered in both directions.
        shape.distance = DistancesFrom(ParkingBoard::FromLevel(solved));
        for (const auto& [key, d] : shape.distance) {
            shape.maxDistance = std::max(shape.maxDistance, d);
        }
        shapes.push_back(std::move(shape));
    }
    return shapes;
}

// The level plan: zone count and optimal move count of each level. Level 0 is the tutorial.
struct Step {
    int zones;
    int moves;
};

std::vector<Step> Plan() {
    std::vector<Step> plan{{3, 2}, {3, 3}, {4, 4}, {4, 5}};
    for (int moves = 5; moves <= 10; ++moves) {
        plan.push_back({5, moves});
    }
    constexpr int kSixZoneLevels = 50;
    for (int k = 0; k < kSixZoneLevels; ++k) {
        // Integer division makes each count appear twice: k = 0 and 1 give 10, k = 2 gives 11 and
        // k = 49 gives 34. With the ten steps before, the plan has 60 levels.
        plan.push_back({6, 10 + k * 25 / kSixZoneLevels});
    }
    return plan;
}

bool SameRoads(const Shape& a, const Shape* b) {
    return b && a.roads == b->roads;
}

}  // namespace

std::vector<GeneratedLevel> GenerateLevels() {
    // Indexed by zone count, so places 0 to 2 stay empty. The lists must not change once filled,
    // because fitting and previous point into them.
    std::vector<std::vector<Shape>> shapesBySize(7);
    for (int zones = 3; zones <= 6; ++zones) {
        shapesBySize[zones] = ShapesOf(zones);
    }
    Dice dice(20240611);
    std::vector<GeneratedLevel> levels;
    const Shape* previous = nullptr;
    for (const Step& step : Plan()) {
        const auto& shapes = shapesBySize[step.zones];
        std::vector<const Shape*> fitting;
        for (const Shape& s : shapes) {
            // The tutorial is the plain road 0-1-2; later levels never repeat the last shape.
            const bool tutorial = levels.empty();
            if (tutorial ? s.roads == std::vector<Road>{{0, 1}, {1, 2}}
                         : s.maxDistance >= step.moves && !SameRoads(s, previous)) {
                fitting.push_back(&s);
            }
        }
        // Both draws need a non-empty list, so each step in Plan must be within reach of some
        // shape of its size.
        const Shape& shape = *fitting[dice.Below(fitting.size())];
        std::vector<std::uint32_t> boards;
        for (const auto& [key, d] : shape.distance) {
            if (d == step.moves) {
                boards.push_back(key);
            }
        }
        // The map's iteration order is unspecified and may differ between libraries; sorting makes
        // the same draw pick the same board everywhere.
        std::sort(boards.begin(), boards.end());
        ParkingBoard board = ParkingBoard::FromLevel(SolvedLevel(shape));
        // FromLevel supplies the roads, and the drawn state then replaces the solved car
        // positions.
        board.SetState(boards[dice.Below(boards.size())]);
        levels.push_back({EntriesFor(shape, board), step.moves});
        previous = &shape;
    }
    return levels;
}

}  // namespace parkingorder::levels
