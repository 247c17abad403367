#include "platform/core/text_file.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "platform/core/log.h"
#include "tests/platform/core/temp_folder.h"

namespace platform {
namespace {

std::vector<std::string> FileNamesIn(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    return names;
}

class TextFileTest : public ::testing::Test {
  protected:
    void TearDown() override { SetAtomicWriteFaultForTesting({}); }

    testing::TempFolder folder_;
};

TEST_F(TextFileTest, WriteThenReadGivesTheSameBytes) {
    const auto file = folder_ / "save.json";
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
    const std::string newContent(3 * kAtomicWriteChunkBytes + 100, 'x');

    for (const std::size_t failAt :
         {std::size_t{0}, kAtomicWriteChunkBytes, 2 * kAtomicWriteChunkBytes, newContent.size()}) {
        std::size_t largestSeen = 0;
        SetAtomicWriteFaultForTesting([&](std::size_t bytesWritten) {
            largestSeen = std::max(largestSeen, bytesWritten);
            return bytesWritten >= failAt;
        });
        LogCapture capture;
        EXPECT_FALSE(WriteTextFileAtomic(file, newContent)) << "failing at " << failAt;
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
    LogCapture capture;
    EXPECT_FALSE(DeleteFile(file));
    EXPECT_TRUE(capture.lines().empty());
}

}  // namespace
}  // namespace platform
