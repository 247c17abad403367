/*
 * Checks that text files are read back byte for byte, replaced whole or not at all, and that
 * leftover temporaries of dead writers are swept. The write tests install a fault hook that is
 * called during a write with the bytes written so far; it can make the write fail or run other
 * code in the middle. Listing the folder afterwards shows whether a temporary was left. The hook
 * is global, so the fixture clears it after a test.
 */
#include "platform/core/text_file.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <string>
#include <vector>

#include "platform/core/log.h"
#include "tests/platform/core/temp_folder.h"

namespace platform {
namespace {

// The order of directory entries is unspecified, so callers compare the result only with lists of
// one name.
std::vector<std::string> FileNamesIn(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    return names;
}

class TextFileTest : public ::testing::Test {
  protected:
    // Hooks set by the tests capture local variables by reference and must not stay installed once
    // those are gone.
    void TearDown() override { SetAtomicWriteFaultForTesting({}); }

    testing::TempFolder folder_;
};

TEST_F(TextFileTest, WriteThenReadGivesTheSameBytes) {
    const auto file = folder_ / "save.json";
    // The length of 26 is explicit because the literal holds a zero byte, at which a plain C
    // string would end after 19 characters.
    const std::string content = std::string("line one\nline two\r\n\0binary", 26);
    ASSERT_TRUE(WriteTextFileAtomic(file, content));
    EXPECT_TRUE(FileExists(file));
    EXPECT_EQ(ReadTextFile(file), content);

    ASSERT_TRUE(WriteTextFileAtomic(file, "shorter"));
    EXPECT_EQ(ReadTextFile(file), "shorter");
    EXPECT_EQ(FileNamesIn(folder_.path()), std::vector<std::string>{"save.json"});
}

TEST_F(TextFileTest, EmptyContentMakesAnEmptyFile) {
    const auto file = folder_ / "empty.txt";
    ASSERT_TRUE(WriteTextFileAtomic(file, ""));
    EXPECT_EQ(ReadTextFile(file), "");
}

// A write that fails at any point, after any amount of data, leaves the old file intact and no
// temporary file behind.
TEST_F(TextFileTest, FailedWriteKeepsTheOldFile) {
    const auto file = folder_ / "progress.json";
    const std::string oldContent = "{\"level\": 12}";
    ASSERT_TRUE(WriteTextFileAtomic(file, oldContent));
    // Three full chunks and a part of one, so the write has boundaries to fail at and an uneven
    // end.
    const std::string newContent(3 * kAtomicWriteChunkBytes + 100, 'x');

    // Fails before the first byte, after one chunk, after two, and once everything has been
    // written but the file is not yet replaced.
    for (const std::size_t failAt :
         {std::size_t{0}, kAtomicWriteChunkBytes, 2 * kAtomicWriteChunkBytes, newContent.size()}) {
        std::size_t largestSeen = 0;
        SetAtomicWriteFaultForTesting([&](std::size_t bytesWritten) {
            largestSeen = std::max(largestSeen, bytesWritten);
            // Returning true makes the write fail at this point.
            return bytesWritten >= failAt;
        });
        LogCapture capture;
        EXPECT_FALSE(WriteTextFileAtomic(file, newContent)) << "failing at " << failAt;
        // Equality shows that the hook was asked at exactly this offset and that nothing more was
        // written after it said to fail.
        EXPECT_EQ(largestSeen, failAt);
        EXPECT_EQ(capture.CountOf(LogLevel::Error), 1u);
        EXPECT_EQ(ReadTextFile(file), oldContent);
        EXPECT_EQ(FileNamesIn(folder_.path()), std::vector<std::string>{"progress.json"});
    }

    SetAtomicWriteFaultForTesting({});
    EXPECT_TRUE(WriteTextFileAtomic(file, newContent));
    EXPECT_EQ(ReadTextFile(file), newContent);
}

TEST_F(TextFileTest, WriteIntoMissingFolderFailsWithError) {
    LogCapture capture;
    EXPECT_FALSE(WriteTextFileAtomic(folder_ / "no-such-folder" / "a.txt", "data"));
    EXPECT_TRUE(capture.Contains("no-such-folder"));
}

TEST_F(TextFileTest, ReadingWhatIsNotAFileGivesNulloptAndAnError) {
    // A folder exists but is not a file, so it is treated like a missing path.
    for (const auto& path : {folder_ / "missing.txt", folder_.path()}) {
        LogCapture capture;
        EXPECT_EQ(ReadTextFile(path), std::nullopt) << path;
        EXPECT_EQ(capture.CountOf(LogLevel::Error), 1u) << path;
        EXPECT_FALSE(FileExists(path)) << path;
    }
}

TEST_F(TextFileTest, DeleteReportsWhetherAFileWasRemoved) {
    const auto file = folder_ / "old.txt";
    ASSERT_TRUE(WriteTextFileAtomic(file, "x"));
    EXPECT_TRUE(DeleteFile(file));
    EXPECT_FALSE(FileExists(file));
    // Capturing starts after the successful delete; deleting a missing file returns false without
    // logging.
    LogCapture capture;
    EXPECT_FALSE(DeleteFile(file));
    EXPECT_TRUE(capture.lines().empty());
}

// A pid that no process has: a child that has exited and been reaped.
pid_t PidOfAGoneProcess() {
    const pid_t child = ::fork();
    // The child leaves through _exit so that it does not run the test program's exit handlers or
    // flush its copied output buffers.
    if (child == 0) {
        ::_exit(0);
    }
    // Until it is waited for, an exited child still occupies its pid and would look alive.
    int status = 0;
    ::waitpid(child, &status, 0);
    return child;
}

// Only temporaries of writers that are gone go; a live writer's, a busy one of this process and
// files merely named alike stay.
TEST_F(TextFileTest, StaleTemporariesOfInterruptedSavesAreRemoved) {
    const std::string gone = std::to_string(PidOfAGoneProcess());
    // The parent process stands in for another live writer.
    const std::string live = std::to_string(::getppid());
    const std::string own = std::to_string(::getpid());
    const struct {
        std::string name;
        bool removed;
    } files[] = {
        {"SavedGame.json.tmp-" + gone + "-3", true},
        {"prefs.json.tmp-" + gone + "-12", true},
        {"SavedGame.json.tmp-" + own + "-999999", true},  // an earlier process with our pid
        {"SavedGame.json.tmp-" + live + "-1", false},
        {"SavedGame.json", false},
        {"SavedGame.json.tmp-" + gone, false},
        {"SavedGame.json.tmp-" + gone + "-x", false},
        {"notes.tmp-abc-1", false},
        {".tmp-" + gone + "-1", false},
    };
    for (const auto& file : files) {
        std::ofstream(folder_ / file.name) << "partial";
    }
    EXPECT_EQ(RemoveStaleTemporaryFiles(folder_.path()), 3u);
    for (const auto& file : files) {
        EXPECT_EQ(std::filesystem::exists(folder_ / file.name), !file.removed) << file.name;
    }
}

TEST_F(TextFileTest, ASweepDuringAWriteSparesThatWritesTemporary) {
    // A value no sweep here would return, so the check below also fails if the hook never ran.
    std::size_t sweptMidway = 99;
    SetAtomicWriteFaultForTesting([&](std::size_t) {
        // Sweeps while the write's own temporary is in the folder. Removing it would leave the
        // write nothing to put in place of the target.
        sweptMidway = RemoveStaleTemporaryFiles(folder_.path());
        return false;
    });
    EXPECT_TRUE(WriteTextFileAtomic(folder_ / "SavedGame.json", std::string(10000, 'x')));
    EXPECT_EQ(sweptMidway, 0u);
    EXPECT_EQ(FileNamesIn(folder_.path()), std::vector<std::string>{"SavedGame.json"});
}

}  // namespace
}  // namespace platform
