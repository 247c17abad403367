// The progress record as the Parking Jam menu takes it: whatever the save file held, after the
// menu's range step every count, level, chosen index and store list is one the menu can show,
// and a second step finds nothing left to correct.
#include <array>

#include "parkingjam_menu/menu_ranges.h"
#include "shell/progress/save_data.h"
#include "shell/progress/save_data_json.h"
#include "tests/fuzz/fuzz_target.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    constexpr std::array<int, menu_ranges::kStoreItems> kPrices{0, 10, 20, 30, 40, 50};
    SaveData record;
    (void)OverwriteSaveDataFromJson(fuzz::AsText(data, size), record);
    (void)menu_ranges::KeepProgressInRange(record, kPrices, kPrices);
    fuzz::Require(record.Coins >= 0 && record.Cash >= 0 && record.Score >= 0, "no negative money");
    fuzz::Require(record.ParkingLevel >= 1 && record.ParkingLevel <= menu_ranges::kLastParkingLevel,
                  "a level that exists");
    fuzz::Require(record.currentVehiclePack >= 0 && record.currentVehiclePack < 6 &&
                      record.currentTrailPack >= 0 && record.currentTrailPack < 6,
                  "chosen items that exist");
    fuzz::Require(record.vehiclesPack.empty() || record.vehiclesPack.size() == 6, "six looks");
    fuzz::Require(record.trailsPack.empty() || record.trailsPack.size() == 6, "six trails");
    fuzz::Require(!menu_ranges::KeepProgressInRange(record, kPrices, kPrices),
                  "a record in range stays as it is");
    return 0;
}
