/*
 * Checks the plan that PlanLevelBuild derives from a LevelData, an asset index, a generator kind
 * and the player's current variant. The plan tests start from the fixture's ring level, change the
 * fields they are about and read the result: the environment part through a parameterised table,
 * the spawn lists and hand-over values in single tests. ForwardFlagOf, which turns Euler angles
 * into a direction, is tested by itself first and then through the planned vehicles.
 */
#include "parkingjam/model/level_build_plan.h"

#include <gtest/gtest.h>

#include "tests/parkingjam/model/level_fixture.h"

namespace parkingjam {
namespace {

// The comparison is on exact angles, without wrapping or tolerance: 180 and -180 both give
// NegativeZ, yet 360 gives no flag although it faces the same way as 0, and neither does 90.001. A
// pitch or roll, as in the last two rows, also leaves the flag empty.
TEST(LevelBuildPlanTest, DirectionFlagsFollowTheEulerAnglesExactly) {
    const std::pair<glm::vec3, std::optional<ForwardFlag>> cases[] = {
        {{0, 0, 0}, ForwardFlag::PositiveZ},
        {{0, 180, 0}, ForwardFlag::NegativeZ},
        {{0, -180, 0}, ForwardFlag::NegativeZ},
        {{0, 90, 0}, ForwardFlag::PositiveX},
        {{0, -270, 0}, ForwardFlag::PositiveX},
        {{0, 270, 0}, ForwardFlag::NegativeX},
        {{0, -90, 0}, ForwardFlag::NegativeX},
        {{0, 45, 0}, std::nullopt},
        {{0, 360, 0}, std::nullopt},
        {{0, 90.001f, 0}, std::nullopt},
        {{10, 0, 0}, std::nullopt},
        {{0, 0, -90}, std::nullopt},
    };
    for (const auto& [euler, flag] : cases) {
        EXPECT_EQ(ForwardFlagOf(euler), flag) << euler.x << " " << euler.y << " " << euler.z;
    }
}

struct EnvironmentCase {
    const char* name;
    GeneratorKind kind;
    int envNum;
    int currentEnv;
    bool carOut;
    bool boss;
    int activated;  // the one variant activated, or -1
    bool othersDestroyed;
    std::optional<int> decorationVariant;
    // Compared only when decorationVariant has a value; the rows without one hold a 0 that is not
    // looked at.
    int decorationChild;
};

class EnvironmentPlanTest : public ::testing::TestWithParam<EnvironmentCase> {};

TEST_P(EnvironmentPlanTest, ShowsTheVariantOfItsGenerator) {
    const EnvironmentCase& c = GetParam();
    LevelData level = fixture::RingLevel();
    level.envPatchIndex = 2;
    level.envNum = c.envNum;
    level.isCarOutLevel = c.carOut;
    level.isBossLevel = c.boss;
    const EnvironmentPlan plan = PlanLevelBuild(level, 5, c.kind, c.currentEnv).environment;
    EXPECT_EQ(plan.patchIndex, 2);
    // An activated of -1 matches no k, so with othersDestroyed false all variants are expected to
    // be left as they are.
    for (int k = 0; k < kEnvVariantCount; ++k) {
        const VariantAction expected = k == c.activated    ? VariantAction::Activate
                                       : c.othersDestroyed ? VariantAction::Destroy
                                                           : VariantAction::Leave;
        EXPECT_EQ(plan.variants[static_cast<size_t>(k)], expected) << k;
    }
    EXPECT_EQ(plan.decorationVariant, c.decorationVariant);
    if (c.decorationVariant) {
        EXPECT_EQ(plan.decorationChild, c.decorationChild);
    }
}

// Selects the variant by currentEnv, whereas GenerateLevel selects it by the asset's envNum: with
// envNum 4 and currentEnv 7 the rows below expect 7 here and 4 there.
constexpr GeneratorKind kByPlayer = GeneratorKind::LevelGeneration;
constexpr GeneratorKind kByAsset = GeneratorKind::GenerateLevel;

// Child 0 is the boss decoration and child 1 the car-out one; car-out wins when both flags are
// set, as in ByAssetCarOut. A currentEnv of 10 or -1 lies outside the variants, so nothing is
// activated and, even for a car-out level, nothing is decorated.
INSTANTIATE_TEST_SUITE_P(
    Cases, EnvironmentPlanTest,
    ::testing::Values(
        EnvironmentCase{"ByAsset", kByAsset, 4, 7, false, false, 4, true, std::nullopt, 0},
        EnvironmentCase{"ByAssetBoss", kByAsset, 4, 7, false, true, 4, true, 4, 0},
        EnvironmentCase{"ByAssetCarOut", kByAsset, 4, 7, true, true, 4, true, 4, 1},
        EnvironmentCase{"ByPlayer", kByPlayer, 4, 7, false, false, 7, false, std::nullopt, 0},
        // The boss decoration follows the asset even when the player's variant shows.
        EnvironmentCase{"ByPlayerBoss", kByPlayer, 4, 7, false, true, 7, false, 4, 0},
        EnvironmentCase{"ByPlayerCarOut", kByPlayer, 4, 7, true, false, 7, false, 7, 1},
        EnvironmentCase{"PlayerVariantTooLarge", kByPlayer, 4, 10, true, false, -1, false,
                        std::nullopt, 0},
        EnvironmentCase{"PlayerVariantNegative", kByPlayer, 4, -1, false, false, -1, false,
                        std::nullopt, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LevelBuildPlanTest, SpawnsEverythingInAssetOrderAndHandsTheCountsOver) {
    LevelData level = fixture::RingLevel();
    // At 45 degrees the vehicle has no direction flag, but it has to stay in the plan: four
    // vehicles are still expected.
    level.vehicleROTArr[2].y = 45.0f;
    level.isBossLevel = true;
    level.totalMoves = 8;
    level.hasCharactersInIt = true;
    level.characterTemplateIndexArr = {1};
    level.characterPOSArr = {{-2.0f, 0.0f, -4.4f}};
    level.characterROTArr = {{0.0f, 90.0f, 0.0f}};
    level.characterWPArr = {{2, {{-2.0f, 0.0f, -4.4f}, {2.0f, 0.0f, -4.4f}}, {{0, 90, 0}, {}}}};
    const LevelBuildPlan plan = PlanLevelBuild(level, 21, kByAsset, 0);
    ASSERT_EQ(plan.vehicles.size(), 4u);
    EXPECT_EQ(plan.vehicles[1].position, level.vehiclePOSArr[1]);
    EXPECT_EQ(plan.vehicles[1].flag, ForwardFlag::PositiveX);
    EXPECT_EQ(plan.vehicles[2].flag, std::nullopt);
    EXPECT_FALSE(plan.tutorial);
    ASSERT_EQ(plan.hurdles.size(), 4u);
    EXPECT_EQ(plan.hurdles[3].position, level.hurdlePOSArr[3]);
    ASSERT_EQ(plan.characters.size(), 1u);
    const std::vector<RoutePoint>& route = plan.characters[0].route;
    ASSERT_EQ(route.size(), 2u);
    EXPECT_EQ(route[0].name, "WP0");
    EXPECT_EQ(route[1].name, "WP1");
    EXPECT_EQ(route[1].position, level.characterWPArr[0].waypointPOSArr[1]);
    EXPECT_EQ(route[0].euler, glm::vec3(0, 90, 0));
    EXPECT_EQ(plan.handOver.totalVehicles, 4);
    EXPECT_EQ(plan.handOver.totalMoves, 8);
    EXPECT_TRUE(plan.handOver.isBossLevel);
    EXPECT_TRUE(plan.handOver.setsCharacters);
    EXPECT_TRUE(plan.handOver.showsMovesText);
}

TEST(LevelBuildPlanTest, OnlyTheFirstAssetHasTheTutorial) {
    const LevelData level = fixture::RingLevel();
    EXPECT_TRUE(PlanLevelBuild(level, 0, kByPlayer, 0).tutorial);
    EXPECT_FALSE(PlanLevelBuild(level, 1, kByPlayer, 0).tutorial);
    EXPECT_FALSE(PlanLevelBuild(level, 150, kByAsset, 0).tutorial);
    // The ring level has neither pedestrians nor the boss flag, so both hand-over values stay off
    // here, the reverse of the test above.
    EXPECT_FALSE(PlanLevelBuild(level, 0, kByPlayer, 0).handOver.setsCharacters);
    EXPECT_FALSE(PlanLevelBuild(level, 0, kByPlayer, 0).handOver.showsMovesText);
}

}  // namespace
}  // namespace parkingjam
