/*
 * Turns a save record into JSON text and fills a record from such text. Writing goes through
 * PrettyWriter, which places commas and indentation itself, so the calls only have to come in the
 * right order. Reading parses the text within limits, then lets the type of each target field pick
 * a Read overload; lists and nested entries are built from the same overloads. The key names are
 * spelled out once for each direction and have to match.
 */
#include "shell/progress/save_data_json.h"

#include <cstdint>
#include <limits>

#include <nlohmann/json.hpp>

#include "platform/core/bounded_json.h"

namespace {

using Json = nlohmann::json;

// The writer appends straight into one string (the record is written twice per save, so building
// a document first would dominate the cost). Layout: four-space indent, one key or array element
// per line, empty arrays as [].
class PrettyWriter {
  public:
    explicit PrettyWriter(std::string& out) : out_(out) {}

    void BeginObject() { Open('{'); }
    void EndObject() { Close('}'); }
    void BeginArray() { Open('['); }
    void EndArray() { Close(']'); }
    // Leaves afterKey_ set, so that the next Value or Begin call continues on the same line.
    // Follow each key with exactly one of these.
    void Key(std::string_view key) {
        NextItem();
        out_ += '"';
        out_ += key;  // field names need no escaping
        out_ += "\": ";
        afterKey_ = true;
    }
    void Value(int value) {
        NextItem();
        out_ += std::to_string(value);
    }
    // Pass text as a std::string: a string literal would land here, since pointer to bool is a
    // built-in conversion and wins over building a string.
    void Value(bool value) {
        NextItem();
        out_ += value ? "true" : "false";
    }
    // Escaped by the JSON library; text that is not valid UTF-8 gets replacement characters.
    void Value(const std::string& value) {
        NextItem();
        // The replace handler keeps dump from throwing on bad UTF-8. The replacement is itself
        // valid text, so it reads back and is written again unchanged, which keeps the digest
        // stable.
        out_ += Json(value).dump(-1, ' ', false, Json::error_handler_t::replace);
    }

  private:
    // The bracket is an item of the enclosing container, so NextItem has to run before depth_ and
    // empty_ change over to the new one.
    void Open(char bracket) {
        NextItem();
        out_ += bracket;
        ++depth_;
        empty_ = true;
    }
    void Close(char bracket) {
        --depth_;
        // empty_ still describes the container being closed here, which is how an empty array
        // stays [] on one line.
        if (!empty_) {
            NewLine();
        }
        out_ += bracket;
        empty_ = false;
    }
    // Separator and indentation before an element; nothing before a value that follows its key.
    void NextItem() {
        if (afterKey_) {
            afterKey_ = false;
            return;
        }
        if (depth_ == 0) {
            return;
        }
        if (!empty_) {
            out_ += ',';
        }
        NewLine();
        empty_ = false;
    }
    void NewLine() {
        out_ += '\n';
        out_.append(static_cast<std::size_t>(depth_) * 4, ' ');
    }

    std::string& out_;
    int depth_ = 0;
    // Whether the innermost open container has no item yet. One flag serves all levels, because
    // Close returns to a container that holds at least the one just closed.
    bool empty_ = true;
    bool afterKey_ = false;
};

void WriteTaskFlags(PrettyWriter& w, const SaveData::TaskFlags& flags) {
    w.BeginArray();
    for (const bool flag : flags) {
        w.Value(flag);
    }
    w.EndArray();
}

void WriteLotLevels(PrettyWriter& w, const std::vector<ParkingLotLevelsSaveableData>& levels) {
    w.BeginArray();
    for (const auto& level : levels) {
        w.BeginObject();
        w.Key("StartStandsToAvtive");
        w.Value(level.StartStandsToAvtive);
        w.Key("ParkingSlotsToActive");
        w.Value(level.ParkingSlotsToActive);
        w.EndObject();
    }
    w.EndArray();
}

// Vehicles and trails share one shape.
template <class Entry>
void WritePacks(PrettyWriter& w, const std::vector<Entry>& packs) {
    w.BeginArray();
    for (const auto& pack : packs) {
        w.BeginObject();
        w.Key("Price");
        w.Value(pack.Price);
        w.Key("Locked");
        w.Value(pack.Locked);
        w.EndObject();
    }
    w.EndArray();
}

// --- reading: each Read answers false for a value of the wrong type ---

bool Read(const Json& value, int& out) {
    // Unsigned goes first because is_number_integer is true for unsigned values too: in the second
    // branch 18446744073709551615 would turn into -1 and pass the range test.
    if (value.is_number_unsigned()) {
        const auto number = value.get<std::uint64_t>();
        if (number > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) {
            return false;
        }
        out = static_cast<int>(number);
        return true;
    }
    if (value.is_number_integer()) {
        const auto number = value.get<std::int64_t>();
        if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max()) {
            return false;
        }
        out = static_cast<int>(number);
        return true;
    }
    return false;
}

