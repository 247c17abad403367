/*
 * Measures how far cars drive in a level and looks for faults that would leave a car without a
 * place or a way to go. MeasureRoutes plans paths on the lot's grid and marks missing ones with a
 * negative length. CheckLayout and CheckCars read that table by stand and point index, so they
 * need the routes of the same level. Both return fault texts, and an empty list means none were
 * found.
 */
#include "tools/lotmanagement_economy/level_routes.h"

#include <algorithm>
#include <string_view>

#include <glm/common.hpp>

#include "lotmanagement/model/lot_navigation.h"
#include "lotmanagement/model/lot_rules.h"
#include "lotmanagement/model/purchases.h"
#include "lotmanagement/model/stand_filling.h"
#include "platform/navigation/nav_path.h"

namespace lotmanagement::economy {
namespace {

// Turns a zero-based index into the 1-based number used in fault texts: index 0 gives "stand 1".
std::string Where(std::string_view what, std::size_t index) {
    return std::string(what) + " " + std::to_string(index + 1);
}

const std::vector<CarInfo>& PoolCars(const LotCars& cars, CarPool pool) {
    switch (pool) {
        case CarPool::Simple:
            return cars.SimpleCars;
        case CarPool::Numbered:
            return cars.NumCars;
        case CarPool::PetrolPump:
            return cars.PetrolPumpCars;
        case CarPool::PowerUp:
            return cars.PowerUpCars;
        case CarPool::DisableSign:
            return cars.disableSignCars;
        case CarPool::Taxi:
            return cars.TaxiCars;
        case CarPool::Ambulance:
            return cars.AmbulanceCars;
    }
    // Reached only for a value that is none of the pools named above.
    return cars.SimpleCars;
}

// Looks at all points of the level, including those still to be bought, and is false for a level
// without points.
bool SomePointTakes(const LevelInfo& level, Cartype car) {
    return std::any_of(level.parkObjs.begin(), level.parkObjs.end(), [&](const PointInfo& p) {
        return PointAccepts(car, p.Destinationtype, p.SecondryDestinationtype);
    });
}

// The cars that can come to this level's stands: the simple ones, the numbered car of each
// numbered point kind, and the special pool of each special point kind.
std::vector<std::string> CheckComingCars(const LevelInfo& level, const LotCars& cars) {
    std::vector<std::string> faults;
    auto check = [&](const CarInfo& car, std::string_view pool) {
        if (!SomePointTakes(level, car.CarType)) {
            faults.push_back(std::string(NameOf(car.CarType)) + " car of the " + std::string(pool) +
                             " pool has no point that takes it");
        }
    };
    for (const CarInfo& car : cars.SimpleCars) {
        check(car, "simple");
    }
    // Passing the full number of points asks for the kinds present once everything is bought, not
    // just those owned at the start.
    const OwnedKinds kinds = KindsOfOwnedPoints(level, static_cast<int>(level.parkObjs.size()));
    for (const int kind : kinds.numbered) {
        // A numbered kind is also the index of its car, so with 4 numbered cars the kinds 0 to 3
        // have one and kind 4 is a fault.
        if (kind >= static_cast<int>(cars.NumCars.size())) {
            faults.push_back(std::string(NameOf(static_cast<Destinationtype>(kind))) +
                             " points have no numbered car");
        } else {
            check(cars.NumCars[static_cast<std::size_t>(kind)], "numbered");
        }
    }
    for (const int kind : kinds.special) {
        const std::optional<CarPool> pool = PoolForSection(static_cast<Destinationtype>(kind));
        if (!pool || PoolCars(cars, *pool).empty()) {
            faults.push_back(std::string(NameOf(static_cast<Destinationtype>(kind))) +
                             " points have no car pool");
            // Needed because pool may hold no value here, and the loop below dereferences it.
            continue;
        }
        for (const CarInfo& car : PoolCars(cars, *pool)) {
            check(car, NameOf(static_cast<Destinationtype>(kind)));
        }
    }
    return faults;
}

}  // namespace

LevelRoutes MeasureRoutes(const LevelInfo& level) {
    const platform::NavGrid grid = LotGrid(level);
    LevelRoutes routes;
    for (const StandInfo& stand : level.standObjs) {
        std::vector<float> lengths;
        for (const PointInfo& point : level.parkObjs) {
            const platform::NavPath path = platform::PlanPath(grid, stand.EndCarStandPos.position,
                                                              point.ParkingPointPos.position);
            // A missing route still gets an entry, so positions in the row keep matching parkObjs.
            // Skipping it would shift the lengths of later points.
            lengths.push_back(path.found() ? path.length : -1.0f);
        }
        routes.standToPoint.push_back(std::move(lengths));
    }
    // The way out starts at the back-out place, where the car stands after reversing, not at the
    // bay itself.
    for (const PointInfo& point : level.parkObjs) {
        const platform::NavPath path =
            platform::PlanPath(grid, point.ExitBackwordPos, point.AfterParkSituationComPos);
        routes.pointToExit.push_back(path.found() ? path.length : -1.0f);
    }
    return routes;
}

// Builds the grid again for the ground checks, but takes the route results from the table, so no
// path is planned twice.
std::vector<std::string> CheckLayout(const LevelInfo& level, const LevelRoutes& routes) {
    const platform::NavGrid grid = LotGrid(level);
    std::vector<std::string> faults;
    auto onGround = [&](glm::vec2 at, const std::string& what) {
        const platform::GridCell cell = grid.CellOf(at);
        // Clamping leaves a position unchanged only if it lies within the ground's bounds. With
        // bounds from 0 to 10, (12, 5) becomes (10, 5) and is a fault, while (10, 5) on the edge
        // passes if its cell is walkable.
        if (at != glm::clamp(at, level.ground.min, level.ground.max) || !grid.IsWalkable(cell)) {
            faults.push_back(what + " is off the drivable ground");
        }
    };
    for (std::size_t s = 0; s < level.standObjs.size(); ++s) {
        onGround(level.standObjs[s].EndCarStandPos.position, Where("stand", s));
        for (std::size_t p = 0; p < level.parkObjs.size(); ++p) {
            if (routes.standToPoint[s][p] < 0.0f) {
                faults.push_back("no route from " + Where("stand", s) + " to " + Where("point", p));
            }
        }
    }
    for (std::size_t p = 0; p < level.parkObjs.size(); ++p) {
        onGround(level.parkObjs[p].ParkingPointPos.position, Where("point", p));
        // The back-out place is checked apart from the bay, since a car can have a good bay and
        // still reverse onto ground it cannot drive on.
        onGround(level.parkObjs[p].ExitBackwordPos, Where("point", p) + "'s back-out place");
        if (routes.pointToExit[p] < 0.0f) {
            faults.push_back("no route from " + Where("point", p) + " to the exit road");
        }
    }
    return faults;
}

// Adds the countdown check to the pool faults. The countdown comes from settings shared by all
// cars, so it is worked out once and compared with each stand's longest drive.
std::vector<std::string> CheckCars(const LevelInfo& level, const LotCars& cars,
                                   const LevelRoutes& routes) {
    std::vector<std::string> faults = CheckComingCars(level, cars);
    const float countdown =
        CountdownSeconds(cars.TimeToStartCounterForAllCars, cars.SpeedToDecreaseFillerAtStand);
    for (std::size_t s = 0; s < routes.standToPoint.size(); ++s) {
        const auto& lengths = routes.standToPoint[s];
        // A level without points has empty rows, and max_element would then return the end
        // iterator, which must not be dereferenced. Missing routes are negative, so they lose to
        // any real length; CheckLayout reports them.
        const float farthest =
            lengths.empty() ? 0.0f : *std::max_element(lengths.begin(), lengths.end());
        // Only a strictly shorter countdown is a fault: 20 s against a drive of 25 s is reported,
        // 20 s against 20 s is not.
        if (countdown < DriveSeconds(farthest)) {
            faults.push_back(Where("stand", s) + "'s countdown of " + std::to_string(countdown) +
                             " s is shorter than the drive of " +
                             std::to_string(DriveSeconds(farthest)) + " s to its farthest point");
        }
    }
    return faults;
}

}  // namespace lotmanagement::economy
