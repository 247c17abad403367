/*
 * Feeds level JSON to the reader and checks what comes back: the settings, whether the file was
 * used, and the problem lines. Tables of broken and out-of-range text show which faults drop the
 * file, which swap a level for the built-in one and which are clamped. EasyLevel builds text with
 * one changed field, and kGoodLevel is a good level to place beside a bad one. The last tests
 * drive LevelDataOnce, where a loader runs on a background thread or inside the first Get(), and
 * the diagnostics reach the shared log that TakeRecent() empties.
 */
#include "watersort/level_data_file.h"

#include <atomic>
#include <filesystem>
#include <thread>

#include <gtest/gtest.h>

#include "platform/core/resources.h"

namespace watersort {
namespace {

// Builds a level with one full bottle and one empty one, so both ends of the layer count pass
// through the file. The components 0.25, 0.5 and 0.75 are exact in binary, which lets the round
// trip compare colours with plain equality.
Level SampleLevel(int number) {
    Level level;
    level.level_name = "level" + std::to_string(number);
    level.Numberofbottles_FilledToWin = 2;
    Bottle a{"bottle1",
             {platform::Color(0.25f, 0.5f, 0.75f, 1), platform::Color(1, 0, 0, 1),
              platform::Color(1, 0, 0, 1), platform::Color(0.25f, 0.5f, 0.75f, 1)},
             4};
    Bottle empty{"bottle2", {}, 0};
    level.numberOfBottlesOnlevel = {a, empty};
    return level;
}

TEST(LevelDataFileTest, RoundTripsEveryField) {
    GameLevelSettings settings;
    settings.Easy_levels = {SampleLevel(1), SampleLevel(2)};
    settings.normale_levels = {SampleLevel(1)};
    settings.hard_levels = {SampleLevel(1)};
    const LevelDataReadResult read = ReadGameLevelSettings(WriteGameLevelSettings(settings));
    ASSERT_TRUE(read.usedFile);
    EXPECT_TRUE(read.problems.empty());
    ASSERT_EQ(read.settings.Easy_levels.size(), 2u);
    const Level& level = read.settings.Easy_levels[1];
    EXPECT_EQ(level.level_name, "level2");
    EXPECT_EQ(level.Numberofbottles_FilledToWin, 2);
    ASSERT_EQ(level.numberOfBottlesOnlevel.size(), 2u);
    EXPECT_EQ(level.numberOfBottlesOnlevel[0].Bottlename, "bottle1");
    EXPECT_EQ(level.numberOfBottlesOnlevel[0].numberOfColorsInBottle, 4);
    EXPECT_EQ(level.numberOfBottlesOnlevel[0].bottleColors[0], platform::Color(0.25f, 0.5f, 0.75f));
    EXPECT_EQ(level.numberOfBottlesOnlevel[1].numberOfColorsInBottle, 0);
}

// usedFile tells a file dropped as a whole from one kept with repairs, and problemFragment needs
// to occur in just one of the problem lines.
struct BrokenCase {
    const char* name;
    const char* json;
    bool usedFile;
    const char* problemFragment;
};

class BrokenLevelDataTest : public ::testing::TestWithParam<BrokenCase> {};

// Whatever is wrong, every category still holds at least one playable level.
TEST_P(BrokenLevelDataTest, ReportsTheProblemAndKeepsEveryCategoryPlayable) {
    const BrokenCase& c = GetParam();
    const LevelDataReadResult read = ReadGameLevelSettings(c.json);
    EXPECT_EQ(read.usedFile, c.usedFile);
    bool named = false;
    for (const std::string& p : read.problems) {
        // Looks through the whole list because a file can raise several problems:
        // missing_category, for instance, leaves one category empty and another out.
        named = named || p.find(c.problemFragment) != std::string::npos;
    }
    EXPECT_TRUE(named) << "no problem mentions \"" << c.problemFragment << "\"";
    for (LevelsCategories category : kAllCategories) {
        const auto& levels = read.settings.levelsOf(category);
        ASSERT_FALSE(levels.empty());
        EXPECT_FALSE(levels.front().numberOfBottlesOnlevel.empty());
    }
}

// One level object without its category, ready to be placed inside a list. Its single bottle holds
// four equal layers, and the win count of 1 does not exceed the bottle count.
constexpr const char* kGoodLevel =
    R"({"level_name": "level1", "Numberofbottles_FilledToWin": 1, "numberOfBottlesOnlevel": [
        {"Bottlename": "b", "bottleColors": [[1,0,0,1],[1,0,0,1],[1,0,0,1],[1,0,0,1]],
         "numberOfColorsInBottle": 4}]})";