// Numbers are not converted, so 0 and 1 are refused as flags.
bool Read(const Json& value, bool& out) {
    if (!value.is_boolean()) {
        return false;
    }
    out = value.get<bool>();
    return true;
}

bool Read(const Json& value, std::string& out) {
    if (!value.is_string()) {
        return false;
    }
    out = value.get<std::string>();
    return true;
}

bool Read(const Json& value, SaveData::TaskFlags& out) {
    if (!value.is_array() || value.size() != out.size()) {
        return false;
    }
    // Filling a local first keeps out untouched when a later element turns out not to be a
    // boolean.
    SaveData::TaskFlags flags{};
    for (std::size_t i = 0; i < flags.size(); ++i) {
        if (!Read(value[i], flags[i])) {
            return false;
        }
    }
    out = flags;
    return true;
}

// A key of a nested entry: absent leaves the entry's default, present must have the right type.
template <class T>
bool ReadKey(const Json& object, const char* key, T& out) {
    const auto found = object.find(key);
    return found == object.end() || Read(*found, out);
}

// On failure out may already hold the first key's value; the list reader discards its entries
// then, so the record never sees it.
bool Read(const Json& value, ParkingLotLevelsSaveableData& out) {
    return value.is_object() && ReadKey(value, "StartStandsToAvtive", out.StartStandsToAvtive) &&
           ReadKey(value, "ParkingSlotsToActive", out.ParkingSlotsToActive);
}

template <class Entry>
bool ReadPack(const Json& value, Entry& out) {
    return value.is_object() && ReadKey(value, "Price", out.Price) &&
           ReadKey(value, "Locked", out.Locked);
}
bool Read(const Json& value, VehicleSaveableAttributes& out) {
    return ReadPack(value, out);
}
bool Read(const Json& value, TrailSaveableAttributes& out) {
    return ReadPack(value, out);
}

// A list is replaced as a whole by fresh entries, as the file describes every entry in full.
template <class Entry>
bool Read(const Json& value, std::vector<Entry>& out) {
    // Lists alone take null, as an empty list; the other overloads refuse it.
    if (value.is_null()) {
        out.clear();
        return true;
    }
    if (!value.is_array()) {
        return false;
    }
    // Entries start from their defaults, not from the record's old entries, so a key missing
    // inside an entry gives the default, while a missing top-level key keeps the current value.
    std::vector<Entry> entries(value.size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // The entry overloads of Read have to be declared above this template: argument-dependent
        // lookup does not search the unnamed namespace, so later ones would not be found.
        if (!Read(value[i], entries[i])) {
            return false;
        }
    }
    out = std::move(entries);
    return true;
}

}  // namespace

// The digest is taken over this text, so key names, their order and the layout are part of the
// file format. Adding, renaming or moving a key changes the digest of an unchanged record, and
// LoadProgress then resets files saved earlier. That holds even for a field the digest copy leaves
// out, since its key is still written.
std::string SaveDataToJson(const SaveData& r) {
    std::string out;
    out.reserve(4096);
    PrettyWriter w(out);
    w.BeginObject();
    w.Key("playerName");
    w.Value(r.playerName);
    w.Key("playerAvatarIndex");
    w.Value(r.playerAvatarIndex);
    w.Key("ParkingLevel");
    w.Value(r.ParkingLevel);
    w.Key("usevibration");
    w.Value(r.usevibration);
    w.Key("Cash");
    w.Value(r.Cash);
    w.Key("Coins");
    w.Value(r.Coins);
    w.Key("Score");
    w.Value(r.Score);
    w.Key("currentVehiclePack");
    w.Value(r.currentVehiclePack);
    w.Key("currentTrailPack");
    w.Value(r.currentTrailPack);
    w.Key("BarrierPowerUps");
    w.Value(r.BarrierPowerUps);
    w.Key("CharacterPowerUps");
    w.Value(r.CharacterPowerUps);
    w.Key("HammerPowerUps");
    w.Value(r.HammerPowerUps);
    w.Key("BarrierPowerUpTutorial");
    w.Value(r.BarrierPowerUpTutorial);
    w.Key("CharacterPowerUpTutorial");
    w.Value(r.CharacterPowerUpTutorial);
    w.Key("HammerPowerUpTutorial");
    w.Value(r.HammerPowerUpTutorial);
    w.Key("ParkingJamModeCompleted");
    w.Value(r.ParkingJamModeCompleted);
    w.Key("ParkingJamFirstTrial");
    w.Value(r.ParkingJamFirstTrial);
    w.Key("LotManagementLevel");
    w.Value(r.LotManagementLevel);
    w.Key("LotManagementTutorial");
    w.Value(r.LotManagementTutorial);
    w.Key("isLotManagementUnlocked");
    w.Value(r.isLotManagementUnlocked);
    w.Key("taskCompleted");
    WriteTaskFlags(w, r.taskCompleted);
    w.Key("taskClaimed");
    WriteTaskFlags(w, r.taskClaimed);
    w.Key("ParkingLotLevelData");
    WriteLotLevels(w, r.ParkingLotLevelData);
    w.Key("vehiclesPack");
    WritePacks(w, r.vehiclesPack);
    w.Key("trailsPack");
    WritePacks(w, r.trailsPack);
    w.Key("hashOfSaveData");
    w.Value(r.hashOfSaveData);
    w.Key("currentEnv");
    w.Value(r.currentEnv);
    w.Key("envToUnlock");
    w.Value(r.envToUnlock);
    w.EndObject();
    return out;
}

