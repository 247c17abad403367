#pragma once

#include <optional>
#include <vector>

#include "lotmanagement/model/lot_types.h"

namespace lotmanagement {

// The seven car pools of the stand handler.
enum class CarPool { Simple, Numbered, PetrolPump, PowerUp, DisableSign, Taxi, Ambulance };

// What the filling needs of the scene (or of a simulation): stand and car states, and the
// placement itself.
class StandWorld {
  public:
    virtual ~StandWorld() = default;
    [[nodiscard]] virtual int StandCount() const = 0;
    [[nodiscard]] virtual CurrentParkState StandState(int stand) const = 0;
    [[nodiscard]] virtual int PoolSize(CarPool pool) const = 0;
    [[nodiscard]] virtual bool CarIsIdle(CarPool pool, int car) const = 0;
    // Starts the car's slide onto the stand; the car is then busy and the stand filled.
    virtual void Place(CarPool pool, int car, int stand) = 0;
    // The scan found this stand free: show its outline, hide its price tag.
    virtual void StandFoundFree(int /*stand*/) {}
};

// Numbered-car gate: numbered cars come only while this is above 1 (n owned numbered points).
[[nodiscard]] int getNumCarPrabalityCount(int numberedPoints) noexcept;

// The stand handler's rules: the free-stand list, the rotation cursors over the pools and the
// owned point kinds, the gates, and the placement loop. The loop runs as a routine: Resume()
// does the work up to the next wait and answers it (seconds of scaled time; 0 = one frame).
class StandFilling {
  public:
    // Before the first frame: the scan, then the 0.2 s start-up pause; the loop runs from there.
    float Begin(StandWorld& world);
    float Resume(StandWorld& world);

    void SearchforAvailableStandsPoints(StandWorld& world);
    // A stand just bought: served in the cycle under way.
    void AddFreeStand(int stand) { noOfAvailaleSlots.push_back(stand); }
    // A point just bought (or owned at the level start): its kinds join the rotation lists.
    void AddOwnedPointKinds(Destinationtype primary, Destinationtype secondary);

    bool checkToPlaceotherCar();

    // The handler's fields, as the level controller sets them.
    std::vector<int> numCountList;
    std::vector<int> otherAllTypeofPointList;
    std::vector<int> noOfAvailaleSlots;
    bool startPlacingNumCars = false;
    bool startPlacingOtherCars = false;
    float poolingSpeedTime = 3.0f;
    int simpleCarIndex = 0;
    int numCarIndex = 0;
    int index = 0;
    int currentPumpCarNum = 0;
    int currentPowerCarNum = 0;
    int currentDisableCarNum = 0;
    int currentTaxiCarNum = 0;
    int currentAmbulanceNum = 0;
    int CountToPlaceNextOtherCar = 0;

  private:
    enum class Step { Simple, Numbered, Special, Frame, Pause, Rescan };
    [[nodiscard]] bool FirstStandIsFree(const StandWorld& world) const;
    [[nodiscard]] bool TryNumbered(StandWorld& world);
    [[nodiscard]] bool TrySpecial(StandWorld& world);
    bool PlaceFromPool(StandWorld& world, CarPool pool, int& cursor, int stand);
    [[nodiscard]] int* CursorOf(CarPool pool) noexcept;
    void DropFirst() { noOfAvailaleSlots.erase(noOfAvailaleSlots.begin()); }

    Step step_ = Step::Simple;
};

// The pool that serves a special point kind, or nullopt for other kinds.
[[nodiscard]] std::optional<CarPool> PoolForSection(Destinationtype kind) noexcept;

}  // namespace lotmanagement
