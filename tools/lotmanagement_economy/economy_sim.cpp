/*
 * Plays one level in fixed time steps and records when its purchases happen. Each step first ends
 * car phases that are due, then resumes the filling routine, sends waiting cars to points and
 * finally spends the cash. The filling routine acts on the lot through the StandWorld overrides,
 * so it and the simulation share the stand states and car phases. Cars earn cash by parking, cash
 * buys stands and points, and these in turn let more cars come, until the next level is bought or
 * the time limit passes.
 */
#include "tools/lotmanagement_economy/economy_sim.h"

#include <array>
#include <vector>

#include "lotmanagement/model/lot_navigation.h"
#include "lotmanagement/model/lot_rules.h"
#include "lotmanagement/model/purchases.h"
#include "lotmanagement/model/stand_filling.h"

namespace lotmanagement::economy {
namespace {

// CarPool values index the pools directly, so this count and the order of sources in MakePools
// must follow that enum.
constexpr int kPoolCount = 7;

// A served car goes Idle, Sliding, Waiting, Driving, Parking, Leaving and back to Idle. One whose
// wait runs out goes from Waiting to Retreating to Idle.
enum class Phase { Idle, Sliding, Waiting, Driving, Parking, Leaving, Retreating };

struct SimCar {
    CarInfo info;
    Phase phase = Phase::Idle;
    // Simulated time at which the current phase ends; it has no meaning while the car is idle.
    double until = 0.0;
    int stand = -1;
    int point = -1;
};

// Names a car by its indices. A negative pool means no car, which is how an empty stand is stored.
struct CarRef {
    int pool = -1;
    int car = -1;
};

std::array<std::vector<SimCar>, kPoolCount> MakePools(const LotCars& cars) {
    std::array<std::vector<SimCar>, kPoolCount> pools;
    const std::array<const std::vector<CarInfo>*, kPoolCount> sources = {
        &cars.SimpleCars,      &cars.NumCars,  &cars.PetrolPumpCars, &cars.PowerUpCars,
        &cars.disableSignCars, &cars.TaxiCars, &cars.AmbulanceCars};
    for (int p = 0; p < kPoolCount; ++p) {
        for (const CarInfo& info : *sources[static_cast<std::size_t>(p)]) {
            pools[static_cast<std::size_t>(p)].push_back({info});
        }
    }
    return pools;
}

// The lot during one simulated visit: stands, points, cars, the filling routine and the wallet.
class LotSimulation : public StandWorld {
  public:
    // Keeps references to all three arguments, so they must outlive the simulation. Only the cars
    // are copied, since their phases change.
    LotSimulation(const LevelInfo& level, const LotCars& cars, const LevelRoutes& routes)
        : level_(level), cars_(cars), routes_(routes), pools_(MakePools(cars)) {
        progress_ = {0, level.nbrOfActiveStands, level.nbrOfActiveParkObjs};
        // Owned stands and points are the first ones in the level's lists. With 2 active stands
        // out of 5, indices 0 and 1 start free and 2 to 4 start unpurchased.
        for (int s = 0; s < static_cast<int>(level.standObjs.size()); ++s) {
            stands_.push_back(s < progress_.stands ? CurrentParkState::IsFree
                                                   : CurrentParkState::NotPurchased);
        }
        standCars_.assign(stands_.size(), {});
        for (int p = 0; p < static_cast<int>(level.parkObjs.size()); ++p) {
            points_.push_back(p < progress_.points ? CurrentParkState::IsFree
                                                   : CurrentParkState::NotPurchased);
        }
        const OwnedKinds kinds = KindsOfOwnedPoints(level, progress_.points);
        filling_.numCountList = kinds.numbered;
        filling_.otherAllTypeofPointList = kinds.special;
        filling_.poolingSpeedTime = level.PoolingSpeed;
        filling_.startPlacingNumCars = NumberedCarsMayCome(level, progress_.points);
        filling_.startPlacingOtherCars = SpecialCarsMayCome(level, progress_.points);
    }

    LevelEconomy Run(const EconomySettings& settings) {
        // Runs before the first step, so a car placed from here takes its start time from the
        // initial now_ of 0.
        double wake = filling_.Begin(*this);
        for (now_ = 0.0; now_ <= settings.limitSeconds; now_ += settings.stepSeconds) {
            AdvanceCars();
            // Catches up when several waits end within one step: with 0.05 s steps and waits of
            // 0.02 s it resumes more than once. A wait of zero or less is replaced by a whole
            // step, otherwise wake would not advance and this loop would not end. stepSeconds must
            // therefore be positive.
            while (wake <= now_) {
                const float wait = filling_.Resume(*this);
                wake += wait > 0.0f ? wait : settings.stepSeconds;
            }
            Dispatch();
            if (BuyWhatIsAffordable()) {
                result_.finished = true;
                result_.nextLevelSeconds = now_;
                return result_;
            }
        }
        // Reached only once the limit has passed. The cheapest offer is the one that blocked
        // progress, because nothing dearer is bought ahead of it.
        const std::optional<Purchase> pending = CheapestOffer(level_, progress_);
        if (pending) {
            result_.stuck = DescribeOffer(*pending);
        }
        return result_;
    }

