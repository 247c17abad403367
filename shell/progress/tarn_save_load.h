#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "shell/progress/save_data.h"

// Writes SaveData::Instance as "SavedGame.json" in the persistent-data folder and reads it back.
// The file carries a SHA-256 digest of the record without usevibration, hashOfSaveData and
// envToUnlock, so that a file edited outside the app is recognised and reset. All calls are
// synchronous and run on the frame thread.
class Tarn_SaveLoad {
  public:
    Tarn_SaveLoad() = delete;

    // Stores the digest in SaveData::Instance and replaces the file atomically: after a crash
    // midway the file holds the previous save or this one. False (logged) when no record exists
    // or the file could not be written.
    static bool SaveProgress();
    // Overwrites SaveData::Instance key by key from the file (creating a default record first if
    // none exists). A missing file is created from the record. A file whose digest does not match,
    // that cannot be read or parsed, is cut short or holds values of the wrong type resets the
    // record to the defaults, saves it and logs "Save file modification detected, Resetting your
    // progress !".
    static void LoadProgress();
    // Deletes the file if there is one; the record in memory is untouched.
    static void DeleteProgress();

    // The digest copy: the record without usevibration, hashOfSaveData and envToUnlock.
    [[nodiscard]] static SaveData SaveObjectCreator();
    [[nodiscard]] static std::string SaveObjectJSON();
    [[nodiscard]] static std::string HashGenerator(std::string_view saveContent);
    [[nodiscard]] static std::filesystem::path GetSavePath();

    // The guarded start-up step of every scene that may run first: when GameManager says the
    // record is not yet initialised, a default record becomes SaveData::Instance, the file is
    // loaded into it and Initialized is set.
    static void EnsureProgressLoaded();
    // A default record becomes SaveData::Instance and the file is loaded into it, whatever the
    // state (the Parking Jam menu does this each time it opens).
    static void ReloadProgress();
    // Creates and loads the record only when none exists; leaves GameManager alone (Lot
    // Management's start-up).
    static void EnsureProgressExists();
};
