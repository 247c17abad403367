/*
 * Checks the JSON form of a level: that ReadLevelData restores what WriteLevelData wrote, and that
 * faulty input is refused with an error naming the fault. FullLevel is the good starting point.
 * BadLevelTest spoils one of its rules and writes it out, BadTextTest feeds raw text, mostly with
 * faults a LevelData cannot hold, and LoadLevelDataTest reads files below a temporary resource
 * root, where the file's name is put before the message.
 */
#include "parkingjam/model/level_data.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include <unistd.h>

#include <gtest/gtest.h>

#include "platform/core/resources.h"
#include "tests/parkingjam/model/level_fixture.h"

namespace parkingjam {
namespace {

// The ring level with every group filled: a boss budget and one pedestrian with a route.
LevelData FullLevel() {
    LevelData level = fixture::RingLevel();
    level.gridSize = "10x16";
    level.envPatchIndex = 0;
    level.envNum = 7;
    level.isBossLevel = true;
    level.totalMoves = 9;
    level.CameraPosition = {0.5f, 12.25f, -8.0f};
    level.hasCharactersInIt = true;
    level.characterTemplateIndexArr = {1};
    level.characterPOSArr = {{-2.5f, 0.0f, -4.45f}};
    level.characterROTArr = {{0.0f, 90.0f, 0.0f}};
    // The count has to equal both the number of positions and the number of rotations; the
    // RouteCount case breaks exactly this.
    level.characterWPArr = {{2, {{-2.5f, 0.0f, -4.45f}, {2.5f, 0.0f, -4.45f}}, {{}, {}}}};
    return level;
}

TEST(LevelDataTest, WrittenLevelReadsBackEqualWithFieldsInOrder) {
    const LevelData level = FullLevel();
    const std::string text = WriteLevelData(level);
    const LevelDataReadResult read = ReadLevelData(text);
    ASSERT_TRUE(read) << read.error;
    // Equality is exact, so coordinates without an exact float value, such as -1.6, have to
    // survive the trip through text.
    EXPECT_EQ(*read.level, level);
    EXPECT_LT(text.find("\"dataAlreadyStored\""), text.find("\"gridSize\""));
    EXPECT_LT(text.find("\"CameraRotation\""), text.find("\"vehicleTemplateIndexArr\""));
    EXPECT_LT(text.find("\"characterROTArr\""), text.find("\"characterWPArr\""));
    // The nearest float to -1.6 is about -1.60000002; the writer must print the short form that
    // still reads back to it, and keep a decimal on whole values.
    EXPECT_NE(text.find("{\"x\":-1.6,\"y\":0.0,\"z\":2.5}"), std::string::npos) << text;
}

TEST(LevelDataTest, AbsentFieldsKeepTheirDefaults) {
    // The three vehicle arrays are given because a level without vehicles is refused; the other
    // fields may be absent.
    const LevelDataReadResult read = ReadLevelData(
        R"({"vehicleTemplateIndexArr": [1], "vehiclePOSArr": [{"x": 0, "y": 0, "z": 0}],
            "vehicleROTArr": [{"x": 0, "y": 90, "z": 0}]})");
    ASSERT_TRUE(read) << read.error;
    EXPECT_FALSE(read.level->isBossLevel);
    EXPECT_EQ(read.level->totalMoves, 0);
    EXPECT_EQ(read.level->gridSize, "");
    EXPECT_EQ(read.level->vehicleROTArr[0].y, 90.0f);
}

struct BadLevel {
    const char* name;
    std::function<void(LevelData&)> spoil;
    const char* fault;
};

class BadLevelTest : public ::testing::TestWithParam<BadLevel> {};

TEST_P(BadLevelTest, IsRefusedNamingTheFault) {
    LevelData level = FullLevel();
    GetParam().spoil(level);
    // The rule is checked in memory first and then through the text, which shows that writing lets
    // a faulty level through and reading does not.
    EXPECT_NE(LevelDataProblem(level).find(GetParam().fault), std::string::npos)
        << LevelDataProblem(level);
    const LevelDataReadResult read = ReadLevelData(WriteLevelData(level));
    EXPECT_FALSE(read);
    EXPECT_NE(read.error.find(GetParam().fault), std::string::npos) << read.error;
    EXPECT_EQ(read.error.find('\n'), std::string::npos);
}

// Numbers sit one step outside their range: template 8 of 0..7, patch 3 of 0..2, variant 10 of
// 0..9, a budget of -1. The array cases change one length and leave the partner arrays alone.
INSTANTIATE_TEST_SUITE_P(
    Rules, BadLevelTest,
    ::testing::Values(
        BadLevel{"VehicleArrays", [](LevelData& l) { l.vehicleROTArr.pop_back(); },
                 "vehicleROTArr has 3 entries but vehicleTemplateIndexArr has 4"},
        BadLevel{"BarrierArrays", [](LevelData& l) { l.hurdleSCLArr.emplace_back(1.0f); },
                 "hurdleSCLArr has 5 entries but hurdleTemplateIndexArr has 4"},
        BadLevel{"PedestrianArrays", [](LevelData& l) { l.characterWPArr.clear(); },
                 "characterWPArr has 0 entries but characterTemplateIndexArr has 1"},
        BadLevel{"VehicleTemplate", [](LevelData& l) { l.vehicleTemplateIndexArr[2] = 8; },
                 "vehicleTemplateIndexArr[2] = 8 is not a template index 0..7"},
        BadLevel{"BarrierTemplate", [](LevelData& l) { l.hurdleTemplateIndexArr[0] = -1; },
                 "hurdleTemplateIndexArr[0] = -1 is not a template index 0..3"},
        BadLevel{"PedestrianTemplate", [](LevelData& l) { l.characterTemplateIndexArr[0] = 2; },
                 "characterTemplateIndexArr[0] = 2 is not a template index 0..1"},
        BadLevel{"RouteCount", [](LevelData& l) { l.characterWPArr[0].waypointsCount = 3; },
                 "characterWPArr[0]: waypointsCount 3 but 2 positions and 2 rotations"},
        BadLevel{"Patch", [](LevelData& l) { l.envPatchIndex = 3; },
                 "envPatchIndex 3 is not a patch 0..2"},
        BadLevel{"Variant", [](LevelData& l) { l.envNum = 10; }, "envNum 10 is not a variant 0..9"},
        BadLevel{"NoVehicles",
                 [](LevelData& l) {
                     // All three go together, as clearing one alone would be a mismatch of lengths
                     // instead.
                     l.vehicleTemplateIndexArr.clear();
                     l.vehiclePOSArr.clear();
                     l.vehicleROTArr.clear();
                 },
                 "the level has no vehicles"},
        BadLevel{"NegativeBudget", [](LevelData& l) { l.totalMoves = -1; },
                 "totalMoves -1 is negative"}),
    [](const auto& info) { return std::string(info.param.name); });

struct BadText {
    const char* name;
    // Held as a std::string because two rows build their text at run time.
    std::string text;
    const char* fault;
};

class BadTextTest : public ::testing::TestWithParam<BadText> {};

TEST_P(BadTextTest, IsRefusedNamingTheFault) {
    const LevelDataReadResult read = ReadLevelData(GetParam().text);
    EXPECT_FALSE(read);
    EXPECT_NE(read.error.find(GetParam().fault), std::string::npos) << read.error;
}

// 4294967296 is 2 to the power 32, which would become 0, a legal budget, if it were cut down to 32
// bits. 1e30 fits a float, so it is the limit of 10000 that refuses it. TooDeep closes its 40
// brackets, leaving the nesting as its fault, and TooLarge is one byte over the limit.
INSTANTIATE_TEST_SUITE_P(
    Texts, BadTextTest,
    ::testing::Values(
        BadText{"NotJson", "{\"envNum\": 1", "not valid JSON"},
        BadText{"NotAnObject", "[1, 2]", "expected a JSON object, found an array of 2 items"},
        BadText{"WrongType", R"({"isBossLevel": 1})", "isBossLevel must be a true or false"},
        BadText{"IntTooLarge", R"({"totalMoves": 4294967296})", "totalMoves must be an int"},
        BadText{"NotAnArray", R"({"vehiclePOSArr": {"x": 1}})", "vehiclePOSArr must be an array"},
        BadText{"VectorWithoutZ", R"({"vehiclePOSArr": [{"x": 0, "y": 0}]})",
                "vehiclePOSArr[0].z must be a number within +-10000"},
        BadText{"HugeCoordinate", R"({"CameraPosition": {"x": 1e30, "y": 0, "z": 0}})",
                "CameraPosition.x must be a number"},
        BadText{"BadRoute", R"({"characterWPArr": [{"waypointsCount": true}]})",
                "characterWPArr[0].waypointsCount must be an int"},
        BadText{"TooDeep", std::string(40, '[') + std::string(40, ']'), "nested deeper"},
        BadText{"TooLarge", std::string(kLevelDataMaxBytes + 1, ' '), "more than the"}),
    [](const auto& info) { return std::string(info.param.name); });

class LoadLevelDataTest : public ::testing::Test {
  protected:
    void SetUp() override {
        root_ = std::filesystem::path(::testing::TempDir()) /
                ("pj_level_data_" + std::to_string(::getpid()));
        std::filesystem::create_directories(root_ / "ParkingJam");
        platform::Resources::SetRoot(root_);
    }
    void TearDown() override {
        // SetRoot is static, so the root would outlive this fixture; it is reset before the folder
        // goes, so that no later test resolves resources against a deleted root.
        platform::Resources::ResetRootForTesting();
        std::filesystem::remove_all(root_);
    }
    void Write(int index, const std::string& text) {
        // The temporary stream closes at the end of the statement, so the text is written out
        // before LoadLevelData opens the file.
        std::ofstream(root_ / (LevelDataResource(index) + ".json")) << text;
    }
    std::filesystem::path root_;
};

// Index 3 is good, 7 holds a string where a bool belongs and 8 is never written, so the three
// results are a level, a fault of content and a missing file.
TEST_F(LoadLevelDataTest, ReadsAnAssetAndNamesTheFileOfAFault) {
    Write(3, WriteLevelData(FullLevel()));
    Write(7, "{\"isBossLevel\": \"yes\"}");
    EXPECT_EQ(LoadLevelData(3).level, FullLevel());
    EXPECT_EQ(LoadLevelData(7).error,
              "ParkingJam/LevelData7.json: isBossLevel must be a true or false, found \"yes\"");
    EXPECT_EQ(LoadLevelData(8).error, "ParkingJam/LevelData8.json: missing");
}

}  // namespace
}  // namespace parkingjam
