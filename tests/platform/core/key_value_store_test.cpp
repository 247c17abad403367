/*
 * Exercises KeyValueStore on real SQLite files in a temporary folder, from plain round trips to
 * damaged, read-only and unusable files and a writer killed in mid-work. The usual pattern is to
 * write through one store, let it go out of scope so that its destructor saves, and open a second
 * store on the same path to see what reached the disk. LogCapture is placed before the step under
 * test, so that the lines it logs can be counted. Helpers read the moved-aside copies, plant raw
 * rows and run checks without root rights.
 */
#include "platform/core/key_value_store.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "platform/core/corrupt_copies.h"
#include "platform/core/log.h"
#include "platform/core/text_file.h"
#include "tests/platform/core/temp_folder.h"

namespace platform {
namespace {

std::filesystem::path WithSuffix(std::filesystem::path path, std::string_view suffix) {
    // Appends to the file name without a separator, so "prefs.sqlite" becomes
    // "prefs.sqlite.corrupt"; the / operator would name a file inside it instead.
    path += suffix;
    return path;
}

// The contents of every moved-aside copy of `file`, by file name.
std::map<std::string, std::string> CorruptCopies(const std::filesystem::path& file) {
    std::map<std::string, std::string> copies;
    const std::string prefix = file.filename().string() + ".corrupt";
    for (const auto& entry : std::filesystem::directory_iterator(file.parent_path())) {
        const std::string name = entry.path().filename().string();
        // A starts-with test: it accepts the bare ".corrupt" name as well as names that carry more
        // after it.
        if (name.rfind(prefix, 0) == 0) {
            // A copy that cannot be read still gets an entry, so the number of copies stays right.
            copies[name] = ReadTextFile(entry.path()).value_or("<unreadable>");
        }
    }
    return copies;
}

// Looks for the content because the tests do not know the full name a copy was given.
bool HoldsCopyOf(const std::map<std::string, std::string>& copies, const std::string& content) {
    return std::any_of(copies.begin(), copies.end(),
                       [&](const auto& copy) { return copy.second == content; });
}

class KeyValueStoreTest : public ::testing::Test {
  protected:
    // Declared before file_, which is built from it.
    testing::TempFolder folder_;
    const std::filesystem::path file_ = folder_ / "prefs.sqlite";
};

TEST_F(KeyValueStoreTest, ValuesSurviveReopenWithTheirTypes) {
    // Used as both key and value. Pasted into SQL text, it would end the literal and drop the
    // table; it survives only if the store treats it as plain data.
    const std::string injection = "x'); DROP TABLE key_values; --";
    // The explicit length keeps the byte after the NUL; without it the string would stop at "a".
    const std::string withNul("a\0b", 3);
    {
        KeyValueStore store(file_);
        store.SetInt("min", std::numeric_limits<int>::min());
        store.SetInt("max", std::numeric_limits<int>::max());
        store.SetFloat("tiny", 1e-30f);
        store.SetFloat("negative", -0.1f);
        store.SetFloat("infinite", std::numeric_limits<float>::infinity());
        // SQLite turns a bound NaN into NULL, so this value needs its own check that it comes back
        // as NaN.
        store.SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
        store.SetString("empty", "");
        store.SetString("unicode", "niveau 12 \xe2\x98\x85");
        store.SetString(injection, injection);
        store.SetString("nul", withNul);
        EXPECT_TRUE(store.Save());
        EXPECT_FALSE(store.HasUnsavedChanges());
    }
    // Starts before the file is reopened, so a warning given while loading would also fail the
    // last check.
    LogCapture capture;
    KeyValueStore store(file_);
    EXPECT_EQ(store.GetInt("min"), std::numeric_limits<int>::min());
    EXPECT_EQ(store.GetInt("max"), std::numeric_limits<int>::max());
    EXPECT_EQ(store.GetFloat("tiny"), 1e-30f);
    EXPECT_EQ(store.GetFloat("negative"), -0.1f);
    EXPECT_EQ(store.GetFloat("infinite"), std::numeric_limits<float>::infinity());
    // NaN is unequal to itself, so EXPECT_EQ could not be used here.
    EXPECT_TRUE(std::isnan(store.GetFloat("nan")));
    // HasKey and a default other than "" tell a stored empty string from a missing key.
    EXPECT_TRUE(store.HasKey("empty"));
    EXPECT_EQ(store.GetString("empty", "default"), "");
    EXPECT_EQ(store.GetString("unicode"), "niveau 12 \xe2\x98\x85");
    EXPECT_EQ(store.GetString(injection), injection);
    EXPECT_EQ(store.GetString("nul"), withNul);
    EXPECT_TRUE(capture.lines().empty());
}

TEST_F(KeyValueStoreTest, DestructorSavesPendingChanges) {
    {
        KeyValueStore store(file_);
        // Save() is deliberately not called; leaving the scope has to write the value.
        store.SetInt("coins", 250);
    }
    EXPECT_EQ(KeyValueStore(file_).GetInt("coins"), 250);
}

TEST_F(KeyValueStoreTest, ReadsSeeSetsAtOnceAndOtherReadersOnlyAfterSave) {
    KeyValueStore writer(file_);
    writer.SetInt("level", 3);
    writer.SetString("name", "Ana");
    // Replaces a value that is itself still pending; the later of the two must be both read back
    // and saved.
    writer.SetInt("level", 4);
    EXPECT_EQ(writer.GetInt("level"), 4);
    EXPECT_TRUE(writer.HasUnsavedChanges());
    {
        // Opened while the writer still holds its changes in memory, so it sees the file without
        // them.
        KeyValueStore reader(file_);
        EXPECT_FALSE(reader.HasKey("level"));
        EXPECT_FALSE(reader.HasKey("name"));
    }
    ASSERT_TRUE(writer.Save());
    KeyValueStore reader(file_);
    EXPECT_EQ(reader.GetInt("level"), 4);
    EXPECT_EQ(reader.GetString("name"), "Ana");
}

TEST_F(KeyValueStoreTest, SettingAnotherTypeReplacesTheType) {
    KeyValueStore store(file_);
    store.SetInt("volume", 7);
    store.SetFloat("volume", 0.7f);
    ASSERT_TRUE(store.Save());
    KeyValueStore reopened(file_);
    // Had the saved row kept its int type, this getter would return its default instead of 0.7.
    EXPECT_EQ(reopened.GetFloat("volume"), 0.7f);
}

TEST_F(KeyValueStoreTest, WrongTypeGivesTheDefaultAndOneWarningNamingTheKey) {
    KeyValueStore store(file_);
    store.SetInt("anInt", 5);
    store.SetFloat("aFloat", 2.5f);
    store.SetString("aString", "text");

    struct Case {
        const char* key;
        const char* getter;
    };
    const Case cases[] = {{"anInt", "float"},   {"anInt", "string"}, {"aFloat", "int"},
                          {"aFloat", "string"}, {"aString", "int"},  {"aString", "float"}};
    for (const Case& c : cases) {
        // A new capture for each case makes the count below cover a single getter call.
        LogCapture capture;
        const std::string getter = c.getter;
        if (getter == "int") {
            // The defaults differ from what is stored, so a converted value could not pass for the
            // default.
            EXPECT_EQ(store.GetInt(c.key, -1), -1) << c.key;
        } else if (getter == "float") {
            EXPECT_EQ(store.GetFloat(c.key, -1.f), -1.f) << c.key;
        } else {
            EXPECT_EQ(store.GetString(c.key, "fallback"), "fallback") << c.key;
        }
        ASSERT_EQ(capture.lines().size(), 1u) << c.key << " as " << getter;
        EXPECT_EQ(capture.lines()[0].level, LogLevel::Warning);
        EXPECT_TRUE(capture.Contains(c.key));
    }

    // A missing key is an ordinary case, unlike a wrong type: the default comes back and nothing
    // is logged.
    LogCapture capture;
    EXPECT_EQ(store.GetInt("missing", 9), 9);
    EXPECT_EQ(store.GetString("missing", "none"), "none");
    EXPECT_TRUE(capture.lines().empty());
}

TEST_F(KeyValueStoreTest, DeletedKeysStayDeletedAfterReopen) {
    {
        KeyValueStore store(file_);
        store.SetInt("keep", 1);
        store.SetInt("drop", 2);
        store.SetInt("dropUnsaved", 3);
        // Puts all three keys on disk, so the deletions below have rows to remove. They are left
        // pending for the destructor to write.
        ASSERT_TRUE(store.Save());
        store.DeleteKey("drop");
        store.DeleteKey("dropUnsaved");
        // Deleting an unknown key must do no harm to the other pending changes.
        store.DeleteKey("neverThere");
        EXPECT_FALSE(store.HasKey("drop"));
        EXPECT_EQ(store.GetInt("drop", -1), -1);
    }
    KeyValueStore store(file_);
    EXPECT_EQ(store.GetInt("keep"), 1);
    EXPECT_FALSE(store.HasKey("drop"));
    EXPECT_FALSE(store.HasKey("dropUnsaved"));
}

TEST_F(KeyValueStoreTest, DeleteAllRemovesSavedKeysButNotLaterSets) {
    {
        KeyValueStore store(file_);
        store.SetInt("old1", 1);
        store.SetString("old2", "two");
        ASSERT_TRUE(store.Save());
        store.SetInt("unsaved", 5);
        // Wipes the saved keys and the pending "unsaved" together. What is set afterwards must
        // outlive the wipe although one Save() writes both, so the order of calls has to be
        // preserved.
        store.DeleteAll();
        EXPECT_FALSE(store.HasKey("old1"));
        store.SetInt("fresh", 10);
        // Set and deleted again after the wipe, so it must leave no row behind.
        store.SetInt("freshThenDeleted", 11);
        store.DeleteKey("freshThenDeleted");
        ASSERT_TRUE(store.Save());
    }
    KeyValueStore store(file_);
    EXPECT_FALSE(store.HasKey("old1"));
    EXPECT_FALSE(store.HasKey("old2"));
    EXPECT_FALSE(store.HasKey("unsaved"));
    EXPECT_FALSE(store.HasKey("freshThenDeleted"));
    EXPECT_EQ(store.GetInt("fresh"), 10);
}

// Writes one row straight into the store's table, as a foreign or damaged file might hold it.
void InsertRawRow(const std::filesystem::path& file, const std::string& key, sqlite3_int64 type,
                  const std::string& valueSql) {
    sqlite3* db = nullptr;
    // A failed ASSERT returns from this helper only; the calling test carries on.
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    sqlite3_stmt* insert = nullptr;
    // valueSql becomes part of the statement so that it can be an expression, such as the printf
    // call that makes SQLite build a long string. Key and type are bound as parameters.
    const std::string sql =
        "INSERT INTO key_values (key, type, value) VALUES (?1, ?2, " + valueSql + ")";
    ASSERT_EQ(sqlite3_prepare_v2(db, sql.c_str(), -1, &insert, nullptr), SQLITE_OK)
        << sqlite3_errmsg(db);
    // Bound as a blob with its length, so bytes that are not valid UTF-8 arrive unchanged.
    // SQLITE_STATIC makes no copy, so key must live until the statement has run.
    sqlite3_bind_blob(insert, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    sqlite3_bind_int64(insert, 2, type);
    EXPECT_EQ(sqlite3_step(insert), SQLITE_DONE) << sqlite3_errmsg(db);
    sqlite3_finalize(insert);
    sqlite3_close(db);
}

// Values no setter could have written are skipped with one warning each, never narrowed.
TEST_F(KeyValueStoreTest, OutOfRangeStoredValuesAreSkippedByName) {
    { KeyValueStore(file_).SetInt("kept", 7); }
    // Each number is chosen to look valid if cut to a smaller type: 4294967296 is 2^32 and would
    // become 0 in 32 bits, and -2147483649 would wrap to 2147483647. As a type, 2^32 would
    // likewise become 0, the type of an int. 1e300 does not fit a float, and 1048577 bytes is one
    // more than 2^20. In the last row the log must show the bad byte and the newline of the key as
    // question marks.
    const struct {
        const char* key;
        sqlite3_int64 type;
        std::string valueSql;
        const char* warning;
    } rows[] = {
        {"wide", 0, "4294967296", "\"wide\" holding the int 4294967296, out of range"},
        {"low", 0, "-2147483649", "\"low\" holding the int -2147483649, out of range"},
        {"typeWraps", 4294967296LL, "1", "\"typeWraps\" holding an unknown type"},
        {"huge", 1, "1e300", "\"huge\" holding the float 1000000"},
        {"long", 2, "printf('%.*c', 1048577, 'x')", "\"long\" holding a string of 1048577 bytes"},
        {"bad\xff\nkey", 0, "'text'", "\"bad??key\" holding an int that is not stored"},
    };
    // The store opened above has already created the table, and every row is in place before the
    // next store loads the file.
    for (const auto& row : rows) {
        InsertRawRow(file_, row.key, row.type, row.valueSql);
    }
    LogCapture capture;
    KeyValueStore store(file_);
    EXPECT_EQ(store.GetInt("kept"), 7);
    // An exact count: a second warning for a row, or one for "kept", would fail it.
    EXPECT_EQ(capture.CountOf(LogLevel::Warning), std::size(rows));
    for (const auto& row : rows) {
        EXPECT_FALSE(store.HasKey(row.key)) << row.key;
        EXPECT_TRUE(capture.Contains(row.warning)) << row.warning;
    }
}

// Files that are not a store: each is logged, kept as a "<name>.corrupt-..." copy and replaced by a
// working empty store.
TEST_F(KeyValueStoreTest, UnusableFileIsMovedAsideAndTheStoreStartsEmpty) {
    std::string validDatabase;
    {
        // Closed at the end of this block, so that its destructor has saved everything before the
        // file is read as bytes.
        KeyValueStore store(folder_ / "valid.sqlite");
        for (int i = 0; i < 500; ++i) {
            store.SetString("key" + std::to_string(i), std::string(200, 'v'));
        }
    }
    validDatabase = ReadTextFile(folder_ / "valid.sqlite").value();
    // Makes sure that the damage loop, which starts at byte 4096, and the cut to half the size
    // both have real content to destroy.
    ASSERT_GT(validDatabase.size(), 8192u);
    std::string damaged = validDatabase;
    // Leaves the first 4096 bytes intact, so the file still begins like a proper database and the
    // damage lies further in. XOR with a nonzero value changes every byte it touches.
    for (std::size_t i = 4096; i < damaged.size(); i += 7) {
        damaged[i] = static_cast<char>(damaged[i] ^ 0x5a);
    }

    // From plainly foreign to nearly right: ordinary text, a correct 16-byte SQLite heading
    // followed by junk, a database cut in half, and one with scattered wrong bytes. The length 16
    // keeps the NUL that ends the heading.
    const std::string cases[] = {
        "this is not a database at all",
        std::string("SQLite format 3\0", 16) + std::string(4000, '\x7f'),
        validDatabase.substr(0, validDatabase.size() / 2),
        damaged,
    };
    for (const std::string& content : cases) {
        ASSERT_TRUE(WriteTextFileAtomic(file_, content));
        {
            LogCapture capture;
            KeyValueStore store(file_);
            EXPECT_GE(capture.CountOf(LogLevel::Error), 1u);
            EXPECT_TRUE(capture.Contains(file_.string()));
            EXPECT_TRUE(store.IsPersistent());
            // The half and the scattered damage may still hold readable rows, but the new store
            // starts empty and does not rescue them.
            EXPECT_FALSE(store.HasKey("key1"));
            EXPECT_TRUE(HoldsCopyOf(CorruptCopies(file_), content));
            store.SetInt("afterRecovery", 1);
        }
        // The second opening must find a normal store and log nothing, which shows the recovery
        // happens once.
        LogCapture capture;
        EXPECT_EQ(KeyValueStore(file_).GetInt("afterRecovery"), 1);
        EXPECT_TRUE(capture.lines().empty());
        // Clears the recovered store for the next case. Copies from earlier cases stay in the
        // folder, which is why the check above searches for this case's content.
        std::filesystem::remove(file_);
    }
}

// Each damage keeps its own copy, none overwritten, and only the newest few stay; a copy from
// before time stamps counts as the oldest.
TEST_F(KeyValueStoreTest, EachDamagedFileIsKeptApartAndOnlyTheNewestFewStay) {
    // Named without anything after ".corrupt", as the older form of a copy.
    ASSERT_TRUE(WriteTextFileAtomic(WithSuffix(file_, ".corrupt"), "legacy copy"));
    std::vector<std::string> damages;
    for (int i = 0; i < 5; ++i) {
        damages.push_back("damaged store number " + std::to_string(i));
        ASSERT_TRUE(WriteTextFileAtomic(file_, damages.back()));
        LogCapture capture;
        KeyValueStore store(file_);
        ASSERT_TRUE(store.IsPersistent());
        const auto copies = CorruptCopies(file_);
        // In round i there are i + 1 damaged files plus the older copy, so i + 2 until the limit
        // is reached: 2 copies in round 0, 3 in round 1 if the limit allows.
        EXPECT_EQ(copies.size(), std::min<std::size_t>(i + 2, kKeptCorruptCopies)) << i;
        EXPECT_TRUE(HoldsCopyOf(copies, damages.back())) << i;
        EXPECT_EQ(capture.CountOf(LogLevel::Error), 1u);
    }
    const auto copies = CorruptCopies(file_);
    for (std::size_t i = 0; i < damages.size(); ++i) {
        // True for the last kKeptCorruptCopies damages. With a limit of 3, for example, 2 + 3 >= 5
        // keeps number 2, while 1 + 3 drops number 1.
        EXPECT_EQ(HoldsCopyOf(copies, damages[i]), i + kKeptCorruptCopies >= damages.size()) << i;
    }
    // Holds as long as the limit is at most 5, the number of damages; a higher limit would need
    // more rounds above.
    EXPECT_FALSE(HoldsCopyOf(copies, "legacy copy"));
}

// Runs `check` in a child process without the rights of root (file modes bind root only when
// it gives them up); the child exits 0 when `check` answers no failure.
void ExpectInUnprivilegedChild(const std::function<std::string()>& check) {
    // The child's memory is lost when it exits, so a failure travels back as text on stderr plus
    // the exit code, and "^$" demands that stderr stays empty. The group is given up before the
    // user, because a process that is no longer root may not change its group.
    EXPECT_EXIT(
        {
            if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) {
                // Being unable to drop the rights counts as a failure too, since root would pass
                // over the file modes and the check would mean nothing.
                std::fprintf(stderr, "cannot drop root rights");
                std::_Exit(2);
            }
            const std::string failure = check();
            std::fprintf(stderr, "%s", failure.c_str());
            std::_Exit(failure.empty() ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "^$");
}

// A store the player may read but not write (a read-only file, or one in a read-only folder):
// its values are read, one line says so at start, and saves then fail without a line each
// while the game goes on with the values it set.
TEST_F(KeyValueStoreTest, AReadOnlyStoreIsReadAndSaysSoOnce) {
    for (const bool readOnlyFolder : {false, true}) {
        SCOPED_TRACE(readOnlyFolder ? "read-only folder" : "read-only file");
        { KeyValueStore(file_).SetInt("kept", 102); }
        namespace fs = std::filesystem;
        // The file is read-only in both rounds; the second round takes the right to write from the
        // folder as well.
        fs::permissions(file_,
                        fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
        // In the first round the folder is opened to everyone, since the child may run as a
        // different user who still has to reach the file.
        fs::permissions(folder_.path(), readOnlyFolder
                                            ? fs::perms::owner_read | fs::perms::owner_exec |
                                                  fs::perms::group_read | fs::perms::group_exec |
                                                  fs::perms::others_read | fs::perms::others_exec
                                            : fs::perms::all);
        ExpectInUnprivilegedChild([this]() -> std::string {
            // Outlives the store in the inner block, so a line logged by the destructor's own
            // attempt to save would be counted as well.
            LogCapture capture;
            {
                KeyValueStore store(file_);
                if (!store.IsReadOnly() || store.GetInt("kept") != 102) {
                    return "the store was not read as read-only";
                }
                store.SetInt("kept", 5);
                // Repeated so that a line logged per failed save would show up in the count below.
                for (int i = 0; i < 3; ++i) {
                    if (store.Save()) {
                        return "a save succeeded";
                    }
                }
                if (store.GetInt("kept") != 5) {
                    return "the value set in this run was lost";
                }
            }
            if (capture.lines().size() != 1 || !capture.Contains("is read-only")) {
                return "expected one line, got " + std::to_string(capture.lines().size());
            }
            return {};
        });
        // Gives back the rights before the parent opens and removes the file; without write access
        // to the folder the removal would fail for an ordinary user.
        fs::permissions(folder_.path(), fs::perms::owner_all);
        fs::permissions(file_, fs::perms::owner_read | fs::perms::owner_write);
        LogCapture capture;
        // The 5 set in the child never reached the disk, and a file that is merely read-only must
        // not be moved aside as damaged.
        EXPECT_EQ(KeyValueStore(file_).GetInt("kept"), 102);
        EXPECT_TRUE(CorruptCopies(file_).empty());
        fs::remove(file_);
    }
}

TEST_F(KeyValueStoreTest, WithoutAUsableFileItWorksInMemory) {
    ASSERT_TRUE(WriteTextFileAtomic(folder_ / "plain-file", "x"));
    LogCapture capture;
    // A plain file stands where the folder should be, so nothing can be created under this path,
    // not even by root.
    KeyValueStore store(folder_ / "plain-file" / "prefs.sqlite");
    EXPECT_GE(capture.CountOf(LogLevel::Error), 1u);
    EXPECT_FALSE(store.IsPersistent());
    store.SetInt("score", 3);
    EXPECT_EQ(store.GetInt("score"), 3);
    EXPECT_FALSE(store.Save());
    // A failed save must keep the changes marked as pending.
    EXPECT_TRUE(store.HasUnsavedChanges());
}

// Runs in a forked child: saves four related values together, forever, writing one byte to
// the pipe after every ten completed saves.
[[noreturn]] void WriteUntilKilled(const std::filesystem::path& file, int progressPipe) {
    // Keeps the child's log lines out of the test output.
    Log::SetEcho(false);
    KeyValueStore store(file);
    // Goes on from the last committed counter, so the numbers rise across rounds and the parent
    // can tell new saves from old ones.
    for (int i = store.GetInt("counter") + 1, saves = 1;; ++i, ++saves) {
        store.SetInt("counter", i);
        store.SetString("counterText", std::to_string(i));
        store.SetFloat("half", static_cast<float>(i) / 2.f);
        store.SetInt("negated", -i);
        // Leaves at once, without the cleanup of the test program copied by fork. The parent sees
        // a normal exit instead of a signal and fails the round.
        if (!store.Save()) {
            ::_exit(1);
        }
        // Sent after the save has returned, so a byte read by the parent proves that ten more
        // saves were completed.
        if (saves % 10 == 0) {
            const char tick = 't';
            [[maybe_unused]] const ssize_t ignored = ::write(progressPipe, &tick, 1);
        }
    }
}

TEST_F(KeyValueStoreTest, KilledWriterLeavesTheLastCommittedSave) {
    int lastCounter = 0;
    for (int round = 0; round < 5; ++round) {
        int progress[2];
        ASSERT_EQ(::pipe(progress), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(progress[0]);
            // Never returns, which keeps the child from running on into the parent's checks.
            WriteUntilKilled(file_, progress[1]);
        }
        ::close(progress[1]);
        // Wait for a few batches of saves, then kill at a point that varies between rounds.
        char tick = 0;
        // Waits for round % 3 + 1 bytes, so 1, 2, 3, 1 and 2 over the five rounds. The sleep after
        // it grows by 700 microseconds a round, which moves the kill to different points within a
        // save.
        for (int batch = 0; batch <= round % 3; ++batch) {
            // The parent has closed its own writing end, so if the child dies early the read
            // returns 0 instead of waiting forever.
            ASSERT_EQ(::read(progress[0], &tick, 1), 1) << "writer died on its own";
        }
        ::usleep(static_cast<useconds_t>(round * 700));
        ::kill(child, SIGKILL);
        int status = 0;
        // The child must be gone before the store is opened, or the two processes could still
        // share the file.
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ::close(progress[0]);
        ASSERT_TRUE(WIFSIGNALED(status)) << "writer exited with " << WEXITSTATUS(status);

        LogCapture capture;
        KeyValueStore store(file_);
        // The message is evaluated only when the check fails, and then there is at least one line
        // to index.
        EXPECT_TRUE(capture.lines().empty()) << capture.lines()[0].text;
        const int counter = store.GetInt("counter");
        // At least one byte was read, which stands for ten completed saves; a lower counter would
        // mean that a committed save was lost.
        EXPECT_GE(counter, lastCounter + 10) << "round " << round;
        // All three derived values must belong to the same counter. A mix of two saves would show
        // that Save() is not all or nothing.
        EXPECT_EQ(store.GetString("counterText"), std::to_string(counter));
        EXPECT_EQ(store.GetFloat("half"), static_cast<float>(counter) / 2.f);
        EXPECT_EQ(store.GetInt("negated"), -counter);
        EXPECT_TRUE(CorruptCopies(file_).empty());
        lastCounter = counter;
    }
}

}  // namespace
}  // namespace platform
