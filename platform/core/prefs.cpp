/*
 * Forwards the static preference calls to a single KeyValueStore shared by the whole process. The
 * accessors go through Store(), which opens the default file if nothing is open, so calling Open
 * first is needed only to use another file. After Close, the next access opens the default file
 * again, not the one last given to Open.
 */
#include <memory>
#include <utility>

#include "platform/core/key_value_store.h"
#include "platform/core/persistent_data.h"

namespace platform {
namespace {

constexpr std::string_view kDefaultPrefsFile = "prefs.sqlite";

// Destroyed (and so saved) at normal process exit.
std::unique_ptr<KeyValueStore>& OpenStore() {
    static std::unique_ptr<KeyValueStore> store;
    return store;
}

}  // namespace

void Prefs::Open(std::filesystem::path file) {
    auto& store = OpenStore();
    // The old store is destroyed, and so saved, before the new one is built; otherwise reopening
    // the same file could read it before that save.
    store.reset();
    store = std::make_unique<KeyValueStore>(std::move(file));
}

void Prefs::Close() {
    OpenStore().reset();
}

bool Prefs::IsOpen() noexcept {
    // Only looks at the pointer, so unlike the accessors it never opens a store.
    return OpenStore() != nullptr;
}

// The returned reference holds only until the next Open or Close destroys the store.
KeyValueStore& Prefs::Store() {
    auto& store = OpenStore();
    if (!store) {
        store = std::make_unique<KeyValueStore>(PersistentData::PathOf(kDefaultPrefsFile));
    }
    return *store;
}

int Prefs::GetInt(std::string_view key, int defaultValue) {
    return Store().GetInt(key, defaultValue);
}
float Prefs::GetFloat(std::string_view key, float defaultValue) {
    return Store().GetFloat(key, defaultValue);
}
std::string Prefs::GetString(std::string_view key, std::string_view defaultValue) {
    return Store().GetString(key, defaultValue);
}
void Prefs::SetInt(std::string_view key, int value) {
    Store().SetInt(key, value);
}
void Prefs::SetFloat(std::string_view key, float value) {
    Store().SetFloat(key, value);
}
void Prefs::SetString(std::string_view key, std::string_view value) {
    Store().SetString(key, value);
}
bool Prefs::HasKey(std::string_view key) {
    return Store().HasKey(key);
}
void Prefs::DeleteKey(std::string_view key) {
    Store().DeleteKey(key);
}
void Prefs::DeleteAll() {
    Store().DeleteAll();
}
bool Prefs::Save() {
    return Store().Save();
}

}  // namespace platform
