/*
 * Buys stands, points and the next level by tapping their price tags, and checks that the record,
 * the log and the save file follow. Except for the home button test, each test first calls
 * UseRecord and then Start, so the scene opens on a known level, cash and set of counts. The
 * record's counts also serve as indexes: with S stands owned, stands 0 to S - 1 are open and stand
 * S is the next to buy. Later tests cover restarts, damaged saves and the cash listeners, which
 * are shared between scenes and must not outlive the scene that added them.
 */
#include "lotmanagement/model/lot_levels.h"
#include "platform/core/log.h"
#include "tests/lotmanagement/scene/lot_scene_fixture.h"

namespace lotmanagement::testing {
namespace {

// A record as a player who has reached this level of the lot would have it.
void UseRecord(int level, int cash, std::vector<ParkingLotLevelsSaveableData> counts = {}) {
    SaveData::Instance = std::make_shared<SaveData>();
    SaveData::Instance->LotManagementLevel = level;
    SaveData::Instance->Cash = cash;
    if (counts.empty()) {
        for (const LevelInfo& info : LotLevels()) {
            counts.push_back({info.nbrOfActiveStands, info.nbrOfActiveParkObjs});
        }
    }
    SaveData::Instance->ParkingLotLevelData = counts;
    SaveData::Instance->LotManagementTutorial = 5;
    // Saved at once so that the file holds the same record as memory, whichever of them the scene
    // reads.
    Tarn_SaveLoad::SaveProgress();
}

TEST_F(LotSceneTest, TappedTagsBuyTheNextStandAndPointWhenCashAllows) {
    AddServices();
    const LevelInfo& info = LotLevels()[0];
    UseRecord(1, 1000);
    Start();
    platform::LogCapture log;
    // With 2 active stands, S is 2: the index of the third stand, the first one not yet bought.
    // The log counts from 1, so it names that stand S + 1.
    const int S = info.nbrOfActiveStands, P = info.nbrOfActiveParkObjs;
    TapTag(*Stand(S).priceObj);
    EXPECT_TRUE(Stand(S).isUnlocked);
    EXPECT_EQ(Stand(S).CurrentStandSituation, CurrentParkState::IsFree);
    EXPECT_FALSE(Stand(S).priceObj->activeSelf());
    EXPECT_EQ(record().Cash, 1000 - info.standObjs[S].StandPrice);
    EXPECT_EQ(record().ParkingLotLevelData[0].StartStandsToAvtive, S + 1);
    EXPECT_TRUE(log.Contains("standlotpurchased_1_" + std::to_string(S + 1)));
    // The bought stand gets a car in the same cycle of the stand handler.
    EXPECT_TRUE(StepUntil([&] { return CarWaitsOn(S); }, 3.0));

    const int cash = record().Cash;
    TapTag(*Point(P).priceObj);
    EXPECT_TRUE(Point(P).isUnlocked);
    EXPECT_TRUE(Point(P).numObj->activeSelf());
    EXPECT_EQ(record().Cash, cash - info.parkObjs[P].ParkPointPrice);
    EXPECT_EQ(record().ParkingLotLevelData[0].ParkingSlotsToActive, P + 1);
    EXPECT_TRUE(Point(P + 1).priceObj->activeSelf());
    EXPECT_TRUE(log.Contains("parklotpurchased_1_" + std::to_string(P + 1)));

    // Loading replaces the record in memory, so the checks below read what the purchases wrote.
    Tarn_SaveLoad::LoadProgress();  // the file has every purchase
    EXPECT_EQ(record().ParkingLotLevelData[0].StartStandsToAvtive, S + 1);
    EXPECT_EQ(record().ParkingLotLevelData[0].ParkingSlotsToActive, P + 1);
}

TEST_F(LotSceneTest, ATagWithTooLittleCashIsRedAndBuysNothing) {
    const LevelInfo& info = LotLevels()[0];
    const int P = info.nbrOfActiveParkObjs;
    const int price = info.parkObjs[P].ParkPointPrice;
    // One short of the price, so that a single added coin below reaches it exactly.
    UseRecord(1, price - 1);
    Start();
    engine.StepSeconds(1.1);  // the first refresh of every tag
    EXPECT_EQ(Point(P).priceText->text, std::to_string(price));
    EXPECT_EQ(Point(P).priceText->color, platform::Color::Hex(0xFF4D4F));
    TapTag(*Point(P).priceObj);
    EXPECT_FALSE(Point(P).isUnlocked);
    EXPECT_EQ(record().Cash, price - 1);
    // Cash equal to the price is enough. The colour is checked without stepping the engine, so the
    // tag must react to the cash change itself and not wait for its next timed refresh.
    controller().increaseCash(1);
    EXPECT_EQ(Point(P).priceText->color, platform::Color::White());
}

// The last point bought shows the next-level tag; buying it reloads the scene on the next level,
// and after the last level play starts again at level 1 with its counts kept.
TEST_F(LotSceneTest, TheNextLevelBoughtReloadsTheSceneOnIt) {
    AddServices();
    const std::vector<LevelInfo>& levels = LotLevels();
    const int last = static_cast<int>(levels.size());
    // The first level stands for the ordinary step up, the last for the return to level 1.
    for (const int from : {1, last}) {
        SCOPED_TRACE(from);
        std::vector<ParkingLotLevelsSaveableData> counts;
        for (const LevelInfo& info : levels) {
            counts.push_back({info.nbrOfActiveStands, info.nbrOfActiveParkObjs});
        }
        const LevelInfo& info = levels[static_cast<size_t>(from - 1)];
        // All points but the last are owned: with 12 points the count is 11, and index 11 is the
        // one left to buy.
        counts[static_cast<size_t>(from - 1)].ParkingSlotsToActive =
            static_cast<int>(info.parkObjs.size()) - 1;
        // The cash has to cover both the last point and the next level.
        UseRecord(from, 100000, counts);
        Start();
        engine.StepSeconds(2.0);  // the camera settles where the tags are meant to be seen
        TapTag(*Point(static_cast<int>(info.parkObjs.size()) - 1).priceObj);
        auto* next = level().nextlevelPurchaseObj->GetBehaviour<NextLevelPurchase>();
        ASSERT_TRUE(next->priceObj->activeInHierarchy());
        // Opened only now, so the purchase of the last point is not in this log.
        platform::LogCapture log;
        TapTag(*next->priceObj);
        // The record counts levels from 1, but currentLevel counts from 0, hence the expected - 1
        // below.
        const int expected = from == last ? 1 : from + 1;
        EXPECT_TRUE(IsShown("LoadingScreen"));
        // The log names from + 1 even after the last level, where play goes on at level 1.
        EXPECT_TRUE(log.Contains("nextlvlpurchased_" + std::to_string(from + 1)));
        // The reload takes time; level() gives the new level only once currentLevel has changed.
        // From here on next belongs to the closed scene and must not be used.
        ASSERT_TRUE(StepUntil([&] { return controller().currentLevel == expected - 1; }, 3.0));
        EXPECT_EQ(record().LotManagementLevel, expected);
        EXPECT_TRUE(level().LevelObj->activeInHierarchy());
        EXPECT_EQ(controller().LevelText->text, "LOT " + std::to_string(expected));
        EXPECT_EQ(record().ParkingLotLevelData[static_cast<size_t>(from - 1)].ParkingSlotsToActive,
                  static_cast<int>(info.parkObjs.size()));
    }
}

TEST_F(LotSceneTest, ProgressIsKeptAfterARestart) {
    UseRecord(1, 1000);
    Start();
    const int S = LotLevels()[0].nbrOfActiveStands;
    TapTag(*Stand(S).priceObj);
    const int cash = record().Cash;
    // A new process: no record in memory, the scene opened first.
    SaveData::Instance.reset();
    // The listeners are shared by the whole process, so those of the first scene would remain
    // here, though a new process would have none.
    CashListener::Event().Clear();
    Start();
    EXPECT_EQ(record().Cash, cash);
    EXPECT_TRUE(Stand(S).isUnlocked);
    EXPECT_EQ(Stand(S).CurrentStandSituation, CurrentParkState::IsFree);
}

TEST_F(LotSceneTest, SavedValuesOutOfRangeAreBroughtBackWithAWarning) {
    const std::vector<LevelInfo>& levels = LotLevels();
    // 99 is above any stand count and -3 is below zero, so each level tests both ends.
    std::vector<ParkingLotLevelsSaveableData> counts(levels.size(), {99, -3});
    UseRecord(static_cast<int>(levels.size()) + 4, -50, counts);
    platform::LogCapture log;
    Start();
    EXPECT_TRUE(log.Contains("Lot save: level 1 stands 99"));
    EXPECT_TRUE(log.Contains("Lot save: level " + std::to_string(levels.size() + 4)));
    EXPECT_EQ(record().LotManagementLevel, 1);
    EXPECT_EQ(controller().currentLevel, 0);
    EXPECT_EQ(record().Cash, 0);
    for (size_t i = 0; i < levels.size(); ++i) {
        // Too many stands are cut to the number the level has, while a negative point count goes
        // back to the level's starting number.
        EXPECT_EQ(record().ParkingLotLevelData[i].StartStandsToAvtive,
                  static_cast<int>(levels[i].standObjs.size()));
        EXPECT_EQ(record().ParkingLotLevelData[i].ParkingSlotsToActive,
                  levels[i].nbrOfActiveParkObjs);
    }
    // The repaired record must also be playable, not just in range.
    EXPECT_TRUE(StepUntil([&] { return CarWaitsOn(0); }, 3.0));
}

TEST_F(LotSceneTest, AResetStartsAfreshWithOnlyTheNewScenesTagsListening) {
    UseRecord(1, 0);
    Start();
    // The count of one open scene. If the reset left the old listeners in place, the new scene's
    // would come on top and the equality below would fail.
    const size_t listeners = CashListener::Event().size();
    ASSERT_GT(listeners, 0u);
    Click("ResetButton");
    engine.StepFrames(2);
    EXPECT_EQ(CashListener::Event().size(), listeners);
    controller().increaseCash(5);  // no tag of the closed scene is called
    EXPECT_EQ(record().Cash, 5);
}

TEST_F(LotSceneTest, HomeGoesToTheMainMenuBehindTheOverlay) {
    Start();
    Click("HomeButton");
    EXPECT_TRUE(IsShown("LoadingScreen"));
    // Checked before any step, so the listeners must go with the click itself, while the lot is
    // still the scene on screen.
    EXPECT_EQ(CashListener::Event().size(), 0u);
    ASSERT_TRUE(StepUntil([&] { return engine.activeSceneName() == "MainMenu"; }, 2.0));
}

}  // namespace
}  // namespace lotmanagement::testing
