/*
 * Loads a SQLite table of typed values into a map once, then writes batches of changes back, each
 * in a single transaction. Open tries Connect at most twice: when a file that already existed
 * fails, it is moved aside and the second try starts afresh. Connect opens the file, sets it up
 * unless it is read-only, checks it, loads the rows and prepares the statements that Commit runs
 * later. The reason for a failure travels up to Open in a problem string and is logged there. A
 * single unusable row is skipped with a warning and does not fail the load.
 */
#include "platform/core/key_value_database.h"

#include <sqlite3.h>

#include <cctype>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <system_error>
#include <utility>

#include "platform/core/corrupt_copies.h"
#include "platform/core/log.h"
#include "platform/core/printable_excerpt.h"

namespace platform {
namespace {

// Type codes in the `type` column; values never change once files exist.
enum class StoredType : int { Int = 0, Float = 1, String = 2 };

// The value column has no declared type, so SQLite keeps what was bound: the string "12" stays
// text and passes the check in ReadString. IF NOT EXISTS also leaves a foreign table of this name
// as it is; if that lacks one of the columns, the SELECT in LoadAll fails and Open treats the file
// as unusable.
constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS key_values ("
    "key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) WITHOUT ROWID";

// Runs fixed SQL (no values spliced in); `firstValue` receives the first column of the first row.
bool RunFixedSql(sqlite3* db, const char* sql, std::string* firstValue, std::string& problem) {
    auto keepFirst = [](void* out, int columns, char** values, char**) -> int {
        auto* first = static_cast<std::string*>(out);
        if (first != nullptr && first->empty() && columns > 0 && values[0] != nullptr) {
            *first = values[0];
        }
        // Any other return value would make sqlite3_exec stop and report SQLITE_ABORT.
        return 0;
    };
    char* message = nullptr;
    const int result = sqlite3_exec(db, sql, keepFirst, firstValue, &message);
    if (result != SQLITE_OK) {
        problem = std::string(sql) + ": " + (message != nullptr ? message : sqlite3_errstr(result));
        // The message is allocated by SQLite and must be freed with its own function; null is
        // accepted.
        sqlite3_free(message);
        return false;
    }
    return true;
}

// Foreign or damaged files may hold anything; values are range-checked before they narrow.
constexpr int kMaxValueBytes = 1 << 20;

std::optional<KeyValue> ReadInt(sqlite3_stmt* row, std::string& problem) {
    // The stored type is asked before the value is fetched, because SQLite converts without
    // complaint: the text "12x" would read as 12.
    if (sqlite3_column_type(row, 2) != SQLITE_INTEGER) {
        problem = "an int that is not stored as an integer";
        return std::nullopt;
    }
    const sqlite3_int64 number = sqlite3_column_int64(row, 2);
    // 2147483648 is refused here; the cast below would turn it into a negative number.
    if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max()) {
        problem = "the int " + std::to_string(number) + ", out of range";
        return std::nullopt;
    }
    return KeyValue(static_cast<int>(number));
}

std::optional<KeyValue> ReadFloat(sqlite3_stmt* row, std::string& problem) {
    const int valueType = sqlite3_column_type(row, 2);
    if (valueType == SQLITE_NULL) {
        return KeyValue(std::numeric_limits<float>::quiet_NaN());  // SQLite stores NaN as NULL
    }
    // A whole number stored as an integer is accepted too, and the read below converts it to
    // double.
    if (valueType != SQLITE_FLOAT && valueType != SQLITE_INTEGER) {
        problem = "a float that is not stored as a number";
        return std::nullopt;
    }
    const double number = sqlite3_column_double(row, 2);
    // Infinities pass and stay infinite. A finite 1e39 is refused, since converting a double
    // beyond float's range is undefined.
    if (std::isfinite(number) && std::fabs(number) > std::numeric_limits<float>::max()) {
        problem = "the float " + std::to_string(number) + ", out of range";
        return std::nullopt;
    }
    return KeyValue(static_cast<float>(number));
}

std::optional<KeyValue> ReadString(sqlite3_stmt* row, std::string& problem) {
    if (sqlite3_column_type(row, 2) != SQLITE_TEXT) {
        problem = "a string that is not stored as text";
        return std::nullopt;
    }
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, 2));
    // Asked after the text, so that the length is that of the UTF-8 form just fetched. Taking the
    // length from SQLite also keeps zero bytes inside the string.
    const int bytes = sqlite3_column_bytes(row, 2);
    if (bytes > kMaxValueBytes) {
        problem = "a string of " + std::to_string(bytes) + " bytes, more than the " +
                  std::to_string(kMaxValueBytes) + " allowed";
        return std::nullopt;
    }
    return KeyValue(std::string(text != nullptr ? text : "", static_cast<std::size_t>(bytes)));
}

