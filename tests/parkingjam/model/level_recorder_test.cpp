/*
 * Checks how RecordHandBuiltLevel copies a hand-placed level into an existing asset. The tests
 * take the same small HandBuiltLevel and an asset already holding the ring level, record one into
 * the other, and look at which groups of arrays were replaced or kept. dataAlreadyStored decides
 * whether anything is written, the optional characters group whether the pedestrians are.
 */
#include "parkingjam/model/level_recorder.h"

#include <gtest/gtest.h>

#include "tests/parkingjam/model/level_fixture.h"

namespace parkingjam {
namespace {

HandBuiltLevel TwoCarsAndACone() {
    HandBuiltLevel built;
    // Two vehicles and one barrier, against four of each in the ring level, show whether old
    // entries were replaced or added to.
    built.vehicles = {{2, {0.3f, 0, 1.2f}, {0, 90, 0}}, {0, {-1.0f, 0, 0}, {0, 180, 0}}};
    built.totalVehicles = 2;
    built.hurdles = {{1, {1.5f, 0, -2.0f}, {0, 90, 0}, {2, 1, 1}}};
    return built;
}

// An asset that already holds the ring level with one pedestrian.
LevelData OldAsset() {
    LevelData asset = fixture::RingLevel();
    // The fixture sets this to true, which would make the recorder leave the asset alone.
    asset.dataAlreadyStored = false;
    asset.characterTemplateIndexArr = {0};
    asset.characterPOSArr = {{1, 0, -4.4f}};
    asset.characterROTArr = {{0, 90, 0}};
    asset.characterWPArr = {{1, {{1, 0, -4.4f}}, {{}}}};
    return asset;
}

TEST(LevelRecorderTest, ReplacesVehiclesAndBarriersWithWhatWasPlaced) {
    LevelData asset = OldAsset();
    const RecordResult result = RecordHandBuiltLevel(TwoCarsAndACone(), asset);
    EXPECT_TRUE(result.recorded);
    EXPECT_EQ(result.problem, "");
    EXPECT_EQ(asset.vehicleTemplateIndexArr, (std::vector<int>{2, 0}));
    EXPECT_EQ(asset.vehiclePOSArr[0], glm::vec3(0.3f, 0, 1.2f));
    EXPECT_EQ(asset.vehicleROTArr[1], glm::vec3(0, 180, 0));
    EXPECT_EQ(asset.hurdleTemplateIndexArr, (std::vector<int>{1}));
    EXPECT_EQ(asset.hurdleSCLArr[0], glm::vec3(2, 1, 1));
    // Recording does not mark the asset as stored; the flag stays as it was.
    EXPECT_FALSE(asset.dataAlreadyStored);
    EXPECT_EQ(LevelDataProblem(asset), "");
}

TEST(LevelRecorderTest, WithoutAPedestrianGroupThePedestriansStayAsTheyWere) {
    LevelData asset = OldAsset();
    RecordHandBuiltLevel(TwoCarsAndACone(), asset);
    // The flag is off even though the old pedestrian's arrays are still filled.
    EXPECT_FALSE(asset.hasCharactersInIt);
    EXPECT_EQ(asset.characterPOSArr, OldAsset().characterPOSArr);
    EXPECT_EQ(asset.characterWPArr, OldAsset().characterWPArr);
}

TEST(LevelRecorderTest, APedestrianGroupReplacesThePedestriansAndTheirRoutes) {
    HandBuiltLevel built = TwoCarsAndACone();
    const WaypointInfo route{2, {{-2, 0, -4}, {2, 0, -4}}, {{0, 90, 0}, {0, 270, 0}}};
    built.characters = std::vector<PlacedCharacter>{{{1, {-2, 0, -4}, {0, 90, 0}}, route},
                                                    {{0, {0, 0, -4.5f}, {}}, std::nullopt}};
    LevelData asset = OldAsset();
    RecordHandBuiltLevel(built, asset);
    EXPECT_TRUE(asset.hasCharactersInIt);
    EXPECT_EQ(asset.characterTemplateIndexArr, (std::vector<int>{1, 0}));
    EXPECT_EQ(asset.characterPOSArr[1], glm::vec3(0, 0, -4.5f));
    ASSERT_EQ(asset.characterWPArr.size(), 2u);
    EXPECT_EQ(asset.characterWPArr[0], route);
    // A pedestrian without a route gets an empty entry, which keeps the route array as long as the
    // others.
    EXPECT_EQ(asset.characterWPArr[1], WaypointInfo{});
}

TEST(LevelRecorderTest, AStoredAssetIsLeftAlone) {
    LevelData asset = OldAsset();
    asset.dataAlreadyStored = true;
    const LevelData before = asset;
    EXPECT_FALSE(RecordHandBuiltLevel(TwoCarsAndACone(), asset).recorded);
    EXPECT_EQ(asset, before);
}

TEST(LevelRecorderTest, RecordsOnlyTheVehiclesTheContainerHolds) {
    HandBuiltLevel built = TwoCarsAndACone();
    built.totalVehicles = 3;
    LevelData asset = OldAsset();
    // The vehicles present are the limit: a total of 3 is reported as a problem and the 2 are
    // recorded all the same.
    const RecordResult result = RecordHandBuiltLevel(built, asset);
    EXPECT_EQ(result.problem, "totalVehicles is 3 but the container holds 2 vehicles");
    EXPECT_EQ(asset.VehicleCount(), 2u);
    // The other way round the total is the limit: 1 of 2 records just the first vehicle, template
    // 2.
    built.totalVehicles = 1;
    RecordHandBuiltLevel(built, asset);
    EXPECT_EQ(asset.vehicleTemplateIndexArr, (std::vector<int>{2}));
}

}  // namespace
}  // namespace parkingjam
