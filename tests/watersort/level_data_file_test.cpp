#include "watersort/level_data_file.h"

#include <gtest/gtest.h>

namespace watersort {
namespace {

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
        named = named || p.find(c.problemFragment) != std::string::npos;
    }
    EXPECT_TRUE(named) << "no problem mentions \"" << c.problemFragment << "\"";
    for (LevelsCategories category : kAllCategories) {
        const auto& levels = read.settings.levelsOf(category);
        ASSERT_FALSE(levels.empty());
        EXPECT_FALSE(levels.front().numberOfBottlesOnlevel.empty());
    }
}

constexpr const char* kGoodLevel =
    R"({"level_name": "level1", "Numberofbottles_FilledToWin": 1, "numberOfBottlesOnlevel": [
        {"Bottlename": "b", "bottleColors": [[1,0,0,1],[1,0,0,1],[1,0,0,1],[1,0,0,1]],
         "numberOfColorsInBottle": 4}]})";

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

TEST(LevelDataFileTest, ABadLevelIsReplacedInPlaceSoLaterNumbersHold) {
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
    for (const char* other : {"Easy", "", "hard", "Expert"}) {
        EXPECT_EQ(CategoryFromName(other), LevelsCategories::Easy) << other;
    }
    EXPECT_EQ(CategoryName(LevelsCategories::Normal), "Normal");
}

}  // namespace
}  // namespace watersort
