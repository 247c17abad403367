#pragma once

#include <cstdint>
#include <vector>

#include "parkingorder/board/level_file.h"
#include "parkingorder/board/zone.h"

namespace parkingorder {

// The rules of one Parking Order board, free of any scene: zones joined by roads, one car (or
// none) per zone. A car may drive into the empty zone when a road joins the two; the board is
// solved when every car stands in the zone of its colour. The game and the solver both play
// by these rules.
class ParkingBoard {
  public:
    ParkingBoard() = default;
    // Zones coloured by index, links made symmetric (a road joins both ways) and de-duplicated.
    [[nodiscard]] static ParkingBoard FromLevel(const LevelFile& level);

    [[nodiscard]] int zoneCount() const noexcept { return static_cast<int>(zones_.size()); }
    [[nodiscard]] const std::vector<Zone>& zones() const noexcept { return zones_; }
    // Colour of the car in a zone; None when the zone holds no car.
    [[nodiscard]] ZoneColor carAt(int zoneIndex) const { return cars_.at(zoneIndex); }

    // First zone without a car; 0 when every zone holds one.
    [[nodiscard]] int EmptyZone() const noexcept;
    [[nodiscard]] bool AreJoined(int a, int b) const;
    // A car stands in `from` and a road joins it to the empty zone.
    [[nodiscard]] bool CanDrive(int from) const;
    // Drives the car in `from` into the empty zone and answers that zone; -1 (nothing changed)
    // when CanDrive is false.
    int Drive(int from);
    // A car stands in the zone and has the zone's colour.
    [[nodiscard]] bool IsParked(int zoneIndex) const;
    // Every car is parked; zones without a car do not matter.
    [[nodiscard]] bool IsSolved() const;

    // Every car position packed in 3 bits per zone; equal keys mean equal boards of one level.
    [[nodiscard]] std::uint32_t StateKey() const noexcept;
    void SetState(std::uint32_t key);

  private:
    std::vector<Zone> zones_;
    std::vector<ZoneColor> cars_;
};

}  // namespace parkingorder