// Columns follow the SELECT in LoadAll: 0 is the key, 1 the type, 2 the value. Each nullopt comes
// with a filled problem, which lets LoadAll read an empty one as a key that was too long.
std::optional<KeyValue> ReadValue(sqlite3_stmt* row, std::string& problem) {
    // The type code is read in full so that 2^32 + 1 is not taken for type 1.
    switch (sqlite3_column_int64(row, 1)) {
        case static_cast<int>(StoredType::Int):
            return ReadInt(row, problem);
        case static_cast<int>(StoredType::Float):
            return ReadFloat(row, problem);
        case static_cast<int>(StoredType::String):
            return ReadString(row, problem);
        default:
            problem = "an unknown type";
            return std::nullopt;
    }
}

// Separates bad rows from a bad file: a row that cannot be used is logged and skipped, while an
// error from SQLite fails the whole load. In that case `values` may already hold some rows, which
// Open clears.
bool LoadAll(sqlite3* db, const std::filesystem::path& file, KeyValueMap& values,
             std::string& problem) {
    sqlite3_stmt* select = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT key, type, value FROM key_values", -1, &select, nullptr) !=
        SQLITE_OK) {
        problem = sqlite3_errmsg(db);
        return false;
    }
    int result = SQLITE_ROW;
    while ((result = sqlite3_step(select)) == SQLITE_ROW) {
        const auto* keyText = reinterpret_cast<const char*>(sqlite3_column_text(select, 0));
        std::string key(keyText != nullptr ? keyText : "",
                        static_cast<std::size_t>(sqlite3_column_bytes(select, 0)));
        std::string valueProblem;
        // The key's length is checked first, so the value of an oversized key is not read. A key
        // of exactly 1048576 bytes still passes.
        auto value = key.size() <= static_cast<std::size_t>(kMaxValueBytes)
                         ? ReadValue(select, valueProblem)
                         : std::nullopt;
        if (value) {
            values.insert_or_assign(std::move(key), std::move(*value));
        } else {
            LogWarning("key-value store " + file.string() + ": skipping key \"" +
                       PrintableExcerpt(key) + "\" holding " +
                       (valueProblem.empty() ? "a key too long to use" : valueProblem));
        }
    }
    // The loop ends on anything but a row, so only SQLITE_DONE means that the whole table was
    // read. The message is copied before the statement is finalized.
    if (result != SQLITE_DONE) {
        problem = sqlite3_errmsg(db);
    }
    sqlite3_finalize(select);
    return result == SQLITE_DONE;
}

