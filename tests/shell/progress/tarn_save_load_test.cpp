/*
 * Checks how the player's progress is written as JSON with a digest, and when a load accepts the
 * file or replaces it with the defaults. A save hashes the JSON text of a copy of the record in
 * which some fields are put at fixed values, and stores the digest in the file. A load lays the
 * file's values over a record and accepts them only if the digest still fits. Many tests therefore
 * save, change the file and reload. SaveData::Instance and GameManager's Initialized flag are
 * shared by the whole process, so the fixture clears both around each test.
 */
#include "shell/progress/tarn_save_load.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/log.h"
#include "platform/core/persistent_data.h"
#include "platform/core/text_file.h"
#include "shell/progress/game_manager.h"
#include "shell/progress/save_data_json.h"
#include "tests/platform/core/temp_folder.h"
#include "tests/shell/progress/filled_record.h"

// Failures show the record as its file text.
void PrintTo(const SaveData& record, std::ostream* out) {
    *out << SaveDataToJson(record);
}

namespace {

using nlohmann::ordered_json;
using platform::LogCapture;
using platform::LogLevel;

// Has to match the loader's text exactly, since the tests that expect no reset search for it too
// and would pass unnoticed if the wording changed.
constexpr const char* kResetWarning = "Save file modification detected, Resetting your progress !";

// Each test gets an empty persistent-data folder, no record and an uninitialised app state.
class SaveLoadTest : public ::testing::Test {
  protected:
    void SetUp() override {
        platform::PersistentData::SetFolder(folder_.path());
        SaveData::Instance.reset();
        GameManager::Instance().Initialized = false;
    }
    // The write fault is global: if it stayed set, saves in later tests would fail as well.
    void TearDown() override {
        platform::SetAtomicWriteFaultForTesting({});
        SaveData::Instance.reset();
        GameManager::Instance().Initialized = false;
        platform::PersistentData::ResetFolderForTesting();
    }

    // A file that cannot be read yields a marker text, so a comparison fails with a clear message,
    // and FileJson throws because the marker is not JSON.
    static std::string FileText() {
        return platform::ReadTextFile(Tarn_SaveLoad::GetSavePath()).value_or("<missing>");
    }
    // ordered_json keeps the keys in file order, which the key list check needs and which a
    // rewritten file should preserve.
    static ordered_json FileJson() { return ordered_json::parse(FileText()); }
    // A failed ASSERT leaves only this helper, not the test that called it; the test is marked as
    // failed but runs on.
    static void WriteFile(const std::string& text) {
        ASSERT_TRUE(platform::WriteTextFileAtomic(Tarn_SaveLoad::GetSavePath(), text));
    }
    // Saves `record` as the process's progress, then loads it into a fresh default record as a
    // new process would.
    static void SaveThenRestart(const SaveData& record) {
        // The record is copied, so the digest that saving puts into the instance does not reach
        // the caller's object.
        SaveData::Instance = std::make_shared<SaveData>(record);
        ASSERT_TRUE(Tarn_SaveLoad::SaveProgress());
        Tarn_SaveLoad::ReloadProgress();
    }
    // The default record is its own digest copy.
    static SaveData DefaultsAsSaved() {
        // The digest is taken while hashOfSaveData is still at its default, as a digest cannot
        // cover itself. This is the exact record a reset leaves in memory and on disk.
        SaveData defaults;
        defaults.hashOfSaveData = Tarn_SaveLoad::HashGenerator(SaveDataToJson(defaults));
        return defaults;
    }

