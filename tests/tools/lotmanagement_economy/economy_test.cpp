/*
 * Checks that the economy report accepts the shipped car-park levels and names the fault in spoilt
 * ones. The parameterised cases each damage a fresh copy of the first level or its car pools, run
 * CheckLevels and search the faults for an expected phrase. The plain tests then cover the order
 * of level durations and whether the simulated cash matches the prices paid. No state passes from
 * one test to the next.
 */
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "lotmanagement/model/lot_levels.h"
#include "tools/lotmanagement_economy/economy_report.h"

namespace lotmanagement::economy {
namespace {

struct FaultCase {
    // Used as the test's name suffix, so it must be unique and hold only letters, digits and
    // underscores.
    std::string name;
    // Changes the level, the car pools or both in place.
    std::function<void(LevelInfo&, LotCars&)> spoil;
    std::string fault;  // part of the expected fault line
};

class EconomyFaultTest : public ::testing::TestWithParam<FaultCase> {};

// Each spoilt copy of the first level fails with the fault that names what is wrong.
TEST_P(EconomyFaultTest, ASpoiltLevelFailsWithItsFault) {
    // Both are copies, so the damage done by one case does not reach the next.
    LevelInfo level = LotLevels().front();
    LotCars cars = LotCarPools();
    GetParam().spoil(level, cars);
    const std::vector<LevelReport> reports = CheckLevels({level}, cars, {});
    ASSERT_EQ(reports.size(), 1u);
    // One kind of damage may raise several faults, so they are joined and searched together, and
    // the whole text is printed on a mismatch.
    std::string all;
    for (const std::string& fault : reports[0].faults) {
        all += fault + "\n";
    }
    EXPECT_NE(all.find(GetParam().fault), std::string::npos) << all;
}

INSTANTIATE_TEST_SUITE_P(
    Faults, EconomyFaultTest,
    ::testing::Values(
        FaultCase{"APriceNeverReached",
                  [](LevelInfo& l, LotCars&) { l.parkObjs[3].ParkPointPrice = 100000000; },
                  "point 4 at 100000000 cash"},
        FaultCase{"ANumberedPointWithoutItsCar",
                  [](LevelInfo&, LotCars& c) { c.NumCars.resize(1); },
                  "NumTwo points have no numbered car"},
        FaultCase{"ACarThatNoPointTakes",
                  [](LevelInfo&, LotCars& c) { c.SimpleCars[2].CarType = Cartype::TaxiCar; },
                  "TaxiCar car of the simple pool has no point"},
        FaultCase{"ASpecialPointWithoutAPool",
                  [](LevelInfo&, LotCars& c) { c.PetrolPumpCars.clear(); },
                  "PetrolPump points have no car pool"},
        FaultCase{"ACountdownShorterThanTheDrive",
                  [](LevelInfo&, LotCars& c) {
                      // With no starting delay and a speed of 2, the expected 0.5 equals 1 / 2.
                      c.TimeToStartCounterForAllCars = 0.0f;
                      c.SpeedToDecreaseFillerAtStand = 2.0f;
                  },
                  "countdown of 0.5"},
        FaultCase{
            "ABayWalledIn",
            [](LevelInfo& l, LotCars&) {
                // Kerbs on three sides of the bay, the island on the fourth.
                const glm::vec2 c = l.parkObjs[1].ParkingPointPos.position;
                // The strips lie below, left and right of the bay centre. They leave an inner
                // width of 3 units, from -1.5 to 1.5, open only towards positive y.
                l.obstacles.push_back({c + glm::vec2(-2.5f, -3.5f), c + glm::vec2(2.5f, -2.5f)});
                l.obstacles.push_back({c + glm::vec2(-2.5f, -3.5f), c + glm::vec2(-1.5f, 2.5f)});
                l.obstacles.push_back({c + glm::vec2(1.5f, -3.5f), c + glm::vec2(2.5f, 2.5f)});
            },
            "no route from stand 1 to point 2"},
        FaultCase{"ABayOffTheGround",
                  [](LevelInfo& l, LotCars&) {
                      // Faults number points from one, so index 5 is reported as point 6.
                      l.parkObjs[5].ParkingPointPos.position = {100.0f, 100.0f};
                  },
                  "point 6 is off the drivable ground"}),
    [](const auto& info) { return info.param.name; });

TEST(EconomyTest, TheShippedLevelsPassAndTakeLongerOneAfterAnother) {
    const std::vector<LevelReport> reports = CheckLevels(LotLevels(), LotCarPools(), {});
    for (const LevelReport& report : reports) {
        // The message is evaluated only when the check fails, so faults[0] is not read from an
        // empty list.
        EXPECT_TRUE(report.faults.empty()) << "level " << report.level << ": " << report.faults[0];
        EXPECT_TRUE(report.economy.finished);
        // Every point must be affordable no later than the next level is.
        EXPECT_LE(report.economy.allPointsSeconds, report.economy.nextLevelSeconds);
        EXPECT_GT(report.economy.carsParked, 0);
    }
}

TEST(EconomyTest, ALevelNoLongerThanTheOneBeforeFails) {
    const LevelInfo& first = LotLevels().front();
    // Two identical levels take equal time, which shows that a tie is a fault too. The first has
    // no predecessor and passes.
    const std::vector<LevelReport> reports = CheckLevels({first, first}, LotCarPools(), {});
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_TRUE(reports[0].faults.empty());
    ASSERT_EQ(reports[1].faults.size(), 1u);
    EXPECT_NE(reports[1].faults[0].find("no longer than level 1"), std::string::npos);
}

// The whole visit costs exactly what was bought: earned cash covers every price paid.
TEST(EconomyTest, CashEarnedCoversEveryPurchase) {
    const LevelInfo& level = LotLevels().front();
    int prices = level.nextLevelPrice;
    // Stands below the active count are open from the start and cost nothing. With 2 of 4 active,
    // only indices 2 and 3 are added; the points below work alike.
    for (int s = level.nbrOfActiveStands; s < static_cast<int>(level.standObjs.size()); ++s) {
        prices += level.standObjs[static_cast<std::size_t>(s)].StandPrice;
    }
    for (int p = level.nbrOfActiveParkObjs; p < static_cast<int>(level.parkObjs.size()); ++p) {
        prices += level.parkObjs[static_cast<std::size_t>(p)].ParkPointPrice;
    }
    // Copied out, because the vector that front() refers into is a temporary.
    const LevelReport report = CheckLevels({level}, LotCarPools(), {}).front();
    EXPECT_GE(report.economy.cashEarned, prices);
    // A surplus of 200 or more would mean the simulated player sat on cash it could have spent.
    EXPECT_LT(report.economy.cashEarned, prices + 200) << "it buys as soon as it can";
}

}  // namespace
}  // namespace lotmanagement::economy
