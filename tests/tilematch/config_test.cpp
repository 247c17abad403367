/*
 * Checks the tile game's saved player state: the static values of Config against the preferences
 * beneath them. Tests either write raw keys and let Config read them, or call its setters and look
 * at what was stored. Config's state is static and would leak from one test into the next, so the
 * fixture resets it on both sides of a test and starts from an empty store. Captured log lines
 * show whether damaged values were reported.
 */
#include "tilematch/config.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/key_value_store.h"
#include "platform/core/log.h"
#include "tests/platform/core/temp_folder.h"

namespace tilematch {
namespace {

using platform::Prefs;

class ConfigTest : public ::testing::Test {
  protected:
    ConfigTest() {
        Prefs::Open(folder_ / "prefs.sqlite");
        Prefs::DeleteAll();
        Config::ResetForTesting();
    }
    ~ConfigTest() override {
        Config::ResetForTesting();
        Prefs::Close();
    }
    // A member is destroyed after the destructor's body, so the folder outlasts the open store.
    platform::testing::TempFolder folder_;
};

TEST_F(ConfigTest, FreshInstallHasTheDocumentedDefaults) {
    Config::LoadAll();
    EXPECT_EQ(Config::currCoin, 100);
    EXPECT_EQ(Config::currLevel, 1);
    // On an empty store this gives 0 although currLevel is 1, so the two are not interchangeable.
    EXPECT_EQ(Config::ReadPlayLevel(), 0);
    EXPECT_TRUE(Config::isSound);
    EXPECT_TRUE(Config::isMusic);
    EXPECT_EQ(Config::GetCount_ItemHelp(ITEMHELP_TYPE::UNDO), 3);
    EXPECT_EQ(Config::GetCount_ItemHelp(ITEMHELP_TYPE::SUGGEST), 4);
    EXPECT_EQ(Config::GetCount_ItemHelp(ITEMHELP_TYPE::SHUFFLE), 4);
    EXPECT_EQ(Config::GetDaily_VideoCoinCount(), 10);
    EXPECT_EQ(Config::GetSpin_LastTime(), 0);
    // "tut_2" defaults to done, so level 2 shows no undo tutorial on a fresh install.
    EXPECT_TRUE(Config::CheckTutorial_1(1));
    EXPECT_FALSE(Config::CheckTutorial_2(2));
    EXPECT_TRUE(Config::CheckTutorial_3(3));
    EXPECT_TRUE(Config::CheckTutorial_4(4));
    EXPECT_FALSE(Config::CheckTutorial_3(4));
}

// A raw value put under a key, and the value Config must hold after loading it.
struct StoredCase {
    const char* key;
    int stored;
    int kept;
};

TEST_F(ConfigTest, OutOfRangeStoredValuesAreKeptInRangeWithAWarning) {
    const std::vector<StoredCase> cases = {
        {"CURR_LEVEL", 1500, 1000},
        {"CURR_LEVEL", -4, 1},
        {"coin", -50, 0},
        {"UNDO", -1, 0},
        {"chest_countStar", 99, 15},
        {"piggyBank", -3, 0},
        {"daily_videocoin_count", 40, 10},
    };
    for (const StoredCase& c : cases) {
        SCOPED_TRACE(std::string(c.key) + "=" + std::to_string(c.stored));
        // Written past Config's setters, as a damaged file would hold it. The capture starts
        // afterwards, so it sees only what loading logs.
        Prefs::SetInt(c.key, c.stored);
        platform::LogCapture capture;
        Config::LoadAll();
        const std::string key = c.key;
        // Keys without a branch of their own fall through to the daily video count, so a new key
        // in the table needs a branch here too.
        const int read = key == "CURR_LEVEL"        ? Config::currLevel
                         : key == "coin"            ? Config::currCoin
                         : key == "UNDO"            ? Config::GetCount_ItemHelp(ITEMHELP_TYPE::UNDO)
                         : key == "chest_countStar" ? Config::GetChestCountStar()
                         : key == "piggyBank"       ? Config::currPiggyBankCoin
                                                    : Config::GetDaily_VideoCoinCount();
        EXPECT_EQ(read, c.kept);
        bool warned = false;
        for (const auto& line : capture.lines()) {
            warned |= line.level == platform::LogLevel::Warning &&
                      line.text.find(c.key) != std::string::npos;
        }
        EXPECT_TRUE(warned);
        // A bad value left behind would be loaded again in the later cases.
        Prefs::DeleteKey(c.key);
    }
}

TEST_F(ConfigTest, StoredLevelOf1500PlaysLevel1000) {
    // LoadAll is not called here: ReadPlayLevel has to limit the stored value itself.
    Prefs::SetInt("CURR_LEVEL", 1500);
    platform::LogCapture capture;
    EXPECT_EQ(Config::ReadPlayLevel(), 1000);
}

TEST_F(ConfigTest, LevelStarsRoundTripAndKeepTheBest) {
    Config::SetLevelStar(1, 3);
    Config::SetLevelStar(2, 2);
    EXPECT_EQ(Prefs::GetString("levelStar"), R"(["1_3","2_2"])");
    // The lower result must not replace the 3. Clearing the map then forces GetLevelStar to
    // rebuild it from the stored string, and the total is 3 + 2 = 5.
    Config::SetLevelStar(1, 1);
    Config::currDic_LevelStars.clear();
    Config::GetLevelStar();
    EXPECT_EQ(Config::LevelStar(1), 3);
    EXPECT_EQ(Config::LevelStar(2), 2);
    EXPECT_EQ(Config::LevelStar(3), 0);
    EXPECT_EQ(Config::GetCountStars(), 5);
}

TEST_F(ConfigTest, DamagedLevelStarIsReadAsFarAsItIsSound) {
    struct Case {
        std::string stored;
        int total;
        bool warned;
    };
    // Sound entries survive next to damaged ones: in the third case only 1_3 and 1000_2 count,
    // which makes 5. A level listed twice counts once, without a warning.
    const std::vector<Case> cases = {
        {"not json", 0, true},
        {R"({"1":3})", 0, true},
        {R"(["1_3","x_2","4_9","5_", "_1", 7, "1000_2", "1001_1"])", 5, true},
        {R"(["2_1","2_3"])", 3, false},
        {"[[[[[[[[]]]]]]]]", 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        Prefs::SetString("levelStar", c.stored);
        platform::LogCapture capture;
        // Each read replaces the map instead of adding to it, or the totals would grow from case
        // to case.
        Config::GetLevelStar();
        EXPECT_EQ(Config::GetCountStars(), c.total);
        EXPECT_EQ(!capture.lines().empty(), c.warned);
    }
}

TEST_F(ConfigTest, CurrLevelOnlyGrowsAndCoinsRaiseTheirEvent) {
    Config::LoadAll();
    Config::SetCurrLevel(10);
    // A lower level after 10 leaves the stored value alone.
    Config::SetCurrLevel(4);
    EXPECT_EQ(Prefs::GetInt("CURR_LEVEL"), 10);
    std::vector<int> seen;
    // Listeners get the new balance and not the change: 250, then 250 + 30 = 280. Buying shuffles
    // raises no coin event and adds 2 to the default 4.
    Config::OnChangeCoin.Add([&](int coins) { seen.push_back(coins); });
    Config::SetCoin(250);
    Config::BuySucces_ItemShop({SHOPITEM::COIN, 30, 0});
    Config::BuySucces_ItemShop({SHOPITEM::SHUFFLE, 2, 0});
    EXPECT_EQ(seen, (std::vector<int>{250, 280}));
    EXPECT_EQ(Prefs::GetInt("coin"), 280);
    EXPECT_EQ(Config::GetCount_ItemHelp(ITEMHELP_TYPE::SHUFFLE), 6);
}

TEST_F(ConfigTest, ChestAndPiggyBankStayWithinTheirCaps) {
    Config::SetChestCountStar(14 + 3);
    EXPECT_EQ(Config::GetChestCountStar(), 15);
    // Two triples bring 1995 to 2005; a third changes neither the value nor the stored key.
    Config::SetPiggyBank(1995);
    Config::AddPiggyBank_Triple();
    Config::AddPiggyBank_Triple();
    EXPECT_EQ(Config::currPiggyBankCoin, 2005);
    Config::AddPiggyBank_Triple();
    EXPECT_EQ(Prefs::GetInt("piggyBank"), 2005);
}

TEST_F(ConfigTest, TimeFunctions) {
    // Time stamps count from a fixed offset, which the fake clock adds to 90061 seconds. That is
    // 25 hours, 1 minute and 1 second, and FormatTime lets the hours run past 24.
    Config::clockForTesting = [] { return std::int64_t{1'577'836'800} + 90061; };
    EXPECT_EQ(Config::GetTimeStamp(), 90061);
    EXPECT_EQ(Config::FormatTime(90061), "25:01:01");
    EXPECT_EQ(Config::FormatTime(59), "00:00:59");
    Config::SetSpin_LastTime();
    EXPECT_EQ(Prefs::GetString("spin_lastTime"), "90061");
    EXPECT_EQ(Config::GetSpin_LastTime(), 90061);
    // The time is stored as text, so it may not be a number; it then reads as 0, as if never set,
    // and is logged.
    Prefs::SetString("spin_lastTime", "soon");
    platform::LogCapture capture;
    EXPECT_EQ(Config::GetSpin_LastTime(), 0);
    EXPECT_FALSE(capture.lines().empty());
}

}  // namespace
}  // namespace tilematch
