/*
 * Tests the routine that sends cars to free stands, without a scene or real time. FakeLot holds
 * the stands and pools and notes each placement; Runner keeps a simulated clock and resumes
 * StandFilling whenever its last wait has run out. Before each Resume the runner writes the time
 * into the lot, so a placement carries the moment it was made. A test sets up the lot and the
 * filling's lists, runs to a given time, and may free or add stands before running further.
 */
#include <map>
#include <vector>

#include <gtest/gtest.h>

#include "lotmanagement/model/stand_filling.h"

namespace lotmanagement {
namespace {

// The length of one frame at 60 frames a second, used when the routine asks to go on in the next
// frame.
constexpr double kFrame = 1.0 / 60.0;

struct Placement {
    CarPool pool;
    int car;
    int stand;
    double time;
};

// Stands and pools in memory; placing fills the stand and makes the car busy.
class FakeLot : public StandWorld {
  public:
    explicit FakeLot(int stands) : stands_(static_cast<size_t>(stands), CurrentParkState::IsFree) {}

    int StandCount() const override { return static_cast<int>(stands_.size()); }
    CurrentParkState StandState(int stand) const override {
        return stands_[static_cast<size_t>(stand)];
    }
    // A pool not in the map is empty, so a test lists only the pools it needs.
    int PoolSize(CarPool pool) const override {
        const auto found = sizes.find(pool);
        return found == sizes.end() ? 0 : found->second;
    }
    // Only the presence of the key counts, not its value. Nothing here removes a key, so a placed
    // car stays busy for the whole test, even after Free has emptied its stand.
    bool CarIsIdle(CarPool pool, int car) const override { return busy.count({pool, car}) == 0; }
    void Place(CarPool pool, int car, int stand) override {
        placements.push_back({pool, car, stand, now});
        busy.insert({{pool, car}, true});
        stands_[static_cast<size_t>(stand)] = CurrentParkState::IsFilled;
    }
    // Empties the stand only; the filling is not told and has to find it by a scan or through
    // AddFreeStand.
    void Free(int stand) { stands_[static_cast<size_t>(stand)] = CurrentParkState::IsFree; }

    std::map<CarPool, int> sizes{{CarPool::Simple, 4}};
    std::map<std::pair<CarPool, int>, bool> busy;
    std::vector<Placement> placements;
    double now = 0.0;

  private:
    std::vector<CurrentParkState> stands_;
};

// Runs the routine on a simulated clock, as the scene's timed routine would.
class Runner {
  public:
    // Begin returns the first wait, which on a clock starting at 0 is also the first wake time.
    Runner(StandFilling& filling, FakeLot& lot) : filling_(filling), lot_(lot) {
        wakeAt_ = filling.Begin(lot);
    }
    // Can be called repeatedly with rising times, since the pending wake is kept between calls.
    // The small margin lets a wake due exactly at the given time run despite rounding in the
    // summed waits.
    void Until(double time) {
        while (wakeAt_ <= time + 1e-9) {
            lot_.now = wakeAt_;
            const float wait = filling_.Resume(lot_);
            // A wait of zero means the next frame. Adding a whole frame also keeps the clock
            // moving, without which this loop would never end.
            wakeAt_ += wait > 0.0f ? wait : kFrame;
        }
        lot_.now = time;
    }