    platform::testing::TempFolder folder_;
};

TEST_F(SaveLoadTest, DigestIsLowercaseHexSha256OfTheText) {
    // Pins both the algorithm and the lower-case form. A change to either would make every
    // existing save fail its check and be reset.
    EXPECT_EQ(Tarn_SaveLoad::HashGenerator("abc"),
              "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(Tarn_SaveLoad::HashGenerator(""),
              "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
}

TEST_F(SaveLoadTest, FirstRunWritesTheDefaultsWithTheirDigest) {
    LogCapture log;
    Tarn_SaveLoad::EnsureProgressLoaded();

    EXPECT_TRUE(GameManager::Instance().Initialized);
    EXPECT_EQ(Tarn_SaveLoad::GetSavePath(), folder_ / "SavedGame.json");
    const ordered_json file = FileJson();
    std::vector<std::string> keys;
    for (const auto& [key, value] : file.items()) {
        keys.push_back(key);
    }
    // The digest is computed over JSON text, so the order of the keys is part of what it covers.
    // Moving or renaming a field changes the digest of the same values, and older saves would be
    // reset.
    const std::vector<std::string> expectedKeys = {"playerName",
                                                   "playerAvatarIndex",
                                                   "ParkingLevel",
                                                   "usevibration",
                                                   "Cash",
                                                   "Coins",
                                                   "Score",
                                                   "currentVehiclePack",
                                                   "currentTrailPack",
                                                   "BarrierPowerUps",
                                                   "CharacterPowerUps",
                                                   "HammerPowerUps",
                                                   "BarrierPowerUpTutorial",
                                                   "CharacterPowerUpTutorial",
                                                   "HammerPowerUpTutorial",
                                                   "ParkingJamModeCompleted",
                                                   "ParkingJamFirstTrial",
                                                   "LotManagementLevel",
                                                   "LotManagementTutorial",
                                                   "isLotManagementUnlocked",
                                                   "taskCompleted",
                                                   "taskClaimed",
                                                   "ParkingLotLevelData",
                                                   "vehiclesPack",
                                                   "trailsPack",
                                                   "hashOfSaveData",
                                                   "currentEnv",
                                                   "envToUnlock"};
    EXPECT_EQ(keys, expectedKeys);
    EXPECT_EQ(file["playerName"], "(No Name)");
    EXPECT_EQ(file["ParkingLevel"], 1);
    EXPECT_EQ(file["LotManagementLevel"], 1);
    EXPECT_EQ(file["usevibration"], true);
    EXPECT_EQ(file["taskCompleted"], ordered_json(std::vector<bool>(20, false)));
    EXPECT_EQ(file["taskClaimed"], ordered_json(std::vector<bool>(20, false)));
    for (const char* list : {"ParkingLotLevelData", "vehiclesPack", "trailsPack"}) {
        EXPECT_EQ(file[list], ordered_json::array()) << list;
    }
    const std::string digest = file["hashOfSaveData"];
    EXPECT_EQ(digest.size(), 64u);
    EXPECT_EQ(digest.find_first_not_of("0123456789abcdef"), std::string::npos);
    // SaveObjectJSON builds the digest text anew from the record in memory, so this ties the
    // stored digest to the record and not to the bytes of the file.
    EXPECT_EQ(digest, Tarn_SaveLoad::HashGenerator(Tarn_SaveLoad::SaveObjectJSON()));
    // Pretty-printed: one key per line.
    EXPECT_NE(FileText().find("\n    \"Coins\": 0,\n"), std::string::npos);
    EXPECT_EQ(log.CountOf(LogLevel::Warning), 0u);
}

TEST_F(SaveLoadTest, DigestCopyLeavesOutVibrationDigestAndEnvToUnlock) {
    SaveData::Instance = std::make_shared<SaveData>(shell_testing::FilledRecord());
    // FilledRecord already holds false and 3 in the other two excluded fields. With a stale digest
    // here, all three differ from what the copy must hold, so a field carried over by mistake
    // would show.
    SaveData::Instance->hashOfSaveData = "old";
    const SaveData copy = Tarn_SaveLoad::SaveObjectCreator();

    SaveData expected = *SaveData::Instance;
    expected.usevibration = true;
    expected.hashOfSaveData.clear();
    expected.envToUnlock = 0;
    EXPECT_EQ(copy, expected);
}

TEST_F(SaveLoadTest, UnchangedFileReloadsEveryValue) {
    const SaveData saved = shell_testing::FilledRecord();
    LogCapture log;
    SaveThenRestart(saved);

    SaveData expected = saved;
    // Saving creates the digest, so it is taken from the loaded record; every other field has to
    // match the original.
    expected.hashOfSaveData = SaveData::Instance->hashOfSaveData;
    EXPECT_EQ(*SaveData::Instance, expected);
    EXPECT_FALSE(log.Contains(kResetWarning));
}

// The file is standard pretty-printed JSON: the JSON library lays it out the same way.
TEST_F(SaveLoadTest, FileIsPrettyPrintedJson) {
    SaveData record = shell_testing::FilledRecord();
    // Adds a tab, a control character and a backslash to a name that already has quotes and a
    // non-ASCII letter, so the comparison covers the escaping as well as the layout.
    record.playerName += "\t\x01\\";
    const std::string text = SaveDataToJson(record);
    EXPECT_EQ(text, ordered_json::parse(text).dump(4));
    EXPECT_EQ(SaveDataToJson(SaveData{}), ordered_json::parse(SaveDataToJson(SaveData{})).dump(4));
}

TEST_F(SaveLoadTest, TwoSavesWithoutChangeWriteIdenticalFiles) {
    SaveData::Instance = std::make_shared<SaveData>(shell_testing::FilledRecord());
    ASSERT_TRUE(Tarn_SaveLoad::SaveProgress());
    const std::string first = FileText();
    // The record now carries the digest of the first save. Only because the digest copy clears
    // that field does the second save get the same digest; otherwise the file would change with
    // every save.
    ASSERT_TRUE(Tarn_SaveLoad::SaveProgress());
    EXPECT_EQ(FileText(), first);
}

// The edit works in place on the parsed file, and the name labels the case in a failure trace.
struct FileEdit {
    const char* name;
    std::function<void(ordered_json&)> edit;
};

// Any edit to a field the digest covers resets the whole record to the defaults.
TEST_F(SaveLoadTest, EditingACoveredFieldResetsEverything) {
    // Each edit must alter a value that FilledRecord really holds. Task 5 is unclaimed because 5 %
    // 4 is not 0, and vehicle 3 is locked because 3 > 2, so flipping either one is a real change.
    // Removing Score makes it load as its default instead of 31500, which the digest notices.
    const std::vector<FileEdit> edits = {
        {"Coins", [](ordered_json& f) { f["Coins"] = 999999; }},
        {"Cash", [](ordered_json& f) { f["Cash"] = 1; }},
        {"playerName", [](ordered_json& f) { f["playerName"] = "Cheater"; }},
        {"a task flag", [](ordered_json& f) { f["taskClaimed"][5] = true; }},
        {"a vehicle lock", [](ordered_json& f) { f["vehiclesPack"][3]["Locked"] = false; }},
        {"a lot level entry removed", [](ordered_json& f) { f["ParkingLotLevelData"].erase(0); }},
        {"digest upper-cased",
         [](ordered_json& f) {
             // The upper-cased digest is the same number in hex, but the check compares text, so
             // it is refused.
             std::string digest = f["hashOfSaveData"];
             for (char& c : digest) {
                 c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
             }
             f["hashOfSaveData"] = digest;
         }},
        {"digest removed", [](ordered_json& f) { f.erase("hashOfSaveData"); }},
        {"a non-default field removed", [](ordered_json& f) { f.erase("Score"); }},
    };
    for (const FileEdit& edit : edits) {
        SCOPED_TRACE(edit.name);
        SaveData::Instance = std::make_shared<SaveData>(shell_testing::FilledRecord());
        ASSERT_TRUE(Tarn_SaveLoad::SaveProgress());
        ordered_json file = FileJson();
        edit.edit(file);
        WriteFile(file.dump(4));

        // Capturing starts after the save and the edit, so the count covers the reload alone.
        LogCapture log;
        Tarn_SaveLoad::ReloadProgress();
        EXPECT_EQ(*SaveData::Instance, DefaultsAsSaved());
        EXPECT_EQ(log.CountOf(LogLevel::Warning), 1u);
        EXPECT_TRUE(log.Contains(kResetWarning));
        // The reset also overwrites the file: the edited progress is gone for good, and the next
        // load finds a valid default record.
        EXPECT_EQ(FileText(), SaveDataToJson(DefaultsAsSaved()));
    }
}

// Fields outside the digest can be changed by hand; the edited value is what loads.
TEST_F(SaveLoadTest, EditingVibrationEnvToUnlockOrExtraKeysIsAccepted) {
    // The first two fields are put at fixed values in the digest copy, so their content does not
    // matter to it. An unknown key never reaches the record, and a missing key leaves the value of
    // the fresh record.
    const std::vector<FileEdit> edits = {
        {"usevibration", [](ordered_json& f) { f["usevibration"] = true; }},
        {"envToUnlock", [](ordered_json& f) { f["envToUnlock"] = 17; }},
        {"an unknown key", [](ordered_json& f) { f["favouriteColour"] = "teal"; }},
        {"a default-valued key removed", [](ordered_json& f) { f.erase("Coins"); }},
    };
    for (const FileEdit& edit : edits) {
        SCOPED_TRACE(edit.name);
        SaveData saved = shell_testing::FilledRecord();
        // A fresh record also holds 0 coins, so removing the key changes nothing. With the 9870 of
        // FilledRecord the load would give 0, the digest would differ and the progress would be
        // reset.
        saved.Coins = 0;
        SaveData::Instance = std::make_shared<SaveData>(saved);
        ASSERT_TRUE(Tarn_SaveLoad::SaveProgress());
        ordered_json file = FileJson();
        edit.edit(file);
        WriteFile(file.dump(4));

        LogCapture log;
        Tarn_SaveLoad::ReloadProgress();
        EXPECT_FALSE(log.Contains(kResetWarning));
        EXPECT_EQ(SaveData::Instance->ParkingLevel, saved.ParkingLevel);
        // Compared with the edited file and not with `saved`, because two of the cases change
        // exactly these fields.
        EXPECT_EQ(SaveData::Instance->usevibration, file["usevibration"].get<bool>());
        EXPECT_EQ(SaveData::Instance->envToUnlock, file["envToUnlock"].get<int>());
    }
}

// A file that is not the JSON record we write is treated like a tampered one: the defaults
// are saved over it, with the warning, and the next start loads them quietly.
TEST_F(SaveLoadTest, UnreadableFilesResetCleanly) {
    SaveData::Instance = std::make_shared<SaveData>(shell_testing::FilledRecord());
    ASSERT_TRUE(Tarn_SaveLoad::SaveProgress());
    const std::string good = FileText();
    // The file cut before its last brace still has every value but is refused as incomplete.
    // 4294967296 is 2 to the power of 32 and does not fit a 32-bit int, and 19 flags are one short
    // of the 20 the record has. The run of brackets checks that depth alone cannot exhaust the
    // stack.
    const std::vector<std::pair<const char*, std::string>> files = {
        {"cut in half", good.substr(0, good.size() / 2)},
        {"cut before the closing brace", good.substr(0, good.rfind('}'))},
        {"empty", ""},
        {"not JSON", "SavedGame v2\nCoins=100"},
        {"an array", "[1, 2, 3]"},
        {"a string for an int", R"({"Coins": "100"})"},
        {"a fraction for an int", R"({"Coins": 1.5})"},
        {"an int out of range", R"({"Coins": 4294967296})"},
        {"a number for a flag", R"({"usevibration": 1})"},
        {"19 task flags", R"({"taskCompleted": [false, false, false, false, false, false, false,
            false, false, false, false, false, false, false, false, false, false, false, false]})"},
        {"a list entry of the wrong shape", R"({"vehiclesPack": [{"Price": "free"}]})"},
        {"a list that is an object", R"({"trailsPack": {"Price": 1}})"},
        {"invalid UTF-8 in a string", "{\"playerName\": \"\xff\xfe\"}"},
        {"deeply nested", std::string(100000, '[')},
    };
    for (const auto& [name, text] : files) {
        SCOPED_TRACE(name);
        WriteFile(text);
        LogCapture log;
        Tarn_SaveLoad::ReloadProgress();
        EXPECT_EQ(*SaveData::Instance, DefaultsAsSaved());
        EXPECT_EQ(log.CountOf(LogLevel::Warning), 1u);
        EXPECT_TRUE(log.Contains(kResetWarning));

        // Drops the warning of the first load, so the count below shows that loading the saved
        // defaults is quiet.
        log.Clear();
        Tarn_SaveLoad::ReloadProgress();
        EXPECT_EQ(*SaveData::Instance, DefaultsAsSaved());
        EXPECT_EQ(log.CountOf(LogLevel::Warning), 0u);
    }
}

