#pragma once

#include "shell/progress/save_data.h"

namespace shell_testing {

// A record with no field at its default and every list filled: 30 lot levels, six vehicle
// looks and six trails, as a player deep into both games has.
inline SaveData FilledRecord() {
    SaveData r;
    r.playerName = "Ada \"Parker\" \xC3\xB1";
    r.playerAvatarIndex = 3;
    r.ParkingLevel = 42;
    r.usevibration = false;
    r.Cash = 125000;
    r.Coins = 9870;
    r.Score = 31500;
    r.currentVehiclePack = 4;
    r.currentTrailPack = 2;
    r.BarrierPowerUps = 5;
    r.CharacterPowerUps = 6;
    r.HammerPowerUps = 7;
    r.BarrierPowerUpTutorial = true;
    r.CharacterPowerUpTutorial = true;
    r.HammerPowerUpTutorial = true;
    r.ParkingJamModeCompleted = true;
    r.ParkingJamFirstTrial = true;
    r.LotManagementLevel = 12;
    r.LotManagementTutorial = 4;
    r.isLotManagementUnlocked = true;
    for (int i = 0; i < SaveData::kTaskCount; ++i) {
        r.taskCompleted[i] = i % 2 == 0;
        r.taskClaimed[i] = i % 4 == 0;
    }
    for (int level = 0; level < 30; ++level) {
        r.ParkingLotLevelData.push_back({1 + level % 4, 4 + level % 9});
    }
    for (int k = 0; k < 6; ++k) {
        r.vehiclesPack.push_back({k * 500, k > 2});
        r.trailsPack.push_back({k * 250, k > 3});
    }
    r.currentEnv = 2;
    r.envToUnlock = 3;
    return r;
}

}  // namespace shell_testing
