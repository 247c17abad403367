// The store's cards and the task cards, tapped in the menu.
#include <gtest/gtest.h>

#include "parkingjam_menu/level_information.h"
#include "parkingjam_menu/store_script.h"
#include "parkingjam_menu/task_card.h"
#include "platform/ui/button.h"
#include "platform/ui/ui_kit.h"
#include "tests/parkingjam_menu/menu_fixture.h"

namespace {

using menu_testing::MenuTest;

constexpr const char* kStore = "Canvas/ParkingJamMenu/Entries/StoreButton";
constexpr const char* kTasks = "Canvas/ParkingJamMenu/Entries/TasksButton";

// Tabs are plural and cards singular: Card("Vehicles", 2) gives
// "Panels/StorePanel/Card/VehiclesPanel/Vehicle2". A tab other than "Vehicles" gets the Trail card
// name.
std::string Card(const std::string& tab, int index) {
    return "Panels/StorePanel/Card/" + tab + "Panel/" + (tab == "Vehicles" ? "Vehicle" : "Trail") +
           std::to_string(index);
}

class StoreTest : public MenuTest {
  protected:
    // A card must show exactly one of its three faces. The flags are added as 0 or 1, so two faces
    // at once, none at all or a wrong path (sum 0) all come back as "mixed" and fail the
    // comparison.
    std::string State(const std::string& card) {
        const bool chosen = IsShown(card + "/Chosen");
        const bool choose = IsShown(card + "/ChooseButton");
        const bool price = IsShown(card + "/PriceButton");
        if (chosen + choose + price != 1) {
            return "mixed";
        }
        return chosen ? "chosen" : choose ? "owned" : "price";
    }
};

TEST_F(StoreTest, ALockedCardBuysAndChoosesInOneTapAndThenOnlyChooses) {
    for (const char* tab : {"Vehicles", "Trails"}) {
        SCOPED_TRACE(tab);
        const bool vehicles = std::string(tab) == "Vehicles";
        // Both rounds share one engine and folder; fresh progress and a reloaded scene keep the
        // first tab's purchase out of the second round.
        SetProgress([](SaveData& s) { s.Coins = 10000; });
        Open();
        OpenThrough(kStore);
        if (!vehicles) {
            Tap("Panels/StorePanel/Card/TrailsTab");
        }
        // Taken after Open(), since menu() dereferences the instance of the loaded scene.
        const auto& prices = vehicles ? menu().vehiclesPriceArr : menu().trailsPriceArr;
        EXPECT_EQ(State(Card(tab, 0)), "chosen");
        EXPECT_EQ(State(Card(tab, 2)), "price");
        EXPECT_EQ(TextOf(Card(tab, 2) + "/PriceButton/Price"), std::to_string(prices[2]));
        Tap(Card(tab, 2) + "/PriceButton");
        EXPECT_EQ(save().Coins, 10000 - prices[2]);
        EXPECT_EQ(vehicles ? save().currentVehiclePack : save().currentTrailPack, 2);
        EXPECT_EQ(State(Card(tab, 2)), "chosen");
        EXPECT_EQ(State(Card(tab, 0)), "owned");
        // Choosing card 0 first makes card 2 show its ChooseButton again, so the next tap lands on
        // an owned card that is not the current one.
        Tap(Card(tab, 0) + "/ChooseButton");
        Tap(Card(tab, 2) + "/ChooseButton");
        EXPECT_EQ(save().Coins, 10000 - prices[2]);  // the second tap only chose
        EXPECT_EQ(State(Card(tab, 2)), "chosen");
        // The test itself saves nothing after the taps, so the values read back here were written
        // by the store.
        Tarn_SaveLoad::ReloadProgress();
        EXPECT_EQ(vehicles ? save().currentVehiclePack : save().currentTrailPack, 2);
        EXPECT_FALSE(vehicles ? save().vehiclesPack[2].Locked : save().trailsPack[2].Locked);
    }
}

TEST_F(StoreTest, TheExactPriceLeavesNothingAndTooFewCoinsShowThePopup) {
    // This first visit only serves to read the price from the menu; each round below sets its own
    // progress and opens the menu again.
    Open();
    const int price = menu().vehiclesPriceArr[1];
    // The two sides of the limit: with one coin too few the balance and the lock stay as they
    // were, with the exact price the balance ends at 0.
    for (const int coins : {price - 1, price}) {
        SCOPED_TRACE(coins);
        SetProgress([&](SaveData& s) { s.Coins = coins; });
        Open();
        OpenThrough(kStore);
        Tap(Card("Vehicles", 1) + "/PriceButton");
        const bool enough = coins == price;
        EXPECT_EQ(save().Coins, enough ? 0 : coins);
        EXPECT_EQ(IsShown("Panels/NoMoney"), !enough);
        EXPECT_EQ(State(Card("Vehicles", 1)), enough ? "chosen" : "price");
        EXPECT_EQ(save().vehiclesPack[1].Locked, !enough);
    }
}

// Default progress has trail 3 locked, so naming it as current leaves the two fields in
// disagreement. Opening the store settles that with no tap on a card: price + 5 coins become 5. A
// test that wants a pack chosen without paying must clear Locked as well.
TEST_F(StoreTest, AChosenEntryStillLockedInTheFileRunsThePurchaseOnOpening) {
    Open();
    const int price = menu().trailsPriceArr[3];
    SetProgress([&](SaveData& s) {
        s.Coins = price + 5;
        s.currentTrailPack = 3;
    });
    Open();
    OpenThrough(kStore);
    EXPECT_EQ(save().Coins, 5);
    EXPECT_FALSE(save().trailsPack[3].Locked);
    EXPECT_EQ(save().currentTrailPack, 3);
}

class TaskTest : public MenuTest {};

TEST_F(TaskTest, ACompletedTaskIsClaimedOnceAndShowsClaimedOnLaterVisits) {
    const std::string card = "Panels/TasksPanel/Card/Page0/Task1";
    SetProgress([](SaveData& s) {
        s.Coins = 10;
        s.taskCompleted[1] = true;
    });
    Open();
    EXPECT_TRUE(IsShown("Canvas/ParkingJamMenu/Entries/TasksButton/ClaimBadge"));
    OpenThrough(kTasks);
    EXPECT_TRUE(IsShown(card + "/ClaimButton"));
    EXPECT_FALSE(IsShown(card + "/Locked"));
    // The first activation clears the text, the first tick writes it again.
    EXPECT_EQ(TextOf(card + "/Description"), "Win level 15");
    EXPECT_EQ(TextOf(card + "/Reward"), "150");
    EXPECT_EQ(TextOf("Panels/TasksPanel/Card/Page0/Task0/Description"), "Win level 8");
    EXPECT_TRUE(IsShown("Panels/TasksPanel/Card/Page0/Task0/Locked"));
    // Fetched while the card is on the open page. The claim hides ClaimButton, so the second press
    // below has to call GiveReward() directly.
    auto* task = engine->Find(card)->GetBehaviour<TaskCard>();
    Tap(card + "/ClaimButton");
    task->GiveReward();  // a second press pays nothing
    // 10 coins at the start plus the reward of 150; a second payment would give 310.
    EXPECT_EQ(save().Coins, 160);
    EXPECT_TRUE(save().taskClaimed[1]);
    EXPECT_TRUE(IsShown(card + "/Claimed"));
    EXPECT_FALSE(IsShown("Canvas/ParkingJamMenu/Entries/TasksButton/ClaimBadge"));
    EXPECT_EQ(TextOf("Canvas/TopBar/CoinsPill/Count"), "160");
    Tap("Panels/TasksPanel/Card/NextPage");
    Tap("Panels/TasksPanel/Card/PreviousPage");  // a later activation
    EXPECT_TRUE(IsShown(card + "/Claimed"));
    EXPECT_FALSE(IsShown(card + "/ClaimButton"));
    EXPECT_EQ(TextOf(card + "/Description"), "");
    Tarn_SaveLoad::ReloadProgress();
    EXPECT_EQ(save().Coins, 160);
}

TEST_F(TaskTest, CardsWithoutATaskStayLockedWithTheirNote) {
    Open();
    OpenThrough(kTasks);
    Tap("Panels/TasksPanel/Card/NextPage");
    Tap("Panels/TasksPanel/Card/NextPage");
    // Pages are numbered from 0 in object names and from 1 in the label, so two taps on NextPage
    // lead to Page2 and "3 / 4".
    const std::string card = "Panels/TasksPanel/Card/Page2/Task12";
    EXPECT_TRUE(IsShown(card + "/Locked"));
    EXPECT_FALSE(IsShown(card + "/ClaimButton"));
    EXPECT_EQ(TextOf(card + "/Description"), "A new task is on its way");
    EXPECT_EQ(TextOf("Panels/TasksPanel/Card/PageLabel"), "3 / 4");
}

TEST_F(MenuTest, ALevelButtonSetsTheLevelAfterAQuarterSecondAndPlays) {
    Open();
    // The button is made without a handler of its own, so a change of level on a click comes from
    // the LevelInformation added to it.
    auto* button = platform::MakeButton(*engine, "Level7", engine->Find("Canvas"), {0.5f, 0.5f},
                                        {10, 10}, {0, 0}, "", "", platform::Color::White(), {});
    auto* info = button->object().AddBehaviour<LevelInformation>();
    info->levelNum = 7;
    Seconds(0.1);
    button->Click();
    EXPECT_EQ(save().ParkingLevel, 1);  // not listening yet
    // Brings the total to 0.4 s, past the quarter second; the first click came at 0.1 s.
    Seconds(0.3);
    button->Click();
    EXPECT_EQ(save().ParkingLevel, 7);
    Seconds(0.2);
    // The fixture registers "ParkingJam" as an empty scene, so this checks where Play leads and
    // not the level itself.
    EXPECT_EQ(engine->activeSceneName(), "ParkingJam");
}

}  // namespace