// The reset says which part of the file was refused, in one short line, without walking it.
TEST_F(SaveLoadTest, AResetNamesWhatWasRefused) {
    // `detail` is only the part of the log line that names the refused piece. The brackets are
    // closed in the first text, so depth is its only fault. -2147483649 is one below the smallest
    // 32-bit int. The nested name is five levels deep with its object, within the limit of 8, so
    // it is refused for its type. The long name reaches the size limit by itself, and the 18 bytes
    // around it go past it.
    const struct {
        std::string text;
        const char* detail;
    } files[] = {
        {std::string(100000, '[') + std::string(100000, ']'), "nested deeper than 8 levels"},
        {R"({"Coins": 4294967296})", "Coins holds 4294967296, not a value of its type"},
        {R"({"Cash": -2147483649})", "Cash holds -2147483649, not a value of its type"},
        {R"({"playerName": [[[["x"]]]]})", "playerName holds an array of 1 items"},
        {"{\"playerName\": \"" + std::string(kSaveFileMaxBytes, 'x') + "\"}",
         "bytes, more than the 1048576 allowed"},
        {"[1, 2]", "not a JSON object"},
    };
    for (const auto& file : files) {
        WriteFile(file.text);
        LogCapture log;
        Tarn_SaveLoad::ReloadProgress();
        EXPECT_TRUE(log.Contains(file.detail)) << file.detail;
        EXPECT_TRUE(log.Contains(kResetWarning));
        for (const platform::LogLine& line : log.lines()) {
            // The bound keeps a message from quoting the offending value in full, which for the
            // long name would put about a megabyte into the log.
            EXPECT_LT(line.text.size(), 400u);
        }
    }
}