bool OverwriteSaveDataFromJson(std::string_view text, SaveData& record, std::string* problem) {
    std::string ignored;
    std::string& why = problem != nullptr ? *problem : ignored;
    // The record nests three levels (object, list, entry); a little room beyond for older files.
    const platform::JsonReadResult read =
        platform::ReadBoundedJson(text, platform::JsonReadLimits{kSaveFileMaxBytes, 8});
    const Json& json = read.value;
    if (!read || !json.is_object()) {
        why = !read ? read.problem : "not a JSON object";  // cut short, not JSON, or not a record
        return false;
    }
    // Fields are set on a copy, so a bad key late in the list cannot leave the record half
    // overwritten. Starting from the record is what lets missing keys keep their values.
    SaveData loaded = record;
    bool ok = true;
    // After the first failure ok turns the remaining calls into no-ops, so why names the first bad
    // key in the order below. The declared type of the field decides what the file may hold.
    const auto field = [&](const char* key, auto& out) {
        if (const auto found = json.find(key); ok && found != json.end()) {
            ok = Read(*found, out);
            if (!ok) {
                why = std::string(key) + " holds " + platform::JsonExcerpt(*found) +
                      ", not a value of its type";
            }
        }
    };
    field("playerName", loaded.playerName);
    field("playerAvatarIndex", loaded.playerAvatarIndex);
    field("ParkingLevel", loaded.ParkingLevel);
    field("usevibration", loaded.usevibration);
    field("Cash", loaded.Cash);
    field("Coins", loaded.Coins);
    field("Score", loaded.Score);
    field("currentVehiclePack", loaded.currentVehiclePack);
    field("currentTrailPack", loaded.currentTrailPack);
    field("BarrierPowerUps", loaded.BarrierPowerUps);
    field("CharacterPowerUps", loaded.CharacterPowerUps);
    field("HammerPowerUps", loaded.HammerPowerUps);
    field("BarrierPowerUpTutorial", loaded.BarrierPowerUpTutorial);
    field("CharacterPowerUpTutorial", loaded.CharacterPowerUpTutorial);
    field("HammerPowerUpTutorial", loaded.HammerPowerUpTutorial);
    field("ParkingJamModeCompleted", loaded.ParkingJamModeCompleted);
    field("ParkingJamFirstTrial", loaded.ParkingJamFirstTrial);
    field("LotManagementLevel", loaded.LotManagementLevel);
    field("LotManagementTutorial", loaded.LotManagementTutorial);
    field("isLotManagementUnlocked", loaded.isLotManagementUnlocked);
    field("taskCompleted", loaded.taskCompleted);
    field("taskClaimed", loaded.taskClaimed);
    field("ParkingLotLevelData", loaded.ParkingLotLevelData);
    field("vehiclesPack", loaded.vehiclesPack);
    field("trailsPack", loaded.trailsPack);
    field("hashOfSaveData", loaded.hashOfSaveData);
    field("currentEnv", loaded.currentEnv);
    field("envToUnlock", loaded.envToUnlock);
    if (!ok) {
        return false;
    }
    record = std::move(loaded);
    return true;
}
