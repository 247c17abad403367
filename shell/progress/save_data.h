#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

// Active start stands and parking points of one Lot Management level.
struct ParkingLotLevelsSaveableData {
    int StartStandsToAvtive = 0;
    int ParkingSlotsToActive = 0;
    bool operator==(const ParkingLotLevelsSaveableData&) const = default;
};

// One vehicle look of the Parking Jam store.
struct VehicleSaveableAttributes {
    int Price = 0;
    bool Locked = false;
    bool operator==(const VehicleSaveableAttributes&) const = default;
};

// One trail of the Parking Jam store.
struct TrailSaveableAttributes {
    int Price = 0;
    bool Locked = false;
    bool operator==(const TrailSaveableAttributes&) const = default;
};

// The one progress record of Parking Jam, its menu and Lot Management. Field order is the key
// order of the save file and must not change. An absent list is an empty one: the file writes
// both as an empty array and reads them back as empty.
class SaveData {
  public:
    static constexpr int kTaskCount = 20;
    using TaskFlags = std::array<bool, kTaskCount>;

    // The process-wide record. Shared so that a behaviour holding the record it took at start-up
    // keeps a valid object when a reset or a reload puts a new one here.
    inline static std::shared_ptr<SaveData> Instance;

    // The defaults: level 1 in both games, vibration on, no tasks, no lists.
    SaveData() = default;
    // Every field but usevibration, hashOfSaveData and envToUnlock, which keep their defaults;
    // this is the record the save file digest is computed over.
    SaveData(std::string playerName, int playerAvatarIndex, int c_levels, int coinsCash, int coins,
             int score, int currentVehicle, int currentTrail, int barriersCount,
             int charactersCount, int hammersCount, bool barriersTutorialFlag,
             bool charactersTutorialFlag, bool hammersTutorialFlag, bool pjModeCompleteFlag,
             bool firstTime, int lotLevel, std::vector<ParkingLotLevelsSaveableData> parkingLotdata,
             std::vector<VehicleSaveableAttributes> vehiclesdata,
             std::vector<TrailSaveableAttributes> trailsdata, int lotTutorial, bool lotUnlocked,
             const TaskFlags& taskCOmp, const TaskFlags& taskclaimed_, int env);

    bool operator==(const SaveData&) const = default;

    std::string playerName = "(No Name)";
    int playerAvatarIndex = 0;
    int ParkingLevel = 1;
    bool usevibration = true;
    int Cash = 0;
    int Coins = 0;
    int Score = 0;
    int currentVehiclePack = 0;
    int currentTrailPack = 0;
    int BarrierPowerUps = 0;
    int CharacterPowerUps = 0;
    int HammerPowerUps = 0;
    bool BarrierPowerUpTutorial = false;
    bool CharacterPowerUpTutorial = false;
    bool HammerPowerUpTutorial = false;
    bool ParkingJamModeCompleted = false;
    bool ParkingJamFirstTrial = false;
    int LotManagementLevel = 1;
    int LotManagementTutorial = 0;
    bool isLotManagementUnlocked = false;
    TaskFlags taskCompleted{};
    TaskFlags taskClaimed{};
    std::vector<ParkingLotLevelsSaveableData> ParkingLotLevelData;
    std::vector<VehicleSaveableAttributes> vehiclesPack;
    std::vector<TrailSaveableAttributes> trailsPack;
    std::string hashOfSaveData;
    int currentEnv = 0;
    int envToUnlock = 0;
};
