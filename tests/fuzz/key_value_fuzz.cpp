// Stored key-value values: a store file holding any rows (any type code, any SQL value, any
// bytes), or any bytes at all, opens without a crash, and every key it kept can be asked for
// through the automation protocol and answered as a JSON line.
#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/app/automation_session.h"
#include "platform/core/key_value_store.h"
#include "platform/core/log.h"
#include "platform/scene/engine.h"
#include "tests/fuzz/automation_host_stub.h"
#include "tests/fuzz/fuzz_target.h"
#include "tests/platform/core/temp_folder.h"

namespace {

// Takes bytes off the front of the input; answers zeros once it runs dry.
class ByteReader {
  public:
    explicit ByteReader(std::string_view bytes) : bytes_(bytes) {}
    [[nodiscard]] bool empty() const noexcept { return bytes_.empty(); }
    std::uint8_t Byte() {
        if (bytes_.empty()) {
            return 0;
        }
        const auto b = static_cast<std::uint8_t>(bytes_.front());
        bytes_.remove_prefix(1);
        return b;
    }
    std::string Bytes() {
        const std::size_t count = std::min<std::size_t>(Byte(), bytes_.size());
        std::string out(bytes_.substr(0, count));
        bytes_.remove_prefix(count);
        return out;
    }

  private:
    std::string_view bytes_;
};

struct Row {
    std::string key;
    int typeCode;
    std::uint8_t valueKind;  // integer, real, text, blob or null
    std::string value;
};

// The rest of the input as rows: key, type code, value kind, value; lengths are one byte.
std::vector<Row> ReadRows(ByteReader& input) {
    std::vector<Row> rows;
    while (!input.empty()) {
        Row row;
        row.key = input.Bytes();
        row.typeCode = static_cast<std::int8_t>(input.Byte());
        row.valueKind = input.Byte();
        row.value = input.Bytes();
        rows.push_back(std::move(row));
    }
    return rows;
}

void BindValue(sqlite3_stmt* insert, const Row& row) {
    switch (row.valueKind % 5) {
        case 0: {
            std::uint64_t bits = 0;  // the first eight bytes, big end first
            for (std::size_t i = 0; i < row.value.size() && i < 8; ++i) {
                bits = bits << 8 | static_cast<std::uint8_t>(row.value[i]);
            }
            sqlite3_bind_int64(insert, 3, static_cast<sqlite3_int64>(bits));
            break;
        }
        case 1:
            sqlite3_bind_double(insert, 3, std::strtod(row.value.c_str(), nullptr));
            break;
        case 2:
            sqlite3_bind_text(insert, 3, row.value.data(), static_cast<int>(row.value.size()),
                              SQLITE_TRANSIENT);
            break;
        case 3:
            sqlite3_bind_blob(insert, 3, row.value.data(), static_cast<int>(row.value.size()),
                              SQLITE_TRANSIENT);
            break;
        default:
            sqlite3_bind_null(insert, 3);
    }
}

// A store file with the rows as written by some other (or broken) version of the program.
void WriteStore(const std::filesystem::path& file, const std::vector<Row>& rows) {
    sqlite3* db = nullptr;
    if (sqlite3_open(file.c_str(), &db) == SQLITE_OK &&
        sqlite3_exec(db,
                     "PRAGMA synchronous=OFF; CREATE TABLE key_values (key TEXT PRIMARY KEY NOT "
                     "NULL, type INTEGER NOT NULL, value) WITHOUT ROWID",
                     nullptr, nullptr, nullptr) == SQLITE_OK) {
        sqlite3_stmt* insert = nullptr;
        sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO key_values VALUES (?, ?, ?)", -1, &insert,
                           nullptr);
        for (const Row& row : rows) {
            sqlite3_bind_text(insert, 1, row.key.data(), static_cast<int>(row.key.size()),
                              SQLITE_TRANSIENT);
            sqlite3_bind_int(insert, 2, row.typeCode);
            BindValue(insert, row);
            sqlite3_step(insert);
            sqlite3_reset(insert);
        }
        sqlite3_finalize(insert);
    }
    sqlite3_close(db);
}

void WriteRaw(const std::filesystem::path& file, std::string_view bytes) {
    if (std::FILE* out = std::fopen(file.c_str(), "wb")) {
        std::fwrite(bytes.data(), 1, bytes.size(), out);
        std::fclose(out);
    }
}

// The kv command for a key, if the key can be written in a command line at all.
std::optional<std::string> KvCommand(const std::string& key) {
    try {
        return nlohmann::json{{"kv", key}}.dump(-1, ' ', false,
                                                nlohmann::json::error_handler_t::replace);
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;  // not UTF-8: no automation line can name it
    }
}

// The automation side that answers kv lines, made once for the run.
struct Session {
    Session() { platform::Log::SetEcho(false); }

    platform::Engine engine;
    fuzz::AutomationHostStub host;
    platform::AutomationSession session{engine, host};
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Session program;

    const platform::testing::TempFolder folder;
    const std::filesystem::path file = folder / "prefs.sqlite";
    ByteReader input(fuzz::AsText(data, size));
    if (input.Byte() % 8 == 0) {
        WriteRaw(file, input.Bytes());  // not a store at all, or a damaged one
    }
    const std::vector<Row> rows = ReadRows(input);
    if (!std::filesystem::exists(file)) {
        WriteStore(file, rows);
    }

    platform::Prefs::Open(file);
    for (const Row& row : rows) {
        if (const auto line = KvCommand(row.key)) {
            const std::string answer = program.session.Answer(*line);
            fuzz::Require(nlohmann::json::parse(answer, nullptr, false).is_object(),
                          "a kv line is answered with an object on one valid line");
        }
    }
    platform::Prefs::Close();
    (void)platform::Log::TakeRecent();
    return 0;
}
