/*
 * Turns compact plans into full level data, and lists the cars and timings shared by every level.
 * A plan gives sizes, stand positions, islands and parallel lists of kinds and prices; MakeLevel
 * derives the areas, then lets AddStands and AddIsland append stands and bays with their poses.
 * Kinds and prices are matched to bays by position once all islands are in, so the order in which
 * bays are appended is also the purchase order. Both results are built on the first call and kept
 * for later calls.
 */
#include "lotmanagement/model/lot_levels.h"

#include <algorithm>
#include <cstddef>

namespace lotmanagement {
namespace {

using D = Destinationtype;

constexpr float kBayWidth = 2.6f;
constexpr float kBayDepth = 5.0f;
constexpr float kIslandDepth = 1.0f;
constexpr float kStandZ = 2.5f;
constexpr float kEntryZ = -6.0f;
// Measured from the bay's centre. Half a bay is 2.5 m, so a car that has backed out has its centre
// 1 m beyond the bay's open end.
constexpr float kBackOut = 3.5f;
constexpr float kOutOfViewZ = -30.0f;
constexpr float kExitRoadWidth = 6.0f;
// Must exceed the widest plan: at 30 m wide, neighbouring lots 60 m apart keep 30 m between them.
constexpr float kLevelSpacing = 60.0f;

// An island at z..z+1 with bays below it (cars face +z) and above it (cars face -z); the bays'
// centres start at firstX and are one bay width apart.
struct Island {
    float z;
    float firstX;
    int below;
    int above;
};

// A plain bay has None in both fields. In the plans below, numbered kinds go in primary, and
// service kinds such as PetrolPump go in secondary with primary left at None.
struct PointKind {
    D primary;
    D secondary = D::None;
};

struct LotPlan {
    float width;
    float depth;
    // In each plan the exit road's outer edge meets the lot's side: with width 20 and exitX 7, the
    // 6 m road covers x from 4 to 10.
    float exitX;
    std::vector<float> standXs;
    std::vector<int> standPrices;
    std::vector<Island> islands;
    std::vector<PointKind> kinds;  // one per bay, in purchase order
    std::vector<int> pointPrices;  // one per bay
    // In each plan the active stands and points are the first in purchase order, and they are the
    // ones priced 0.
    int activeStands;
    int activePoints;
    // Counted from one, these two match the first numbered bay and the first service bay in kinds,
    // so reordering kinds means changing them: in the first plan they are bays 3 and 6.
    int numCarsFrom;
    int otherCarsFrom;
    int cameraMoveFrom;
    int nextLevelPrice;
    float poolingSpeed;
    float cameraFirstDepth;  // depth shown before "CamAni"
};

// Derives the four places of one bay from its centre. For the first bay of the first plan, centred
// at (-2.6, 11.5), the car parks with yaw 0, backs out to z = 8, drives off to (7, 40) and is then
// put at (-2.6, -30). Kind and price stay at their defaults until MakeLevel sets them.
PointInfo MakeBay(const LotPlan& plan, glm::vec2 centre, bool facesUp) {
    PointInfo point;
    point.ParkingPointPos = {centre, facesUp ? 0.0f : 180.0f};
    point.ExitBackwordPos = centre + glm::vec2(0.0f, facesUp ? -kBackOut : kBackOut);
    point.AfterParkSituationComPos = {plan.exitX, plan.depth + 12.0f};
    point.initialStartingPos = {centre.x, kOutOfViewZ};
    return point;
}

void AddIsland(const LotPlan& plan, const Island& island, LevelInfo& level) {
    // The island is as long as its longer row, and both rows start at its left end. With firstX
    // -2.6 and three bays it runs from x = -3.9 to 3.9.
    const int bays = std::max(island.below, island.above);
    const float left = island.firstX - kBayWidth * 0.5f;
    level.obstacles.push_back(
        {{left, island.z}, {left + bays * kBayWidth, island.z + kIslandDepth}});
    // The row below goes first, left to right, then the row above; another order would give bays
    // other kinds and prices. For an island at z = 14 the centres are at z = 11.5 below and 17.5
    // above.
    for (int i = 0; i < island.below; ++i) {
        const glm::vec2 centre{island.firstX + i * kBayWidth, island.z - kBayDepth * 0.5f};
        level.parkObjs.push_back(MakeBay(plan, centre, true));
    }
    for (int i = 0; i < island.above; ++i) {
        const glm::vec2 centre{island.firstX + i * kBayWidth,
                               island.z + kIslandDepth + kBayDepth * 0.5f};
        level.parkObjs.push_back(MakeBay(plan, centre, false));
    }
}

void AddStands(const LotPlan& plan, LevelInfo& level) {
    for (std::size_t i = 0; i < plan.standXs.size(); ++i) {
        StandInfo stand;
        stand.StandPrice = i < plan.standPrices.size() ? plan.standPrices[i] : 0;
        stand.StartMovingPos = {{plan.standXs[i], kEntryZ}, 0.0f};
        stand.EndCarStandPos = {{plan.standXs[i], kStandZ}, 0.0f};
        level.standObjs.push_back(stand);
    }
}

LevelInfo MakeLevel(const LotPlan& plan, int index) {
    LevelInfo level;
    level.PoolingSpeed = plan.poolingSpeed;
    level.nbrOfActiveStands = plan.activeStands;
    level.nbrOfActiveParkObjs = plan.activePoints;
    level.startPlacingNumCars = plan.numCarsFrom;
    level.startPlacingOtherCars = plan.otherCarsFrom;
    level.MoveCamToNextPos = plan.cameraMoveFrom;
    level.nextLevelPrice = plan.nextLevelPrice;
    level.originX = kLevelSpacing * static_cast<float>(index);
    const float half = plan.width * 0.5f;
    level.ground = {{-half, 0.0f}, {half, plan.depth}};
    level.entryRoad = {{-half, -10.0f}, {half, 0.0f}};
    // Runs 14 m beyond the lot, so the drive-away target 12 m beyond it lies on the road.
    level.exitRoad = {{plan.exitX - kExitRoadWidth * 0.5f, plan.depth},
                      {plan.exitX + kExitRoadWidth * 0.5f, plan.depth + 14.0f}};
    // Both views start 4 m below the lot and differ only in depth: the first plan shows z up to
    // 22, then up to 30 after the move.
    level.cameraView = {{-half, -4.0f}, {half, plan.cameraFirstDepth}};
    level.cameraViewAfterMove = {{-half, -4.0f}, {half, plan.depth + 2.0f}};
    level.nextLevelTagPos = {plan.exitX, plan.depth - 3.0f};
    AddStands(plan, level);
    for (const Island& island : plan.islands) {
        AddIsland(plan, island, level);
    }
    // Lists shorter than the bays are accepted: a bay past their end keeps None for both kinds and
    // gets price 0.
    for (std::size_t i = 0; i < level.parkObjs.size(); ++i) {
        PointInfo& point = level.parkObjs[i];
        if (i < plan.kinds.size()) {
            point.Destinationtype = plan.kinds[i].primary;
            point.SecondryDestinationtype = plan.kinds[i].secondary;
        }
        point.ParkPointPrice = i < plan.pointPrices.size() ? plan.pointPrices[i] : 0;
    }
    return level;
}

// The authored plans, smallest lot first. Prices grow within a level and from level to level;
// the economy tool checks that each level can be finished and how long it takes.
std::vector<LotPlan> Plans() {
    // Designated initialisers must follow the order of LotPlan's fields. Each plan lists as many
    // kinds and prices as it has bays, for example 5 + 4 + 3 = 12 in the third. Facing rows need
    // room to back out: there the lane runs from z = 20 to 28 and cars stop at 21 and 27.
    return {
        {.width = 20,
         .depth = 28,
         .exitX = 7,
         .standXs = {-3.5f, 3.5f},
         .standPrices = {0, 100},
         .islands = {{14, -2.6f, 3, 3}},
         .kinds = {{D::None},
                   {D::None},
                   {D::NumOne},
                   {D::NumTwo},
                   {D::NumOne},
                   {D::None, D::PetrolPump}},
         .pointPrices = {0, 0, 150, 250, 350, 450},
         .activeStands = 1,
         .activePoints = 2,
         .numCarsFrom = 3,
         .otherCarsFrom = 6,
         .cameraMoveFrom = 4,
         .nextLevelPrice = 900,
         .poolingSpeed = 3.0f,
         .cameraFirstDepth = 22},
        {.width = 24,
         .depth = 30,
         .exitX = -9,
         .standXs = {-6, 0, 6},
         .standPrices = {0, 250, 500},
         .islands = {{15, -5.2f, 5, 4}},
         .kinds = {{D::None},
                   {D::None},
                   {D::NumOne},
                   {D::NumTwo},
                   {D::NumThree},
                   {D::None, D::PetrolPump},
                   {D::NumOne},
                   {D::NumFour},
                   {D::None, D::PowerPump}},
         .pointPrices = {0, 0, 250, 350, 450, 600, 750, 900, 1100},
         .activeStands = 1,
         .activePoints = 2,
         .numCarsFrom = 3,
         .otherCarsFrom = 6,
         .cameraMoveFrom = 6,
         .nextLevelPrice = 2000,
         .poolingSpeed = 3.0f,
         .cameraFirstDepth = 24},
        {.width = 26,
         .depth = 42,
         .exitX = 10,
         .standXs = {-7.5f, -2.5f, 2.5f, 7.5f},
         .standPrices = {0, 0, 700, 1200},
         .islands = {{14, -5.2f, 5, 4}, {33, -2.6f, 3, 0}},
         .kinds = {{D::None},
                   {D::None},
                   {D::NumOne},
                   {D::NumTwo},
                   {D::NumThree},
                   {D::NumFour},
                   {D::None, D::DisableSection},
                   {D::NumFive},
                   {D::NumTwo},
                   {D::None, D::PetrolPump},
                   {D::NumSix},
                   {D::None, D::TaxiSection}},
         .pointPrices = {0, 0, 400, 500, 650, 800, 950, 1100, 1300, 1500, 1750, 2000},
         .activeStands = 2,
         .activePoints = 2,
         .numCarsFrom = 3,
         .otherCarsFrom = 7,
         .cameraMoveFrom = 9,
         .nextLevelPrice = 3500,
         .poolingSpeed = 2.5f,
         .cameraFirstDepth = 24},
        {.width = 28,
         .depth = 44,
         .exitX = -11,
         .standXs = {-9, -3, 3, 9},
         .standPrices = {0, 0, 1000, 1600},
         .islands = {{14, -5.2f, 5, 5}, {33, -5.2f, 5, 0}},
         .kinds = {{D::None},
                   {D::None},
                   {D::NumOne},
                   {D::NumTwo},
                   {D::NumThree},
                   {D::NumFour},
                   {D::NumFive},
                   {D::None, D::PetrolPump},
                   {D::NumSix},
                   {D::NumSeven},
                   {D::None, D::PowerPump},
                   {D::NumEight},
                   {D::NumNine},
                   {D::None, D::AmbulanceSection},
                   {D::NumOne}},
         .pointPrices = {0, 0, 500, 600, 750, 900, 1050, 1200, 1400, 1600, 1800, 2000, 2250, 2500,
                         2750},
         .activeStands = 2,
         .activePoints = 2,
         .numCarsFrom = 3,
         .otherCarsFrom = 8,
         .cameraMoveFrom = 11,
         .nextLevelPrice = 5000,
         .poolingSpeed = 2.5f,
         .cameraFirstDepth = 24},
        {.width = 30,
         .depth = 46,
         .exitX = 12,
         .standXs = {-10, -5, 0, 5, 10},
         .standPrices = {0, 0, 1200, 1800, 2500},
         .islands = {{14, -6.5f, 6, 6}, {33, -6.5f, 6, 0}},
         .kinds = {{D::None},
                   {D::None},
                   {D::NumOne},
                   {D::NumTwo},
                   {D::NumThree},
                   {D::NumFour},
                   {D::NumFive},
                   {D::None, D::PetrolPump},
                   {D::NumSix},
                   {D::NumSeven},
                   {D::NumEight},
                   {D::None, D::PowerPump},
                   {D::NumNine},
                   {D::NumTen},
                   {D::None, D::DisableSection},
                   {D::NumEleven},
                   {D::NumTwelve},
                   {D::None, D::TaxiSection}},
         .pointPrices = {0, 0, 600, 700, 850, 1000, 1150, 1300, 1450, 1600, 1800, 2000, 2200, 2400,
                         2600, 2800, 3000, 3300},
         .activeStands = 2,
         .activePoints = 2,
         .numCarsFrom = 3,
         .otherCarsFrom = 8,
         .cameraMoveFrom = 13,
         .nextLevelPrice = 7000,
         .poolingSpeed = 2.5f,
         .cameraFirstDepth = 24},
    };
}

std::vector<CarInfo> Cars(Cartype type, int count, int reward) {
    return std::vector<CarInfo>(static_cast<std::size_t>(count), CarInfo{type, reward});
}

}  // namespace

const std::vector<LevelInfo>& LotLevels() {
    static const std::vector<LevelInfo> levels = [] {
        std::vector<LevelInfo> built;
        const std::vector<LotPlan> plans = Plans();
        for (std::size_t i = 0; i < plans.size(); ++i) {
            // The list position becomes the level's index and with it originX, so the third level
            // stands at x = 120.
            built.push_back(MakeLevel(plans[i], static_cast<int>(i)));
        }
        return built;
    }();
    return levels;
}

const LotCars& LotCarPools() {
    static const LotCars cars = [] {
        LotCars pools;
        pools.SimpleCars = Cars(Cartype::simple, 10, 20);
        for (int k = 0; k < kNumberedKinds; ++k) {
            // NumCars[k] needs the car for kind k, so the numbered values of Destinationtype have
            // to run from 0 without gaps. There is one car per number, even where a plan has two
            // bays of the same number.
            pools.NumCars.push_back({NumberedCarFor(static_cast<Destinationtype>(k)), 40});
        }
        pools.PetrolPumpCars = Cars(Cartype::PetrolCar, 2, 60);
        pools.PowerUpCars = Cars(Cartype::PowerCar, 2, 60);
        pools.disableSignCars = Cars(Cartype::DisableCar, 2, 60);
        pools.TaxiCars = Cars(Cartype::TaxiCar, 2, 60);
        pools.AmbulanceCars = Cars(Cartype::AmbulanceCar, 2, 80);
        pools.TimeToStartCounterForAllCars = 4.0f;
        pools.SpeedToDecreaseFillerAtStand = 0.1f;
        pools.SpeedToinreaseFillerAtPark = 0.5f;
        return pools;
    }();
    return cars;
}

}  // namespace lotmanagement
