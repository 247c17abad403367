#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "platform/core/key_value.h"

struct sqlite3;
struct sqlite3_stmt;

namespace platform {

// The SQLite file behind a KeyValueStore: WAL journal with full syncs, so a committed change
// survives a killed process or a power loss and a half-done one is never seen.
class KeyValueDatabase {
  public:
    // Opens (or creates) the file and reads every value into `values`. A file that cannot be
    // used as a store is logged, moved aside to a new time-stamped "<name>.corrupt-..." copy
    // (see corrupt_copies.h) and replaced by an empty one.
    // Returns null, after logging, when not even a fresh file can be made.
    [[nodiscard]] static std::unique_ptr<KeyValueDatabase> Open(const std::filesystem::path& file,
                                                                KeyValueMap& values);
    ~KeyValueDatabase();
    KeyValueDatabase(const KeyValueDatabase&) = delete;
    KeyValueDatabase& operator=(const KeyValueDatabase&) = delete;

    // Applies everything in one transaction: first removes every key when `removeAllFirst`, then
    // each change. On failure nothing is applied, the error is logged and false returned.
    // A read-only file is read, reported once when opened, and then fails every commit quietly.
    bool Commit(bool removeAllFirst, const KeyValueChanges& changes);
    [[nodiscard]] bool IsReadOnly() const noexcept { return readOnly_; }

  private:
    KeyValueDatabase() = default;
    // Opens the connection (an immutable read-only one when asked), or fills `problem`.
    bool OpenConnection(bool immutable, std::string& problem);
    // Opens the connection, reads every value and prepares the statements, or fills `problem`.
    bool Connect(KeyValueMap& values, std::string& problem);
    bool PrepareStatements();
    bool Execute(sqlite3_stmt* statement);
    bool Apply(bool removeAllFirst, const KeyValueChanges& changes);

    sqlite3* db_ = nullptr;
    std::filesystem::path file_;
    sqlite3_stmt* begin_ = nullptr;
    sqlite3_stmt* commit_ = nullptr;
    sqlite3_stmt* rollback_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* remove_ = nullptr;
    sqlite3_stmt* removeAll_ = nullptr;
    bool readOnly_ = false;
};

}  // namespace platform
