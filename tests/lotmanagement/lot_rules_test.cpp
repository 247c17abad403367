/*
 * Table-driven checks of the lot's pure rules, with no engine or scene involved. Car kinds are
 * matched against a point's two destination kinds, numbered kinds are compared with the car of the
 * same name, and countdown, cash and tutorial functions are probed on both sides of their limits.
 * Each table row carries its inputs and the expected answer, and a failure message prints those
 * inputs so the row can be found.
 */
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "lotmanagement/model/lot_rules.h"
#include "lotmanagement/model/lot_types.h"

namespace lotmanagement {
namespace {

using C = Cartype;
using D = Destinationtype;

// One row of the matching table: a car, the point's first and second kind, and whether the car may
// park there.
struct MatchCase {
    C car;
    D kind;
    D secondary;
    bool accepted;
};

TEST(KindMatchingTest, EachCarKindParksOnlyWhereItFits) {
    const MatchCase cases[] = {
        {C::simple, D::None, D::None, true},
        {C::simple, D::NumSeven, D::None, true},
        {C::simple, D::None, D::AmbulanceSection, true},
        {C::NumOne, D::NumOne, D::None, true},
        {C::NumOne, D::NumTwo, D::None, false},
        {C::NumOne, D::None, D::None, false},
        {C::NumFifteen, D::NumFifteen, D::None, true},
        {C::NumFifteen, D::PetrolPump, D::None, false},
        {C::PetrolCar, D::None, D::PetrolPump, true},
        {C::PetrolCar, D::PetrolPump, D::None, false},  // the special kind is read from the second
        {C::PowerCar, D::None, D::PowerPump, true},
        {C::PowerCar, D::None, D::PetrolPump, false},
        {C::DisableCar, D::NumOne, D::DisableSection, true},
        {C::TaxiCar, D::None, D::TaxiSection, true},
        {C::AmbulanceCar, D::None, D::AmbulanceSection, true},
        {C::AmbulanceCar, D::None, D::None, false},
        {static_cast<C>(42), D::None, D::None, false},
    };
    for (const MatchCase& c : cases) {
        EXPECT_EQ(PointAccepts(c.car, c.kind, c.secondary), c.accepted)
            << NameOf(c.car) << " on " << NameOf(c.kind) << "/" << NameOf(c.secondary);
    }
}

TEST(KindMatchingTest, NumberedKindsPairOneBelowTheCarOfTheSameName) {
    for (int k = 0; k < kNumberedKinds; ++k) {
        // The cast assumes that the numbered kinds hold the values 0 to kNumberedKinds - 1 without
        // a gap, so a kind inserted among them breaks this loop.
        const auto kind = static_cast<D>(k);
        EXPECT_EQ(NameOf(NumberedCarFor(kind)), NameOf(kind));
        EXPECT_EQ(CarNumber(NumberedCarFor(kind)), PointNumber(kind));
    }
    EXPECT_EQ(NameOf(D::None), "None");
    EXPECT_EQ(NameOf(D::AmbulanceSection), "AmbulanceSection");
}

// The thresholds belong to the upper colour: 0.7 is still Start while 0.69 is Medium, and 0.3 is
// still Medium while 0.29 is End.
TEST(CountdownTest, ColourChangesJustBelowEachThreshold) {
    const std::pair<float, BarColour> cases[] = {
        {1.0f, BarColour::Start},  {0.7f, BarColour::Start}, {0.69f, BarColour::Medium},
        {0.3f, BarColour::Medium}, {0.29f, BarColour::End},  {0.0f, BarColour::End}};
    for (const auto& [fill, colour] : cases) {
        EXPECT_EQ(CountdownColour(fill), colour) << fill;
    }
}

TEST(CountdownTest, LastsTheDelayPlusTheBar) {
    // The second argument is a fill rate per second: 4 s of delay plus 1 / 0.1 = 10 s of bar gives
    // 14 s. A rate of zero never fills the bar, hence the infinity below.
    EXPECT_FLOAT_EQ(CountdownSeconds(4.0f, 0.1f), 14.0f);
    EXPECT_FLOAT_EQ(ParkingSeconds(0.5f), 3.0f);
    EXPECT_EQ(CountdownSeconds(4.0f, 0.0f), std::numeric_limits<float>::infinity());
}

TEST(CashTest, RewardsDoubleAndCashNeitherOverflowsNorGoesNegative) {
    constexpr int kMax = std::numeric_limits<int>::max();
    EXPECT_EQ(RewardPaid(50, 1), 50);
    EXPECT_EQ(RewardPaid(50, 2), 100);
    // The plain sum would overflow int, so it is held at the maximum; likewise 30 - 50 = -20 is
    // held at 0.
    EXPECT_EQ(AddCash(kMax - 10, 100), kMax);
    EXPECT_EQ(AddCash(30, -50), 0);
    EXPECT_EQ(AddCash(30, 20), 50);
}

TEST(TutorialTest, TheHandMovesAtEachStepOnlyWithEnoughCash) {
    struct Case {
        int step;
        int cash;
        bool moves;
    };
    // Reaching the price exactly is enough, as 150 at step 3 and 6000 at step 4 show. Steps 5 and
    // -1 lie outside the tutorial, and there no amount of cash moves the hand.
    const Case cases[] = {{0, 0, true},       {1, 0, true},    {2, 99, false},   {2, 120, true},
                          {3, 149, false},    {3, 150, true},  {4, 5999, false}, {4, 6000, true},
                          {5, 100000, false}, {-1, 100, false}};
    for (const Case& c : cases) {
        EXPECT_EQ(TutorialHandMoves(c.step, c.cash), c.moves) << c.step << " " << c.cash;
    }
}

}  // namespace
}  // namespace lotmanagement