// The first two texts have no usable top-level object, so the file is not used. The other three
// are objects with a fault further in, so usedFile stays true and the fault is named with its
// place, counting levels and bottles from 1.
INSTANTIATE_TEST_SUITE_P(
    Files, BrokenLevelDataTest,
    ::testing::Values(BrokenCase{"not_json", "{\"Easy_levels\": [", false, "not valid JSON"},
                      BrokenCase{"not_an_object", "[1, 2]", false, "not a JSON object"},
                      BrokenCase{"missing_category", R"({"Easy_levels": [], "hard_levels": []})",
                                 true, "normale_levels is missing"},
                      BrokenCase{"three_colours",
                                 R"({"Easy_levels": [{"Numberofbottles_FilledToWin": 1,
                       "numberOfBottlesOnlevel": [{"bottleColors": [[1,0,0,1],[1,0,0,1],[1,0,0,1]],
                       "numberOfColorsInBottle": 3}]}]})",
                                 true, "Easy_levels level 1: bottle 1: bottleColors"},
                      BrokenCase{"count_out_of_range",
                                 R"({"Easy_levels": [{"Numberofbottles_FilledToWin": 1,
                       "numberOfBottlesOnlevel": [{"bottleColors": [[1,0,0,1],[1,0,0,1],
                       [1,0,0,1],[1,0,0,1]], "numberOfColorsInBottle": 7}]}]})",
                                 true, "clamped to 4"}),
    [](const auto& info) { return std::string(info.param.name); });

// One Easy level built from a win count, a bottle count, one colour component and a layer count,
// so each case below changes a single field of an otherwise good level.
std::string EasyLevel(const std::string& win, int bottles, const std::string& component,
                      const std::string& layers) {
    // The numbers arrive as text so that values beyond 64 bits, such as 18446744073709551617, can
    // be written into the JSON unchanged. The component goes into the first colour of each bottle,
    // so the reports below name bottle 1, colour 0, component 0.
    std::string bottleList;
    for (int i = 0; i < bottles; ++i) {
        bottleList += std::string(i ? "," : "") + R"({"bottleColors": [[)" + component +
                      R"(,0,0,1],[1,0,0,1],[1,0,0,1],[1,0,0,1]], "numberOfColorsInBottle": )" +
                      layers + "}";
    }
    return R"({"Easy_levels": [{"Numberofbottles_FilledToWin": )" + win +
           R"(, "numberOfBottlesOnlevel": [)" + bottleList + "]}]}";
}

struct RangeCase {
    const char* name;
    std::string json;
    const char* problem;  // the whole first problem line, as logged
};

class LevelValueRangeTest : public ::testing::TestWithParam<RangeCase> {};

// Values the board cannot show are refused with level and field, never narrowed into range.
TEST_P(LevelValueRangeTest, IsReportedAsWrittenWithLevelAndField) {
    const LevelDataReadResult read = ReadGameLevelSettings(GetParam().json);
    ASSERT_FALSE(read.problems.empty());
    // Just the first line is compared, because EasyLevel leaves out the other two categories and
    // their absence can add lines of its own.
    EXPECT_EQ(read.problems.front(), GetParam().problem);
}

