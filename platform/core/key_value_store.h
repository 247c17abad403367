#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/key_value.h"

namespace platform {

class KeyValueDatabase;

// Persisted ints, floats and strings by key. Reads see sets at once; Save() writes every change
// since the previous save in one durable transaction, so the file always holds the state of
// some completed save, even if the process is killed. Never throws: problems are logged.
class KeyValueStore {
  public:
    // Opens or creates the file. A file that is not a usable store is moved aside to a
    // time-stamped "<name>.corrupt-..." copy (the newest few are kept) and the store starts
    // empty; if no file can be made at all, the store still works, in memory only.
    explicit KeyValueStore(std::filesystem::path file);
    // Saves.
    ~KeyValueStore();
    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;
    KeyValueStore(KeyValueStore&&) = delete;
    KeyValueStore& operator=(KeyValueStore&&) = delete;

    // Getters return the default for a missing key, and also for a key holding another type
    // (with one warning naming the key per such call).
    [[nodiscard]] int GetInt(std::string_view key, int defaultValue = 0) const;
    [[nodiscard]] float GetFloat(std::string_view key, float defaultValue = 0.f) const;
    [[nodiscard]] std::string GetString(std::string_view key,
                                        std::string_view defaultValue = "") const;

    // Setting a key replaces its value and its type.
    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);

    [[nodiscard]] bool HasKey(std::string_view key) const;
    // The stored value with its type, for tools that do not know the type in advance.
    [[nodiscard]] std::optional<KeyValue> Find(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // True when everything is on disk (or nothing had changed). On failure the changes stay
    // pending and the next Save() tries them again.
    bool Save();

    [[nodiscard]] bool HasUnsavedChanges() const noexcept;
    // False when no file could be opened and values live in memory only.
    [[nodiscard]] bool IsPersistent() const noexcept { return database_ != nullptr; }
    // True when the file was read but may not be written: saves fail (without a log line each)
    // and values set in this run live in memory only.
    [[nodiscard]] bool IsReadOnly() const noexcept;
    [[nodiscard]] const std::filesystem::path& file() const noexcept { return file_; }

  private:
    template <typename T>
    const T* Find(std::string_view key, std::string_view getter) const;
    void Set(std::string_view key, KeyValue value);

    std::filesystem::path file_;
    KeyValueMap values_;  // declared before database_, which fills it when opened
    std::unique_ptr<KeyValueDatabase> database_;
    KeyValueChanges pending_;
    bool pendingDeleteAll_ = false;
};

// The app's preferences: a process-wide KeyValueStore with the same operations. Any call before
// Open() opens PersistentData::PathOf("prefs.sqlite"). The store is saved on Close() and when
// the process exits normally.
class Prefs {
  public:
    // Saves and closes any open store, then opens `file`.
    static void Open(std::filesystem::path file);
    // Saves and closes; the next call opens the default file again.
    static void Close();
    [[nodiscard]] static bool IsOpen() noexcept;
    [[nodiscard]] static KeyValueStore& Store();

    [[nodiscard]] static int GetInt(std::string_view key, int defaultValue = 0);
    [[nodiscard]] static float GetFloat(std::string_view key, float defaultValue = 0.f);
    [[nodiscard]] static std::string GetString(std::string_view key,
                                               std::string_view defaultValue = "");
    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
    [[nodiscard]] static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    static bool Save();
};

}  // namespace platform