// Renames the file (and its write-ahead log) out of the way under a new time-stamped name, so
// that a fresh store can start; only the newest few such copies are kept.
bool MoveAside(const std::filesystem::path& file) {
    std::error_code error;
    auto withSuffix = [](std::filesystem::path path, std::string_view suffix) {
        path += suffix;
        return path;
    };
    // The shared-memory file only indexes the log and SQLite can rebuild it, so it is deleted and
    // not kept with the copy.
    std::filesystem::remove(withSuffix(file, "-shm"), error);
    const std::filesystem::path copy = NextCorruptCopyPath(file);
    // The log takes the copy's name plus "-wal", where SQLite looks for it when the copy is
    // opened. If it cannot be renamed it is deleted, because a log under the old name would sit
    // beside the fresh database.
    if (std::filesystem::exists(withSuffix(file, "-wal"), error)) {
        std::filesystem::rename(withSuffix(file, "-wal"), withSuffix(copy, "-wal"), error);
        if (error) {
            std::filesystem::remove(withSuffix(file, "-wal"), error);
        }
    }
    // Examines the path itself without following a link, so a dangling link counts as present and
    // is renamed. With nothing there, the path is already free.
    if (!std::filesystem::exists(std::filesystem::symlink_status(file, error))) {
        return true;
    }
    if (std::filesystem::is_directory(file, error)) {
        LogError("key-value store path is a folder; leaving it alone: " + file.string());
        return false;
    }
    std::filesystem::rename(file, copy, error);
    if (error) {
        LogError("cannot move the unusable key-value store aside: " + file.string() + ": " +
                 error.message());
        return false;
    }
    // Runs after the rename, so the copy just made counts among those kept.
    PruneCorruptCopies(file);
    return true;
}

// "file:" URI of `file` that opens it read-only without locks or shared memory; every byte
// outside the unreserved set is percent-encoded so '?' or '#' in a folder name stay literal.
std::string ImmutableUri(const std::filesystem::path& file) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string uri = "file:";
    for (const char c : std::filesystem::absolute(file).string()) {
        // isalnum is undefined for negative values, which a plain char can have for bytes above
        // 127. As an example of the encoding, '?' is 0x3F: the high half gives '3', the low half
        // 'F', and "/a b?" becomes "/a%20b%3F".
        const auto byte = static_cast<unsigned char>(c);
        if (std::isalnum(byte) != 0 || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
            uri += c;
        } else {
            uri += '%';
            uri += kHex[byte >> 4];
            uri += kHex[byte & 0xF];
        }
    }
    return uri + "?immutable=1";
}

}  // namespace

