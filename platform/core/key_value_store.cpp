/*
 * Answers reads from a map in memory and gathers changes in a second map until Save hands them to
 * the database as one batch. Each set goes into both maps, so reads see it at once. A delete-all
 * is a flag that the database applies before the gathered changes, which then hold only what was
 * set after it.
 */
#include "platform/core/key_value_store.h"

#include <utility>

#include "platform/core/key_value_database.h"
#include "platform/core/log.h"

namespace platform {
namespace {

// Strings use the general template. The names match those of KeyValueTypeName, as one warning
// shows both.
template <typename T>
constexpr std::string_view kTypeName = "string";
template <>
constexpr std::string_view kTypeName<int> = "int";
template <>
constexpr std::string_view kTypeName<float> = "float";

}  // namespace

// Open is given file_ because the parameter has already been moved from.
KeyValueStore::KeyValueStore(std::filesystem::path file)
    : file_(std::move(file)), database_(KeyValueDatabase::Open(file_, values_)) {}

// The result is dropped: changes that cannot be saved now are lost.
KeyValueStore::~KeyValueStore() {
    Save();
}

// A missing key gives null silently, a key of another type gives null with a warning. The pointer
// leads into values_, so the getters copy from it at once.
template <typename T>
const T* KeyValueStore::Find(std::string_view key, std::string_view getter) const {
    const auto found = values_.find(key);
    if (found == values_.end()) {
        return nullptr;
    }
    if (const T* value = std::get_if<T>(&found->second)) {
        return value;
    }
    LogWarning(std::string(getter) + "(\"" + std::string(key) + "\"): the key holds " +
               std::string(KeyValueTypeName(found->second)) + ", not " + std::string(kTypeName<T>) +
               "; returning the default");
    return nullptr;
}

int KeyValueStore::GetInt(std::string_view key, int defaultValue) const {
    const int* value = Find<int>(key, "GetInt");
    return value != nullptr ? *value : defaultValue;
}

float KeyValueStore::GetFloat(std::string_view key, float defaultValue) const {
    const float* value = Find<float>(key, "GetFloat");
    return value != nullptr ? *value : defaultValue;
}

std::string KeyValueStore::GetString(std::string_view key, std::string_view defaultValue) const {
    const std::string* value = Find<std::string>(key, "GetString");
    return value != nullptr ? *value : std::string(defaultValue);
}

void KeyValueStore::Set(std::string_view key, KeyValue value) {
    // Copies first and moves second; the other way round, pending_ would receive an emptied
    // string.
    pending_.insert_or_assign(std::string(key), value);
    values_.insert_or_assign(std::string(key), std::move(value));
}

void KeyValueStore::SetInt(std::string_view key, int value) {
    Set(key, value);
}
void KeyValueStore::SetFloat(std::string_view key, float value) {
    Set(key, value);
}
void KeyValueStore::SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

std::optional<KeyValue> KeyValueStore::Find(std::string_view key) const {
    auto it = values_.find(key);
    if (it == values_.end()) {
        return std::nullopt;
    }
    return it->second;
}

bool KeyValueStore::HasKey(std::string_view key) const {
    return values_.contains(key);
}

void KeyValueStore::DeleteKey(std::string_view key) {
    const auto found = values_.find(key);
    if (found == values_.end()) {
        return;
    }
    values_.erase(found);
    if (pendingDeleteAll_) {
        pending_.erase(std::string(key));  // the pending delete-all already removes it
    } else {
        // Recorded even for a key set since the last save, because the file may hold an older
        // value of it.
        pending_.insert_or_assign(std::string(key), std::nullopt);
    }
}

void KeyValueStore::DeleteAll() {
    values_.clear();
    // Earlier changes can go, since the delete-all would wipe out their effect.
    pending_.clear();
    pendingDeleteAll_ = true;
}

bool KeyValueStore::Save() {
    if (!HasUnsavedChanges()) {
        return true;
    }
    if (database_ == nullptr || !database_->Commit(pendingDeleteAll_, pending_)) {
        return false;
    }
    // Reached only after a successful commit; until then the changes stay for another try.
    pending_.clear();
    pendingDeleteAll_ = false;
    return true;
}

bool KeyValueStore::IsReadOnly() const noexcept {
    return database_ != nullptr && database_->IsReadOnly();
}

bool KeyValueStore::HasUnsavedChanges() const noexcept {
    return pendingDeleteAll_ || !pending_.empty();
}

}  // namespace platform