// A data folder the player may not write: the progress loads, the first failed save says why in
// one line, later ones fail without a line, and the game keeps the values it set.
TEST_F(SaveLoadTest, AReadOnlyFolderGivesOneLineNotOnePerSave) {
    // The save has to be on disk before the folder loses its write permission, so that there is
    // something to load.
    SaveData::Instance = std::make_shared<SaveData>(shell_testing::FilledRecord());
    ASSERT_TRUE(Tarn_SaveLoad::SaveProgress());
    const std::string saved = FileText();
    namespace fs = std::filesystem;
    // Read and execute rights let the file be found and opened, but nothing can be created,
    // renamed or removed in the folder.
    fs::permissions(folder_.path(), fs::perms::owner_read | fs::perms::owner_exec |
                                        fs::perms::group_read | fs::perms::group_exec |
                                        fs::perms::others_read | fs::perms::others_exec);
    // The body runs in a child process, because giving up root cannot be undone and must not
    // affect the other tests. The child reports through its exit code and stderr: the empty
    // pattern requires that it printed nothing, and any text names the check that failed. It
    // leaves with _Exit, which runs no destructors, so the folder it shares with the parent stays.
    EXPECT_EXIT(
        {
            // File modes bind root only once it gives its rights up.
            if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) {
                // The group is changed first, since after setuid the process may no longer change
                // it. Code 2 tells this failure apart from a failed check, which gives 1.
                std::_Exit(2);
            }
            LogCapture log;
            Tarn_SaveLoad::ReloadProgress();
            const bool loaded = *SaveData::Instance == [] {
                SaveData r = shell_testing::FilledRecord();
                // The filled record has no digest of its own, so the loaded one is copied in and
                // the comparison rests on the other fields.
                r.hashOfSaveData = SaveData::Instance->hashOfSaveData;
                return r;
            }();
            bool anySaved = false;
            for (int i = 0; i < 3; ++i) {
                // Each round changes the record, so there is something new to write every time.
                SaveData::Instance->Coins += 10;
                anySaved = anySaved || Tarn_SaveLoad::SaveProgress();
            }
            const bool oneLine = log.lines().size() == 1 && log.Contains("Permission denied");
            std::fprintf(stderr, "%s%s%s", loaded ? "" : "not loaded; ", anySaved ? "saved; " : "",
                         oneLine ? "" : ("lines: " + std::to_string(log.lines().size())).c_str());
            std::_Exit(loaded && !anySaved && oneLine ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "^$");
    // Write access comes back before the fixture removes the temporary folder.
    fs::permissions(folder_.path(), fs::perms::owner_all);
    EXPECT_EQ(FileText(), saved);
}

TEST_F(SaveLoadTest, SaveInterruptedMidWriteLeavesThePreviousSaveLoadable) {
    SaveData first = shell_testing::FilledRecord();
    SaveData::Instance = std::make_shared<SaveData>(first);
    ASSERT_TRUE(Tarn_SaveLoad::SaveProgress());
    // Saving stored the digest in the instance only, so `first` needs it for the full comparison
    // at the end.
    first.hashOfSaveData = SaveData::Instance->hashOfSaveData;

    // The hook reports a failure once more than 100 bytes are written, so the save stops partway
    // through the record.
    platform::SetAtomicWriteFaultForTesting(
        [](std::size_t bytesWritten) { return bytesWritten > 100; });
    SaveData::Instance->Coins += 5000;
    {
        // This capture ends before the next one starts, so lines from the failed save cannot mix
        // with those of the reload.
        LogCapture log;
        EXPECT_FALSE(Tarn_SaveLoad::SaveProgress());
    }
    platform::SetAtomicWriteFaultForTesting({});

    LogCapture log;
    Tarn_SaveLoad::ReloadProgress();
    EXPECT_FALSE(log.Contains(kResetWarning));
    // The old 9870 coins come back, not 14870: the broken write left the previous file whole.
    EXPECT_EQ(*SaveData::Instance, first);
}

TEST_F(SaveLoadTest, KeysMissingFromTheFileKeepTheRecordsValues) {
    SaveData::Instance = std::make_shared<SaveData>();
    ASSERT_TRUE(Tarn_SaveLoad::SaveProgress());
    ordered_json file = FileJson();
    // Both keys hold default values here, so the fresh record supplies the same content and the
    // digest still fits.
    file.erase("taskCompleted");
    file.erase("vehiclesPack");
    WriteFile(file.dump(4));

    SaveData::Instance = std::make_shared<SaveData>();
    SaveData::Instance->usevibration = false;  // outside the digest: shows the key-by-key overwrite
    // Also outside the digest, so a value that differs from the saved one can stay in the record
    // without causing a reset.
    SaveData::Instance->envToUnlock = 9;
    file.erase("envToUnlock");
    WriteFile(file.dump(4));
    LogCapture log;
    // LoadProgress fills the record that is already there. ReloadProgress would first replace it
    // with a fresh one, and the 9 set above would be lost.
    Tarn_SaveLoad::LoadProgress();
    EXPECT_FALSE(log.Contains(kResetWarning));
    EXPECT_TRUE(SaveData::Instance->usevibration);  // present in the file
    EXPECT_EQ(SaveData::Instance->envToUnlock, 9);  // missing from it
}

TEST_F(SaveLoadTest, GuardedStartUpLoadsOncePerProcess) {
    Tarn_SaveLoad::EnsureProgressLoaded();
    const std::shared_ptr<SaveData> record = SaveData::Instance;
    record->Coins = 70;  // changed in memory, not saved
    // The flag set by the first call makes this one do nothing; a second load would bring back the
    // 0 coins of the file.
    Tarn_SaveLoad::EnsureProgressLoaded();
    EXPECT_EQ(SaveData::Instance, record);
    EXPECT_EQ(SaveData::Instance->Coins, 70);

    // The Parking Jam menu's reload: a fresh record from the file; a behaviour still holding the
    // old one keeps a valid object.
    Tarn_SaveLoad::ReloadProgress();
    EXPECT_NE(SaveData::Instance, record);
    EXPECT_EQ(SaveData::Instance->Coins, 0);
    // `record` shares ownership of the old object, so it outlives the replacement and keeps its
    // unsaved value.
    EXPECT_EQ(record->Coins, 70);
}

TEST_F(SaveLoadTest, LotManagementStartUpLoadsOnlyWithoutARecord) {
    SaveData::Instance = std::make_shared<SaveData>(shell_testing::FilledRecord());
    ASSERT_TRUE(Tarn_SaveLoad::SaveProgress());
    const std::shared_ptr<SaveData> record = SaveData::Instance;
    // The file has equal values, so only the comparison of pointers shows that nothing was loaded.
    Tarn_SaveLoad::EnsureProgressExists();
    EXPECT_EQ(SaveData::Instance, record);

    SaveData::Instance.reset();
    Tarn_SaveLoad::EnsureProgressExists();
    ASSERT_TRUE(SaveData::Instance);
    // Includes the digest, because SaveProgress also stores it in the record in memory.
    EXPECT_EQ(*SaveData::Instance, *record);
    // This way in looks at the record and leaves the flag alone, so a record can exist while
    // Initialized is still false.
    EXPECT_FALSE(GameManager::Instance().Initialized);
}

TEST_F(SaveLoadTest, DeleteRemovesTheFileOnly) {
    SaveData::Instance = std::make_shared<SaveData>(shell_testing::FilledRecord());
    ASSERT_TRUE(Tarn_SaveLoad::SaveProgress());
    Tarn_SaveLoad::DeleteProgress();
    EXPECT_FALSE(platform::FileExists(Tarn_SaveLoad::GetSavePath()));
    // The record in memory is untouched, so a later save would write the same progress to disk
    // again.
    EXPECT_EQ(SaveData::Instance->Coins, shell_testing::FilledRecord().Coins);
    Tarn_SaveLoad::DeleteProgress();  // no file: nothing happens
}

TEST_F(SaveLoadTest, SavingWithoutARecordFailsWithAnError) {
    LogCapture log;
    // The fixture leaves the instance null. The save has to report that through its result and one
    // error line, and must not create a file.
    EXPECT_FALSE(Tarn_SaveLoad::SaveProgress());
    EXPECT_EQ(log.CountOf(LogLevel::Error), 1u);
    EXPECT_FALSE(platform::FileExists(Tarn_SaveLoad::GetSavePath()));
}

}  // namespace