    // --- StandWorld ---
    int StandCount() const override { return static_cast<int>(stands_.size()); }
    CurrentParkState StandState(int stand) const override {
        return stands_[static_cast<std::size_t>(stand)];
    }
    int PoolSize(CarPool pool) const override {
        return static_cast<int>(pools_[static_cast<std::size_t>(pool)].size());
    }
    bool CarIsIdle(CarPool pool, int car) const override {
        return Car({static_cast<int>(pool), car}).phase == Phase::Idle;
    }
    // The stand counts as filled while the car is still sliding on, so it is not offered twice.
    // The end time starts from now_, as an idle car's until is left over from its last visit.
    void Place(CarPool pool, int car, int stand) override {
        const CarRef ref{static_cast<int>(pool), car};
        SimCar& placed = Car(ref);
        placed.phase = Phase::Sliding;
        placed.until = now_ + kSlideOntoStandSeconds;
        placed.stand = stand;
        stands_[static_cast<std::size_t>(stand)] = CurrentParkState::IsFilled;
        standCars_[static_cast<std::size_t>(stand)] = ref;
    }

  private:
    SimCar& Car(CarRef ref) {
        return pools_[static_cast<std::size_t>(ref.pool)][static_cast<std::size_t>(ref.car)];
    }
    const SimCar& Car(CarRef ref) const {
        return pools_[static_cast<std::size_t>(ref.pool)][static_cast<std::size_t>(ref.car)];
    }

    void AdvanceCars() {
        for (std::vector<SimCar>& pool : pools_) {
            for (SimCar& car : pool) {
                // A loop, since a car can finish more than one phase in a single step when the
                // phases are short.
                while (car.phase != Phase::Idle && car.until <= now_) {
                    NextPhase(car);
                }
            }
        }
    }

    // Ends the current phase and starts the next. New end times are added to the old one instead
    // of now_, so the delay until the next step does not build up: a phase that ended at 3.02 and
    // is seen at 3.05 still counts from 3.02.
    void NextPhase(SimCar& car) {
        switch (car.phase) {
            case Phase::Sliding:
                car.phase = Phase::Waiting;
                car.until += CountdownSeconds(cars_.TimeToStartCounterForAllCars,
                                              cars_.SpeedToDecreaseFillerAtStand);
                return;
            case Phase::Waiting:
                FreeStand(car.stand);
                car.phase = Phase::Retreating;
                car.until += kRetreatSeconds;
                ++result_.carsRetreated;
                return;
            case Phase::Driving:
                car.phase = Phase::Parking;
                car.until += ParkingSeconds(cars_.SpeedToinreaseFillerAtPark);
                return;
            case Phase::Parking:
                // Cash is paid when parking completes. cashEarned sums the rewards and is not
                // reduced by purchases.
                progress_.cash = AddCash(progress_.cash, car.info.rewardedCash);
                result_.cashEarned += car.info.rewardedCash;
                ++result_.carsParked;
                // The point opens as soon as the car starts to back out, so another car may be
                // sent there before this one is idle again. Leaving takes a fixed time and does
                // not use pointToExit.
                points_[static_cast<std::size_t>(car.point)] = CurrentParkState::IsFree;
                car.phase = Phase::Leaving;
                car.until += kBackOutSeconds + kDriveAwaySeconds;
                return;
            case Phase::Leaving:
            case Phase::Retreating:
            case Phase::Idle:
                car.phase = Phase::Idle;
                return;
        }
    }

    // Leaves the car's own stand field alone; callers set the car's next phase themselves.
    void FreeStand(int stand) {
        stands_[static_cast<std::size_t>(stand)] = CurrentParkState::IsFree;
        standCars_[static_cast<std::size_t>(stand)] = {};
    }

    // The nearest free owned point that takes the car, or -1.
    int PointFor(const SimCar& car) const {
        int best = -1;
        for (int p = 0; p < static_cast<int>(points_.size()); ++p) {
            const PointInfo& point = level_.parkObjs[static_cast<std::size_t>(p)];
            const float length = Length(car.stand, p);
            // A negative length means no route. On a tie the lower index stays: lengths 12, -1, 9,
            // 9 with all points free and accepting give index 2.
            if (points_[static_cast<std::size_t>(p)] == CurrentParkState::IsFree && length >= 0 &&
                PointAccepts(car.info.CarType, point.Destinationtype,
                             point.SecondryDestinationtype) &&
                (best < 0 || length < Length(car.stand, best))) {
                best = p;
            }
        }
        return best;
    }