// Closes an earlier connection first, which lets Connect switch to the immutable mode. This must
// happen before any statement is prepared, since sqlite3_close refuses a connection with open
// statements.
bool KeyValueDatabase::OpenConnection(bool immutable, std::string& problem) {
    if (db_ != nullptr) {
        sqlite3_close(db_);
        db_ = nullptr;
    }
    const int result = immutable
                           ? sqlite3_open_v2(ImmutableUri(file_).c_str(), &db_,
                                             SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr)
                           : sqlite3_open_v2(file_.c_str(), &db_,
                                             SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (result != SQLITE_OK) {
        // SQLite usually hands back a connection even when opening fails, and the detailed message
        // is read from it. It stays in db_ until the next open or the destructor closes it.
        problem = db_ != nullptr ? sqlite3_errmsg(db_) : sqlite3_errstr(result);
        return false;
    }
    // Waits up to two seconds for another connection's lock before a call fails as busy.
    sqlite3_busy_timeout(db_, 2000);
    return true;
}

bool KeyValueDatabase::Connect(KeyValueMap& values, std::string& problem) {
    if (!OpenConnection(false, problem)) {
        return false;
    }
    // SQLite opens a file it may not write read-only; such a store is read but never set up.
    readOnly_ = sqlite3_db_readonly(db_, "main") == 1;
    // Opening does not read the database yet, so a small query is needed to find out whether it
    // can be read. Its error is dropped because the immutable mode is tried next.
    std::string ignored;
    if (readOnly_ && !RunFixedSql(db_, "SELECT count(*) FROM sqlite_master", nullptr, ignored)) {
        // In a read-only folder the log's shared-memory file cannot be made: read it as it is.
        if (!OpenConnection(true, problem)) {
            return false;
        }
    }
    std::string journalMode = "wal";
    std::string check;
    // The steps stop at the first failure. WAL mode is remembered in the file, but synchronous
    // belongs to the connection and is set on each open; with FULL, each commit syncs the log.
    if (!readOnly_ && (!RunFixedSql(db_, "PRAGMA journal_mode=WAL", &journalMode, problem) ||
                       !RunFixedSql(db_, "PRAGMA synchronous=FULL", nullptr, problem) ||
                       !RunFixedSql(db_, kCreateTable, nullptr, problem))) {
        return false;
    }
    // Damage is reported as result rows while the call itself succeeds, so the text has to be
    // compared. A sound file gives the single row "ok"; otherwise the first finding goes into the
    // problem.
    if (!RunFixedSql(db_, "PRAGMA quick_check", &check, problem)) {
        return false;
    }
    if (check != "ok") {
        problem = "integrity check failed: " + check;
        return false;
    }
    if (journalMode != "wal") {
        LogWarning("key-value store " + file_.string() +
                   ": write-ahead log unavailable, using journal mode " + journalMode);
    }
    if (!LoadAll(db_, file_, values, problem)) {
        return false;
    }
    // Must follow the table's creation, because SQLite cannot prepare a statement for a missing
    // table.
    if (!PrepareStatements()) {
        problem = sqlite3_errmsg(db_);
        return false;
    }
    return true;
}

std::unique_ptr<KeyValueDatabase> KeyValueDatabase::Open(const std::filesystem::path& file,
                                                         KeyValueMap& values) {
    if (file.has_parent_path()) {
        std::error_code error;
        // A failure here is not reported separately: opening the file then fails and gives the
        // reason.
        std::filesystem::create_directories(file.parent_path(), error);
    }
    std::error_code error;
    // Remembers whether anything, even a dangling link, was at the path before SQLite could create
    // a file. Without it, a failed first try could not be told from a damaged store.
    const bool existed = std::filesystem::exists(std::filesystem::symlink_status(file, error));
    constexpr std::string_view kInMemory =
        "; the store works in memory only, nothing will be saved";
    for (int attempt = 0; attempt < 2; ++attempt) {
        // The constructor is private, which rules out std::make_unique.
        std::unique_ptr<KeyValueDatabase> database(new KeyValueDatabase());
        database->file_ = file;
        std::string problem;
        if (database->Connect(values, problem)) {
            if (database->readOnly_) {
                LogWarning("key-value store " + file.string() +
                           " is read-only: changes are kept for this run only, not saved");
            }
            return database;
        }
        // Closes the connection before MoveAside renames its files, and drops rows from a partial
        // load so that they do not show up in the fresh store.
        database.reset();
        values.clear();
        if (attempt > 0 || !existed) {
            // One line for a store that cannot be made, such as one in a read-only folder.
            LogError("cannot create key-value store " + file.string() + " (" + problem + ")" +
                     std::string(kInMemory));
            return nullptr;
        }
        LogError("key-value store " + file.string() + " is unusable (" + problem +
                 "); moving it aside to a time-stamped .corrupt copy and starting empty");
        if (!MoveAside(file)) {
            break;
        }
    }
    LogError("key-value store " + file.string() + " was not moved aside" + std::string(kInMemory));
    return nullptr;
}

// Statements go first, as sqlite3_close fails while any is open. Both calls accept null, so an
// object whose Connect stopped halfway is cleaned up the same way.
KeyValueDatabase::~KeyValueDatabase() {
    for (sqlite3_stmt* statement : {begin_, commit_, rollback_, upsert_, remove_, removeAll_}) {
        sqlite3_finalize(statement);
    }
    sqlite3_close(db_);
}

bool KeyValueDatabase::PrepareStatements() {
    // BEGIN IMMEDIATE takes the write lock at once, so a competing writer is noticed before any
    // change is made. The upsert replaces type and value together, which keeps the two columns in
    // agreement.
    const std::pair<sqlite3_stmt**, const char*> statements[] = {
        {&begin_, "BEGIN IMMEDIATE"},
        {&commit_, "COMMIT"},
        {&rollback_, "ROLLBACK"},
        {&upsert_,
         "INSERT INTO key_values (key, type, value) VALUES (?1, ?2, ?3) "
         "ON CONFLICT (key) DO UPDATE SET type = excluded.type, value = excluded.value"},
        {&remove_, "DELETE FROM key_values WHERE key = ?1"},
        {&removeAll_, "DELETE FROM key_values"},
    };
    for (const auto& [statement, sql] : statements) {
        // After a failure the statements prepared so far stay in their members, and the destructor
        // finalizes them.
        if (sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, statement, nullptr) !=
            SQLITE_OK) {
            return false;
        }
    }
    return true;
}

