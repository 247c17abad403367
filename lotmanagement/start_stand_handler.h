#pragma once

#include <vector>

#include "lotmanagement/model/stand_filling.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/handle.h"

namespace lotmanagement {

class CarHandler;
class GameController;
class StartPoint;

// Keeps the free stands of the current level supplied with cars: the filling rules (the scan,
// the seven pools with their rotation and gates, the pauses) are the shared StandFilling; this
// behaviour runs them on the frame loop, slides each chosen car onto its stand and hands it to
// its CarHandler. It runs for the life of the scene: fill, pause, rescan, fill.
class StartStandHandler final : public platform::Behaviour, private StandWorld {
  public:
    using Pool = std::vector<platform::Ref<CarHandler>>;

    // --- set by the level controller ---
    std::vector<platform::Ref<StartPoint>> AllAvailableStands;
    // --- authored ---
    Pool SimpleCars, NumCars, PetrolPumpCars, PowerUpCars, disableSignCars, TaxiCars, AmbulanceCars;
    float TimeToStartCounterForAllCars = 2.0f;
    float SpeedToDecreaseFillerAtStand = 0.1f;
    float SpeedToinreaseFillerAtPark = 0.5f;
    platform::Ref<GameController> GcRef;

    // The free-stand list, the owned kinds, the gates, the cursors and poolingSpeedTime.
    StandFilling filling;

    // Appends the free stands (outline shown, tag hidden) to the free-stand list.
    void SearchforAvailableStandsPoints() { filling.SearchforAvailableStandsPoints(*this); }
    [[nodiscard]] std::vector<Pool*> pools();

  protected:
    void OnStart() override;

  private:
    platform::Routine startPlacingCarForAvailableStandSlots();
    platform::Routine StartMoveToStand(platform::Ref<CarHandler> car,
                                       platform::Ref<StartPoint> stand, float time);

    // --- StandWorld ---
    [[nodiscard]] int StandCount() const override;
    [[nodiscard]] CurrentParkState StandState(int stand) const override;
    [[nodiscard]] int PoolSize(CarPool pool) const override;
    [[nodiscard]] bool CarIsIdle(CarPool pool, int car) const override;
    void Place(CarPool pool, int car, int stand) override;
    void StandFoundFree(int stand) override;
    [[nodiscard]] const Pool& PoolOf(CarPool pool) const;
    [[nodiscard]] StartPoint* Stand(int stand) const;
};

}  // namespace lotmanagement