    float Length(int stand, int point) const {
        return routes_
            .standToPoint[static_cast<std::size_t>(stand)][static_cast<std::size_t>(point)];
    }

    // Stands are served in index order, and a chosen point is marked filled at once, so two cars
    // cannot be sent to the same point in one step.
    void Dispatch() {
        for (int s = 0; s < static_cast<int>(stands_.size()); ++s) {
            const CarRef ref = standCars_[static_cast<std::size_t>(s)];
            if (ref.pool < 0 || Car(ref).phase != Phase::Waiting) {
                continue;
            }
            SimCar& car = Car(ref);
            const int point = PointFor(car);
            if (point < 0) {
                continue;
            }
            FreeStand(s);
            points_[static_cast<std::size_t>(point)] = CurrentParkState::IsFilled;
            car.phase = Phase::Driving;
            car.point = point;
            // Counts from now_ because the drive starts in this step; the rest of the stand's
            // countdown is dropped.
            car.until = now_ + DriveSeconds(Length(s, point));
        }
    }

    // Buys while the cheapest offer is affordable; true once the next level is bought.
    bool BuyWhatIsAffordable() {
        // The offer is fetched anew on each pass, as a purchase changes the progress it depends
        // on. A cheapest offer that costs too much stops the buying.
        while (const std::optional<Purchase> offer = CheapestOffer(level_, progress_)) {
            if (progress_.cash < offer->price || !Buy(level_, progress_, offer->kind)) {
                return false;
            }
            // Must return before Bought, which treats whatever is not a stand as a point and uses
            // its index.
            if (offer->kind == PurchaseKind::NextLevel) {
                return true;
            }
            Bought(*offer);
        }
        return false;
    }

    // Opens what was just bought. It must run after Buy, because it reads the updated number of
    // points in progress_.
    void Bought(const Purchase& offer) {
        if (offer.kind == PurchaseKind::Stand) {
            stands_[static_cast<std::size_t>(offer.index)] = CurrentParkState::IsFree;
            filling_.AddFreeStand(offer.index);
            return;
        }
        const PointInfo& point = level_.parkObjs[static_cast<std::size_t>(offer.index)];
        points_[static_cast<std::size_t>(offer.index)] = CurrentParkState::IsFree;
        filling_.AddOwnedPointKinds(point.Destinationtype, point.SecondryDestinationtype);
        // Once set, these flags stay set; a later purchase can only turn them on.
        filling_.startPlacingNumCars =
            filling_.startPlacingNumCars || NumberedCarsMayCome(level_, progress_.points);
        filling_.startPlacingOtherCars =
            filling_.startPlacingOtherCars || SpecialCarsMayCome(level_, progress_.points);
        if (progress_.points == static_cast<int>(level_.parkObjs.size())) {
            result_.allPointsSeconds = now_;
        }
    }

    // The names are indexed by the value of PurchaseKind and must keep its order. Index 2 at a
    // price of 500 with 320 in hand reads "point 3 at 500 cash (had 320)".
    std::string DescribeOffer(const Purchase& offer) const {
        const char* names[] = {"stand", "point", "next level"};
        std::string item = names[static_cast<int>(offer.kind)];
        if (offer.kind != PurchaseKind::NextLevel) {
            item += " " + std::to_string(offer.index + 1);
        }
        return item + " at " + std::to_string(offer.price) + " cash (had " +
               std::to_string(progress_.cash) + ")";
    }

    const LevelInfo& level_;
    const LotCars& cars_;
    const LevelRoutes& routes_;
    std::array<std::vector<SimCar>, kPoolCount> pools_;
    // stands_ and standCars_ share the stand index, and points_ shares its index with the level's
    // parkObjs.
    std::vector<CurrentParkState> stands_;
    std::vector<CarRef> standCars_;
    std::vector<CurrentParkState> points_;
    LotProgress progress_;
    StandFilling filling_;
    LevelEconomy result_;
    double now_ = 0.0;
};

}  // namespace

// The routes must have been measured from this same level, since stand and point indices are used
// on them without bounds checks. Each call starts from a new lot.
LevelEconomy SimulateLevel(const LevelInfo& level, const LotCars& cars, const LevelRoutes& routes,
                           const EconomySettings& settings) {
    LotSimulation simulation(level, cars, routes);
    return simulation.Run(settings);
}

}  // namespace lotmanagement::economy