// One step completes each of these statements, as none returns rows. The reset is needed before
// the statement can be bound again, and clearing the bindings drops pointers to the caller's text.
bool KeyValueDatabase::Execute(sqlite3_stmt* statement) {
    const int result = sqlite3_step(statement);
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    return result == SQLITE_DONE;
}

// Runs inside the transaction that Commit has begun and stops at the first failure, leaving the
// rollback to Commit. Removing everything comes first, so keys set after a delete-all survive it.
bool KeyValueDatabase::Apply(bool removeAllFirst, const KeyValueChanges& changes) {
    if (removeAllFirst && !Execute(removeAll_)) {
        return false;
    }
    for (const auto& [key, change] : changes) {
        sqlite3_stmt* statement = change ? upsert_ : remove_;
        // SQLITE_STATIC makes SQLite use the text without copying it. The map keeps it alive until
        // Execute below has stepped the statement and cleared the bindings.
        sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        if (change) {
            if (const int* number = std::get_if<int>(&*change)) {
                sqlite3_bind_int(statement, 2, static_cast<int>(StoredType::Int));
                sqlite3_bind_int(statement, 3, *number);
            } else if (const float* real = std::get_if<float>(&*change)) {
                sqlite3_bind_int(statement, 2, static_cast<int>(StoredType::Float));
                // Widening to double is exact, so the same float comes back on load. A NaN becomes
                // NULL, which ReadFloat turns into NaN again.
                sqlite3_bind_double(statement, 3, static_cast<double>(*real));
            } else {
                const std::string& text = std::get<std::string>(*change);
                sqlite3_bind_int(statement, 2, static_cast<int>(StoredType::String));
                sqlite3_bind_text(statement, 3, text.data(), static_cast<int>(text.size()),
                                  SQLITE_STATIC);
            }
        }
        if (!Execute(statement)) {
            return false;
        }
    }
    return true;
}

bool KeyValueDatabase::Commit(bool removeAllFirst, const KeyValueChanges& changes) {
    if (readOnly_) {
        return false;  // said once when opened; a line per save would bury the log
    }
    if (!Execute(begin_)) {
        LogError("key-value store " + file_.string() +
                 ": cannot start saving: " + sqlite3_errmsg(db_));
        return false;
    }
    // If a change fails, the commit is not attempted; if the commit itself fails, the transaction
    // may still be open and is handled below.
    if (Apply(removeAllFirst, changes) && Execute(commit_)) {
        return true;
    }
    // Logged before the rollback, which would replace the connection's error message.
    LogError("key-value store " + file_.string() +
             ": save failed, nothing written: " + sqlite3_errmsg(db_));
    // Some errors, such as a full disk, can make SQLite roll back by itself. Autocommit is off
    // only while a transaction is open, so ROLLBACK runs just when there is one to end.
    if (sqlite3_get_autocommit(db_) == 0) {
        Execute(rollback_);
    }
    return false;
}

}  // namespace platform
