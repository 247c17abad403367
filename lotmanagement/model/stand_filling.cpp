/*
 * Hands free stands to cars from the pools, one placement at a time. Begin scans the stands into a
 * queue; each Resume call then runs from step_ to the next wait and returns its length, trying a
 * simple, a numbered and a special car in turn on the front stand. Once the queue is empty the
 * loop pauses, scans again and waits before the next round. The caller has to wait out the
 * returned time between calls.
 */
#include "lotmanagement/model/stand_filling.h"

namespace lotmanagement {
namespace {

constexpr float kStartPauseSeconds = 0.2f;
constexpr float kBetweenPlacementsSeconds = 0.1f;
constexpr float kAfterRescanSeconds = 1.0f;
constexpr float kOneFrame = 0.0f;

}  // namespace

int getNumCarPrabalityCount(int numberedPoints) noexcept {
    if (numberedPoints <= 0) {
        return 0;
    }
    // Only the last digit counts, less one when above 2: 3 gives 2, 9 gives 8, 10 gives 0 and 11
    // gives 1.
    const int r = numberedPoints % 10;
    return r > 2 ? r - 1 : r;
}

std::optional<CarPool> PoolForSection(Destinationtype kind) noexcept {
    switch (kind) {
        case Destinationtype::PetrolPump:
            return CarPool::PetrolPump;
        case Destinationtype::PowerPump:
            return CarPool::PowerUp;
        case Destinationtype::DisableSection:
            return CarPool::DisableSign;
        case Destinationtype::TaxiSection:
            return CarPool::Taxi;
        case Destinationtype::AmbulanceSection:
            return CarPool::Ambulance;
        default:
            return std::nullopt;
    }
}

float StandFilling::Begin(StandWorld& world) {
    SearchforAvailableStandsPoints(world);
    step_ = Step::Simple;
    return kStartPauseSeconds;
}

void StandFilling::SearchforAvailableStandsPoints(StandWorld& world) {
    // Stands are appended without clearing the queue, so a scan over a filled queue can list a
    // stand twice.
    for (int stand = 0; stand < world.StandCount(); ++stand) {
        if (world.StandState(stand) == CurrentParkState::IsFree) {
            world.StandFoundFree(stand);
            noOfAvailaleSlots.push_back(stand);
        }
    }
}

void StandFilling::AddOwnedPointKinds(Destinationtype primary, Destinationtype secondary) {
    if (primary != Destinationtype::None) {
        numCountList.push_back(static_cast<int>(primary));
    }
    if (secondary != Destinationtype::None) {
        otherAllTypeofPointList.push_back(static_cast<int>(secondary));
    }
}

// With exactly one special point only every second call says yes: the counter goes to 1 (no), then
// past 1 and back to 0 (yes). An extra call therefore shifts the rhythm.
bool StandFilling::checkToPlaceotherCar() {
    if (otherAllTypeofPointList.size() != 1) {
        CountToPlaceNextOtherCar = 0;
        return true;
    }
    if (++CountToPlaceNextOtherCar > 1) {
        CountToPlaceNextOtherCar = 0;
    }
    return CountToPlaceNextOtherCar == 0;
}

float StandFilling::Resume(StandWorld& world) {
    // Each case does one step of the loop and falls through to the next when it has no wait.
    switch (step_) {
        case Step::Simple:
            if (noOfAvailaleSlots.empty()) {
                step_ = Step::Pause;
                return poolingSpeedTime;
            }
            // The next step is stored before the work, so the call after the wait carries on
            // behind this placement.
            step_ = Step::Numbered;
            if (FirstStandIsFree(world) && world.PoolSize(CarPool::Simple) > 0) {
                // The result is not used: the stand leaves the queue even if the chosen car was
                // busy, and a later scan can list it again.
                PlaceFromPool(world, CarPool::Simple, simpleCarIndex, noOfAvailaleSlots.front());
                DropFirst();
                return kBetweenPlacementsSeconds;
            }
            [[fallthrough]];
        case Step::Numbered:
            step_ = Step::Special;
            if (TryNumbered(world)) {
                return kBetweenPlacementsSeconds;
            }
            [[fallthrough]];
        case Step::Special:
            step_ = Step::Frame;
            if (TrySpecial(world)) {
                return kBetweenPlacementsSeconds;
            }
            [[fallthrough]];
        case Step::Frame:
            step_ = Step::Simple;
            return kOneFrame;
        case Step::Pause:
            SearchforAvailableStandsPoints(world);
            step_ = Step::Rescan;
            return kAfterRescanSeconds;
        case Step::Rescan:
            step_ = Step::Simple;
            // Recurses only once, as the Simple step never comes back here within the same call.
            return Resume(world);
    }
    return kOneFrame;
}

bool StandFilling::FirstStandIsFree(const StandWorld& world) const {
    // An earlier step of the round may have dropped the last stand, so emptiness is tested again;
    // DropFirst relies on this, since erasing from an empty vector is undefined.
    return !noOfAvailaleSlots.empty() &&
           world.StandState(noOfAvailaleSlots.front()) == CurrentParkState::IsFree;
}

bool StandFilling::TryNumbered(StandWorld& world) {
    if (!FirstStandIsFree(world) || world.PoolSize(CarPool::Numbered) == 0 ||
        numCountList.empty() || !startPlacingNumCars ||
        getNumCarPrabalityCount(static_cast<int>(numCountList.size())) <= 1) {
        return false;
    }
    const int stand = noOfAvailaleSlots.front();
    if (numCarIndex >= static_cast<int>(numCountList.size())) {
        numCarIndex = 0;
    }
    // The entry is a point kind used as a car index: kind 2 (NumThree) picks car 2 of the numbered
    // pool. Here numCarIndex walks the owned kinds, not the pool.
    const int car = numCountList[static_cast<size_t>(numCarIndex)];
    if (car >= 0 && car < world.PoolSize(CarPool::Numbered) &&
        world.CarIsIdle(CarPool::Numbered, car)) {
        world.Place(CarPool::Numbered, car, stand);
        numCarIndex = (numCarIndex + 1) % static_cast<int>(numCountList.size());
    }
    DropFirst();
    return true;
}

bool StandFilling::TrySpecial(StandWorld& world) {
    // The order of the tests matters: checkToPlaceotherCar moves its counter, so it runs only once
    // the stand, the special kinds and the flag allow a car.
    if (!FirstStandIsFree(world) || otherAllTypeofPointList.empty() || !startPlacingOtherCars ||
        !checkToPlaceotherCar() ||
        (world.PoolSize(CarPool::DisableSign) == 0 && world.PoolSize(CarPool::PetrolPump) == 0 &&
         world.PoolSize(CarPool::PowerUp) == 0)) {
        return false;
    }
    if (index >= static_cast<int>(otherAllTypeofPointList.size())) {
        index = 0;
    }
    const auto kind =
        static_cast<Destinationtype>(otherAllTypeofPointList[static_cast<size_t>(index)]);
    const std::optional<CarPool> pool = PoolForSection(kind);
    // A busy car leaves index and the queue untouched, so the same kind is tried again in a later
    // round.
    if (!pool || !PlaceFromPool(world, *pool, *CursorOf(*pool), noOfAvailaleSlots.front())) {
        return false;
    }
    index = (index + 1) % static_cast<int>(otherAllTypeofPointList.size());
    DropFirst();
    return true;
}

bool StandFilling::PlaceFromPool(StandWorld& world, CarPool pool, int& cursor, int stand) {
    const int size = world.PoolSize(pool);
    if (size == 0) {
        return false;
    }
    // The cursor is brought into range before use and moves on only after a placement, so a busy
    // car is waited for, not skipped.
    if (cursor >= size || cursor < 0) {
        cursor = 0;
    }
    if (!world.CarIsIdle(pool, cursor)) {
        return false;
    }
    world.Place(pool, cursor, stand);
    cursor = (cursor + 1) % size;
    return true;
}

int* StandFilling::CursorOf(CarPool pool) noexcept {
    switch (pool) {
        case CarPool::Simple:
            return &simpleCarIndex;
        case CarPool::Numbered:
            return &numCarIndex;
        case CarPool::PetrolPump:
            return &currentPumpCarNum;
        case CarPool::PowerUp:
            return &currentPowerCarNum;
        case CarPool::DisableSign:
            return &currentDisableCarNum;
        case CarPool::Taxi:
            return &currentTaxiCarNum;
        case CarPool::Ambulance:
            return &currentAmbulanceNum;
    }
    return &simpleCarIndex;
}

}  // namespace lotmanagement