  private:
    StandFilling& filling_;
    FakeLot& lot_;
    double wakeAt_ = 0.0;
};

TEST(StandFillingTest, TwoFreeStandsGetSimpleCarsInOrderATenthAndAFrameApart) {
    FakeLot lot(2);
    StandFilling filling;
    Runner run(filling, lot);
    run.Until(1.0);
    ASSERT_EQ(lot.placements.size(), 2u);
    EXPECT_EQ(lot.placements[0].stand, 0);
    EXPECT_EQ(lot.placements[1].stand, 1);
    EXPECT_EQ(lot.placements[0].pool, CarPool::Simple);
    EXPECT_EQ(lot.placements[1].car, 1);
    EXPECT_NEAR(lot.placements[0].time, 0.2, 1e-6);
    // The second car comes 0.1 s and one frame after the first: 0.2 + 0.1 + 0.016667 = 0.316667.
    EXPECT_NEAR(lot.placements[1].time, 0.3 + kFrame, 1e-6);
}

// With n numbered points owned, the second of two free stands gets a numbered car or not.
TEST(StandFillingTest, NumberedCarsComeOnlyWhenTheGateIsOpen) {
    const std::pair<int, bool> cases[] = {{1, false},  {2, true},   {5, true}, {9, true},
                                          {10, false}, {11, false}, {12, true}};
    for (const auto& [owned, numbered] : cases) {
        FakeLot lot(2);
        lot.sizes[CarPool::Numbered] = 15;
        StandFilling filling;
        // Each entry is 3, so whichever one is picked, the car must be number 3 of the numbered
        // pool.
        filling.numCountList.assign(static_cast<size_t>(owned), 3);
        filling.startPlacingNumCars = true;
        Runner run(filling, lot);
        run.Until(1.0);
        ASSERT_EQ(lot.placements.size(), 2u) << owned;
        EXPECT_EQ(lot.placements[1].pool == CarPool::Numbered, numbered) << owned;
        if (numbered) {
            EXPECT_EQ(lot.placements[1].car, 3) << "NumCars is indexed by the point kind";
        }
    }
}

TEST(StandFillingTest, WithOneSpecialKindTheCheckPassesEverySecondTime) {
    StandFilling filling;
    // With one entry the check alternates, starting with a refusal; with the second entry added
    // below it passes both times and the counter ends at 0.
    filling.otherAllTypeofPointList = {static_cast<int>(Destinationtype::TaxiSection)};
    EXPECT_FALSE(filling.checkToPlaceotherCar());
    EXPECT_TRUE(filling.checkToPlaceotherCar());
    EXPECT_FALSE(filling.checkToPlaceotherCar());
    EXPECT_TRUE(filling.checkToPlaceotherCar());
    filling.otherAllTypeofPointList.push_back(static_cast<int>(Destinationtype::PetrolPump));
    EXPECT_TRUE(filling.checkToPlaceotherCar());
    EXPECT_TRUE(filling.checkToPlaceotherCar());
    EXPECT_EQ(filling.CountToPlaceNextOtherCar, 0);
}

TEST(StandFillingTest, SpecialCarsComeFromThePoolOfTheOwnedSection) {
    FakeLot lot(3);
    lot.sizes[CarPool::PetrolPump] = 2;
    StandFilling filling;
    // Both entries name the same section, so the expected pool does not depend on which one is
    // picked.
    filling.otherAllTypeofPointList = {static_cast<int>(Destinationtype::PetrolPump),
                                       static_cast<int>(Destinationtype::PetrolPump)};
    filling.startPlacingOtherCars = true;
    Runner run(filling, lot);
    run.Until(1.0);
    ASSERT_EQ(lot.placements.size(), 3u);
    EXPECT_EQ(lot.placements[1].pool, CarPool::PetrolPump);
    EXPECT_EQ(lot.placements[1].stand, 1);
}

TEST(StandFillingTest, TheRotationWaitsForTheCarAtItsCursor) {
    FakeLot lot(1);
    lot.sizes[CarPool::Simple] = 2;
    // Car 0 is busy from the start without holding a stand, so the stand stays free and only the
    // car is lacking.
    lot.busy.insert({{CarPool::Simple, 0}, true});
    StandFilling filling;
    Runner run(filling, lot);
    run.Until(1.0);
    EXPECT_TRUE(lot.placements.empty()) << "car 1 is idle but the cursor is on car 0";
    EXPECT_TRUE(filling.noOfAvailaleSlots.empty()) << "the stand's entry is dropped";
    EXPECT_EQ(lot.StandState(0), CurrentParkState::IsFree);
}

TEST(StandFillingTest, AStandListedTwiceGetsOneCarAndTheLoopWaitsAtIt) {
    FakeLot lot(1);
    StandFilling filling;
    filling.AddFreeStand(0);  // bought during the pause, then found again by the scan
    Runner run(filling, lot);
    run.Until(3.0);
    ASSERT_EQ(lot.placements.size(), 1u);
    // The first entry was used for the car; the second stays, as its stand is now filled. The
    // routine keeps looking at it, so the car after Free comes within two frames and not after a
    // pause.
    EXPECT_EQ(filling.noOfAvailaleSlots, std::vector<int>{0});
    lot.Free(0);
    run.Until(3.0 + 2 * kFrame);
    ASSERT_EQ(lot.placements.size(), 2u);
    EXPECT_LE(lot.placements[1].time, 3.0 + 2 * kFrame);
}

TEST(StandFillingTest, AStandBoughtDuringTheCycleIsServedInIt) {
    FakeLot lot(2);
    lot.Place(CarPool::Simple, 3, 1);  // stand 1 is busy, so the scan lists only stand 0
    // Clears only the notes: stand 1 stays filled and car 3 stays busy.
    lot.placements.clear();
    StandFilling filling;
    Runner run(filling, lot);
    // Between the first placement at 0.2 and the end of the list at about 0.317, so the new stand
    // joins a cycle still running.
    run.Until(0.25);
    ASSERT_EQ(lot.placements.size(), 1u);
    lot.Free(1);
    filling.AddFreeStand(1);
    run.Until(0.5);
    ASSERT_EQ(lot.placements.size(), 2u);
    EXPECT_EQ(lot.placements[1].stand, 1);
}

TEST(StandFillingTest, AfterTheListEmptiesItPausesRescansAndFillsAgain) {
    FakeLot lot(1);
    StandFilling filling;
    filling.poolingSpeedTime = 2.0f;
    Runner run(filling, lot);
    run.Until(0.5);  // placed at 0.2; the list is empty from 0.3 + a frame
    ASSERT_EQ(lot.placements.size(), 1u);
    // The list is already empty and nobody calls AddFreeStand, so only a new scan can find this
    // stand.
    lot.Free(0);
    run.Until(10.0);
    ASSERT_GE(lot.placements.size(), 2u);
    // The pause starts on the frame after the last step: 0.3 + 1 frame, + 2 s, + 1 s.
    EXPECT_NEAR(lot.placements[1].time, 0.3 + kFrame + 2.0 + 1.0, 1e-6);
}

}  // namespace
}  // namespace lotmanagement