// 4294967297 is 2^32 + 1, which would pass as 1 if cut to 32 bits. A bad bottle count, win count
// or colour costs the level, while a bad layer count is clamped to 0 or 4. In nested_too_deep the
// object is level 1 and the brackets start at offset 16, so the sixteenth bracket, at offset 31,
// opens level 17 and is the one reported.
INSTANTIATE_TEST_SUITE_P(
    Values, LevelValueRangeTest,
    ::testing::Values(
        RangeCase{"six_thousand_bottles", EasyLevel("2", 6000, "1", "4"),
                  "Easy_levels level 1: numberOfBottlesOnlevel holds 6000 bottles; the board "
                  "shows at most 14; using the built-in level"},
        RangeCase{"fifteen_bottles", EasyLevel("2", 15, "1", "4"),
                  "Easy_levels level 1: numberOfBottlesOnlevel holds 15 bottles; the board shows "
                  "at most 14; using the built-in level"},
        RangeCase{"win_count_wrapping_to_one", EasyLevel("4294967297", 3, "1", "4"),
                  "Easy_levels level 1: Numberofbottles_FilledToWin 4294967297 is more than the "
                  "3 bottles of the level; using the built-in level"},
        RangeCase{"win_count_beyond_the_bottles", EasyLevel("4", 3, "1", "4"),
                  "Easy_levels level 1: Numberofbottles_FilledToWin 4 is more than the 3 bottles "
                  "of the level; using the built-in level"},
        RangeCase{"win_count_as_a_fraction", EasyLevel("1e9", 3, "1", "4"),
                  "Easy_levels level 1: Numberofbottles_FilledToWin must be a positive integer, "
                  "found 1000000000.0; using the built-in level"},
        RangeCase{"win_count_beyond_64_bits", EasyLevel("18446744073709551617", 3, "1", "4"),
                  "Easy_levels level 1: Numberofbottles_FilledToWin must be a positive integer, "
                  "found 1.8446744073709552e+19; using the built-in level"},
        RangeCase{"colour_far_out", EasyLevel("1", 3, "1e300", "4"),
                  "Easy_levels level 1: bottle 1: colour 0 component 0 is 1e+300, outside 0..1; "
                  "using the built-in level"},
        RangeCase{"colour_below_zero", EasyLevel("1", 3, "-0.01", "4"),
                  "Easy_levels level 1: bottle 1: colour 0 component 0 is -0.01, outside 0..1; "
                  "using the built-in level"},
        RangeCase{"layer_count_below_int", EasyLevel("1", 3, "1", "-2147483649"),
                  "Easy_levels level 1: bottle 1: numberOfColorsInBottle -2147483649 clamped to 0"},
        RangeCase{"layer_count_beyond_64_bits", EasyLevel("1", 3, "1", "18446744073709551615"),
                  "Easy_levels level 1: bottle 1: numberOfColorsInBottle 18446744073709551615 "
                  "clamped to 4"},
        RangeCase{"nested_too_deep",
                  "{\"Easy_levels\": " + std::string(20, '[') + std::string(20, ']') + "}",
                  "level data: refused: JSON nested deeper than 16 levels (at byte 31)"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LevelDataFileTest, TheBoardsLimitsThemselvesAreAccepted) {
    // Fourteen bottles and a win count of 14 sit on the upper limits; a component of 0 and a layer
    // count of 0 sit on the lower ones.
    const LevelDataReadResult read = ReadGameLevelSettings(EasyLevel("14", 14, "0", "0"));
    ASSERT_FALSE(read.settings.Easy_levels.empty());
    const Level& level = read.settings.Easy_levels.front();
    EXPECT_EQ(level.Numberofbottles_FilledToWin, 14);
    EXPECT_EQ(level.numberOfBottlesOnlevel.size(), 14u);
    // Problems about the two categories left out of this text are allowed; one that mentions
    // Easy_levels is not.
    for (const std::string& p : read.problems) {
        EXPECT_EQ(p.find("Easy_levels"), std::string::npos) << p;
    }
}

TEST(LevelDataFileTest, ABadLevelIsReplacedInPlaceSoLaterNumbersHold) {
    // The first level has a name of the wrong type and no other field. The other categories get a
    // good level so that the bad one accounts for the single problem expected at the end.
    const std::string json = std::string(R"({"Easy_levels": [{"level_name": 3}, )") + kGoodLevel +
                             "], \"normale_levels\": [" + kGoodLevel + "], \"hard_levels\": [" +
                             kGoodLevel + "]}";
    const LevelDataReadResult read = ReadGameLevelSettings(json);
    ASSERT_EQ(read.settings.Easy_levels.size(), 2u);
    EXPECT_EQ(read.settings.Easy_levels[0].level_name,
              DefaultGameLevelSettings().Easy_levels[0].level_name);
    EXPECT_EQ(read.settings.Easy_levels[1].numberOfBottlesOnlevel.size(), 1u);
    EXPECT_EQ(read.problems.size(), 1u);
}

TEST(LevelCategoriesTest, UnknownNamesReadAsEasy) {
    EXPECT_EQ(CategoryFromName("Normal"), LevelsCategories::Normal);
    EXPECT_EQ(CategoryFromName("Hard"), LevelsCategories::Hard);
    // The match is case-sensitive: "hard" falls back to Easy just as an empty or unknown name
    // does.
    for (const char* other : {"Easy", "", "hard", "Expert"}) {
        EXPECT_EQ(CategoryFromName(other), LevelsCategories::Easy) << other;
    }
    EXPECT_EQ(CategoryName(LevelsCategories::Normal), "Normal");
}

// Read ahead on a thread of its own or on first use: one read, the same data every time, and
// its diagnostics logged once, by the thread that takes the data.
struct ReadOnceCase {
    const char* name;
    bool background;
    std::vector<platform::LogLine> diagnostics;
};

// googletest finds this by argument lookup and prints the case by name; without it a failure would
// show the struct's raw bytes.
void PrintTo(const ReadOnceCase& c, std::ostream* os) {
    *os << c.name;
}

class LevelDataOnceTest : public ::testing::TestWithParam<ReadOnceCase> {};

TEST_P(LevelDataOnceTest, ReadsOnceAndLogsItsDiagnosticsOnceOnTheTakingThread) {
    const ReadOnceCase& c = GetParam();
    // Atomic because the loader may run on another thread; readOn is a plain value, so the test
    // reads it after Get() has returned.
    std::atomic<int> reads{0};
    std::thread::id readOn;
    LevelDataOnce once([&] {
        ++reads;
        readOn = std::this_thread::get_id();
        LevelDataLoad load;
        load.settings.Easy_levels = {SampleLevel(7)};
        load.diagnostics = c.diagnostics;
        return load;
    });
    (void)platform::Log::TakeRecent();
    if (c.background) {
        // The second start must not begin another read, which the count of 1 below would reveal.
        once.StartInBackground();
        once.StartInBackground();
    }
    const GameLevelSettings& first = once.Get();
    once.StartInBackground();  // too late: the data is there
    const GameLevelSettings& second = once.Get();
    EXPECT_EQ(&first, &second);
    EXPECT_EQ(reads.load(), 1);
    EXPECT_EQ(readOn != std::this_thread::get_id(), c.background);
    ASSERT_EQ(first.Easy_levels.size(), 1u);
    EXPECT_EQ(first.Easy_levels[0].level_name, "level7");
    const std::vector<platform::LogLine> logged = platform::Log::TakeRecent();
    // Two Get() calls have run by now, so an equal size means no line was logged twice. The clean
    // cases expect an empty log.
    ASSERT_EQ(logged.size(), c.diagnostics.size());
    for (size_t i = 0; i < logged.size(); ++i) {
        EXPECT_EQ(logged[i].level, c.diagnostics[i].level);
        EXPECT_EQ(logged[i].text, c.diagnostics[i].text);
    }
}

const std::vector<platform::LogLine> kTwoProblems = {
    {platform::LogLevel::Warning, "Water Sort level data: Easy level 3: three colours"},
    {platform::LogLevel::Error, "Water Sort level data: not valid JSON"}};

INSTANTIATE_TEST_SUITE_P(
    Reads, LevelDataOnceTest,
    ::testing::Values(ReadOnceCase{"clean_on_first_use", false, {}},
                      ReadOnceCase{"clean_in_background", true, {}},
                      ReadOnceCase{"problems_on_first_use", false, kTwoProblems},
                      ReadOnceCase{"problems_in_background", true, kTwoProblems}));

// A missing file reads as the built-in levels, said once as an error.
TEST(LevelDataOnceTest, AMissingFileGivesTheBuiltInLevelsAndOneError) {
    platform::Resources::SetRoot(std::filesystem::temp_directory_path() / "no-such-level-folder");
    LevelDataOnce once(ReadLevelDataResource);
    (void)platform::Log::TakeRecent();
    once.StartInBackground();
    const GameLevelSettings& settings = once.Get();
    // Get() must have returned before the root is restored, or the background read could still
    // find the real file. The reset comes before the ASSERT below, whose failure would leave the
    // test and keep the false root for later tests.
    platform::Resources::ResetRootForTesting();
    for (LevelsCategories category : kAllCategories) {
        EXPECT_FALSE(settings.levelsOf(category).empty());
    }
    const std::vector<platform::LogLine> logged = platform::Log::TakeRecent();
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_EQ(logged[0].level, platform::LogLevel::Error);
    EXPECT_NE(logged[0].text.find("not found"), std::string::npos);
}

}  // namespace
}  // namespace watersort
