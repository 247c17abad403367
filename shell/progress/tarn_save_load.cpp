/*
 * Keeps the progress record in SaveData::Instance and its file in step. Saving hashes a copy of
 * the record, stores the digest in the record and writes it out. Loading overwrites the record
 * from the file, hashes it the same way and compares; a mismatch or an unusable file ends in
 * ResetProgress. The Ensure and Reload methods decide when a load happens and go through
 * LoadProgress.
 */
#include "shell/progress/tarn_save_load.h"

#include <memory>

#include "platform/core/log.h"
#include "platform/core/persistent_data.h"
#include "platform/core/sha256_hex.h"
#include "platform/core/text_file.h"
#include "shell/progress/game_manager.h"
#include "shell/progress/save_data_json.h"

namespace {

constexpr std::string_view kSaveFileName = "SavedGame.json";
constexpr std::string_view kModifiedWarning =
    "Save file modification detected, Resetting your progress !";

// A file that does not hold the record we wrote: start over from the defaults.
void ResetProgress() {
    // This is a new object, not a cleared one: code still holding the old pointer does not see the
    // reset record.
    SaveData::Instance = std::make_shared<SaveData>();
    Tarn_SaveLoad::SaveProgress();
    platform::LogWarning(kModifiedWarning);
}

}  // namespace

bool Tarn_SaveLoad::SaveProgress() {
    if (!SaveData::Instance) {
        platform::LogError("SaveProgress: there is no progress record to save");
        return false;
    }
    SaveData& record = *SaveData::Instance;
    // The new digest has to be in place before the record is written. The previous one has no
    // influence, as the copy being hashed leaves it out.
    record.hashOfSaveData = HashGenerator(SaveObjectJSON());
    return platform::WriteTextFileAtomic(GetSavePath(), SaveDataToJson(record));
}

void Tarn_SaveLoad::LoadProgress() {
    if (!SaveData::Instance) {
        SaveData::Instance = std::make_shared<SaveData>();
    }
    const std::filesystem::path path = GetSavePath();
    if (!platform::FileExists(path)) {
        SaveProgress();
        return;
    }
    const std::optional<std::string> text = platform::ReadTextFile(path, kSaveFileMaxBytes);
    std::string problem;
    if (!text || !OverwriteSaveDataFromJson(*text, *SaveData::Instance, &problem)) {
        if (!problem.empty()) {
            // The detail for whoever looks; the warning that follows is the one players see.
            platform::LogInfo("save file " + path.string() + " not used: " + problem);
        }
        ResetProgress();
        return;
    }
    // The digest is recomputed from the values just loaded, not from the file's bytes. The record
    // is already overwritten at this point, so a mismatch has to replace it.
    if (HashGenerator(SaveObjectJSON()) != SaveData::Instance->hashOfSaveData) {
        ResetProgress();
    }
}

void Tarn_SaveLoad::DeleteProgress() {
    const std::filesystem::path path = GetSavePath();
    if (platform::FileExists(path)) {
        platform::DeleteFile(path);
    }
}

SaveData Tarn_SaveLoad::SaveObjectCreator() {
    // Needs an existing record; SaveProgress and LoadProgress see to that before hashing.
    const SaveData& r = *SaveData::Instance;
    return SaveData(r.playerName, r.playerAvatarIndex, r.ParkingLevel, r.Cash, r.Coins, r.Score,
                    r.currentVehiclePack, r.currentTrailPack, r.BarrierPowerUps,
                    r.CharacterPowerUps, r.HammerPowerUps, r.BarrierPowerUpTutorial,
                    r.CharacterPowerUpTutorial, r.HammerPowerUpTutorial, r.ParkingJamModeCompleted,
                    r.ParkingJamFirstTrial, r.LotManagementLevel, r.ParkingLotLevelData,
                    r.vehiclesPack, r.trailsPack, r.LotManagementTutorial,
                    r.isLotManagementUnlocked, r.taskCompleted, r.taskClaimed, r.currentEnv);
}

std::string Tarn_SaveLoad::SaveObjectJSON() {
    return SaveDataToJson(SaveObjectCreator());
}

std::string Tarn_SaveLoad::HashGenerator(std::string_view saveContent) {
    return platform::Sha256Hex(saveContent);
}

std::filesystem::path Tarn_SaveLoad::GetSavePath() {
    return platform::PersistentData::PathOf(kSaveFileName);
}

void Tarn_SaveLoad::EnsureProgressLoaded() {
    GameManager& app = GameManager::Instance();
    if (app.Initialized) {
        return;
    }
    ReloadProgress();
    app.Initialized = true;
}

void Tarn_SaveLoad::ReloadProgress() {
    // The fresh record comes first because LoadProgress keeps the current values for keys the file
    // lacks, and saves them when there is no file.
    SaveData::Instance = std::make_shared<SaveData>();
    LoadProgress();
}

void Tarn_SaveLoad::EnsureProgressExists() {
    // Initialized is not set here, so a later EnsureProgressLoaded may still reload from the file
    // and drop unsaved changes.
    if (!SaveData::Instance) {
        ReloadProgress();
    }
}
