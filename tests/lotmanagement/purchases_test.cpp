/*
 * Checks what a lot offers for sale, what buying does to the player's progress, and which kinds
 * the owned points contribute. Most tests share one small hand-made level whose prices make each
 * refusal traceable to a single rule, while the last one walks the shipped levels. Progress is
 * written as cash, owned stands and owned points, and a successful purchase updates it in place,
 * so the order of the purchases within a test matters.
 */
#include <gtest/gtest.h>

#include "lotmanagement/model/lot_levels.h"
#include "lotmanagement/model/purchases.h"

namespace lotmanagement {
namespace {

// Two stands and three points. Index 0 of both lists keeps its defaults and stands for what is
// owned at the start; the later entries have distinct prices, so an offer can be recognised by its
// price alone.
LevelInfo SmallLevel() {
    LevelInfo level;
    level.standObjs.resize(2);
    level.standObjs[1].StandPrice = 100;
    level.parkObjs.resize(3);
    level.parkObjs[1].ParkPointPrice = 150;
    level.parkObjs[2].ParkPointPrice = 250;
    level.parkObjs[1].Destinationtype = Destinationtype::NumTwo;
    level.parkObjs[2].SecondryDestinationtype = Destinationtype::TaxiSection;
    level.nextLevelPrice = 1000;
    return level;
}

TEST(PurchasesTest, OnlyTheNextStandAndPointAreOnSale) {
    const LevelInfo level = SmallLevel();
    // Cash is 0 here, yet both items are listed: offers depend on what is owned, not on what can
    // be paid. The 250 point is absent because the 150 one comes before it.
    const std::vector<Purchase> offers = OfferedPurchases(level, {0, 1, 1});
    ASSERT_EQ(offers.size(), 2u);
    EXPECT_EQ(offers[0].kind, PurchaseKind::Stand);
    EXPECT_EQ(offers[0].price, 100);
    EXPECT_EQ(offers[1].kind, PurchaseKind::Point);
    EXPECT_EQ(offers[1].index, 1);
    EXPECT_EQ(CheapestOffer(level, {0, 1, 1})->price, 100);
}

TEST(PurchasesTest, TooLittleCashChangesNothing) {
    const LevelInfo level = SmallLevel();
    LotProgress progress{99, 1, 1};
    EXPECT_FALSE(Buy(level, progress, PurchaseKind::Stand));
    EXPECT_FALSE(Buy(level, progress, PurchaseKind::NextLevel));
    EXPECT_EQ(progress.cash, 99);
    EXPECT_EQ(progress.stands, 1);
    // Cash equal to the price is enough, and it leaves exactly 0.
    progress.cash = 100;
    EXPECT_TRUE(Buy(level, progress, PurchaseKind::Stand));
    EXPECT_EQ(progress.cash, 0);
    EXPECT_EQ(progress.stands, 2);
    EXPECT_FALSE(Buy(level, progress, PurchaseKind::Stand)) << "no stand left";
}

TEST(PurchasesTest, TheNextLevelIsOnSaleOnceEveryPointIsOwned) {
    const LevelInfo level = SmallLevel();
    LotProgress progress{2000, 2, 2};
    // 2000 would cover the price of 1000, so this refusal comes only from the third point not
    // being owned yet.
    EXPECT_FALSE(Buy(level, progress, PurchaseKind::NextLevel));
    EXPECT_TRUE(Buy(level, progress, PurchaseKind::Point));
    EXPECT_EQ(progress.points, 3);
    const std::vector<Purchase> offers = OfferedPurchases(level, progress);
    ASSERT_EQ(offers.size(), 1u);
    EXPECT_EQ(offers[0].kind, PurchaseKind::NextLevel);
    EXPECT_TRUE(Buy(level, progress, PurchaseKind::NextLevel));
    // Both purchases are charged: 2000 - 250 - 1000 leaves 750.
    EXPECT_EQ(progress.cash, 2000 - 250 - 1000);
}

TEST(PurchasesTest, OwnedPointsFillTheStandHandlersKindLists) {
    const LevelInfo level = SmallLevel();
    const OwnedKinds some = KindsOfOwnedPoints(level, 2);
    // Point 0 has no kind set and adds nothing, point 1 adds NumTwo as its enum value 1, and the
    // taxi point at index 2 is not owned yet.
    EXPECT_EQ(some.numbered, std::vector<int>{1});
    EXPECT_TRUE(some.special.empty());
    // An owned count of 99 exceeds the three points, so it must be held at the list's size rather
    // than read past the end.
    const OwnedKinds all = KindsOfOwnedPoints(level, 99);
    EXPECT_EQ(all.special, std::vector<int>{static_cast<int>(Destinationtype::TaxiSection)});
}

// The shipped levels grow and can be started: what they own from the start is free.
TEST(LotLevelsTest, LevelsGrowAndStartWithFreeStandsAndPoints) {
    const std::vector<LevelInfo>& levels = LotLevels();
    ASSERT_GE(levels.size(), 5u);
    for (std::size_t i = 0; i < levels.size(); ++i) {
        const LevelInfo& level = levels[i];
        SCOPED_TRACE("level " + std::to_string(i + 1));
        ASSERT_GE(level.nbrOfActiveStands, 1);
        ASSERT_GE(level.nbrOfActiveParkObjs, 1);
        for (int s = 0; s < level.nbrOfActiveStands; ++s) {
            EXPECT_EQ(level.standObjs[static_cast<size_t>(s)].StandPrice, 0);
        }
        for (int p = 0; p < level.nbrOfActiveParkObjs; ++p) {
            EXPECT_EQ(level.parkObjs[static_cast<size_t>(p)].ParkPointPrice, 0);
        }
        if (i > 0) {
            // Points and the next level's price must rise strictly, whereas two neighbouring
            // levels may have the same number of stands.
            EXPECT_GT(level.parkObjs.size(), levels[i - 1].parkObjs.size());
            EXPECT_GE(level.standObjs.size(), levels[i - 1].standObjs.size());
            EXPECT_GT(level.nextLevelPrice, levels[i - 1].nextLevelPrice);
        }
    }
}

}  // namespace
}  // namespace lotmanagement
