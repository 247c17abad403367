// The Hint button played through the "Play" scene: a script that taps only the dumped hints
// wins, from the level as dealt and after taps of its own; a bar that cannot be saved says so.
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/app/widget_facts.h"
#include "tests/tilematch/play_fixture.h"
#include "tilematch/hint_guide.h"

namespace tilematch::testing {
namespace {

// Taps Hint and steps until the hint is on screen; answers what the dump reports.
nlohmann::json AskHint(PlayDriver& driver) {
    driver.TapNamed("BtnHint");
    for (int i = 0; i < 600 && TileHintGuide::instance->waiting(); ++i) {
        driver.engine.StepFrames(1);
    }
    nlohmann::json facts;
    platform::DescribeWidgetsOf(*driver.engine.Find("HintMarker"), facts);
    return facts.is_object() ? facts.value("hint", nlohmann::json::object())
                             : nlohmann::json::object();
}

// Taps the hinted tile until the level is decided; answers the taps made.
int FollowHints(PlayDriver& driver) {
    int taps = 0;
    while (Config::gameState == GAME_STATE::PLAYING && taps < 200) {
        const nlohmann::json hint = AskHint(driver);
        if (PlayDriver::Board()->BoardTiles().empty()) {
            break;  // the last triple is on its way out
        }
        EXPECT_EQ(hint.value("move", ""), "tap") << hint.dump();
        if (hint.value("move", "") != "tap") {
            break;
        }
        const platform::SceneObject* tile = driver.engine.Find(hint["object"].get<std::string>());
        EXPECT_NE(tile, nullptr);
        if (!tile) {
            break;
        }
        driver.TapItemTile(*tile->GetBehaviour<ItemTile>());
        driver.Seconds(0.35);
        ++taps;
    }
    driver.Seconds(2.0);
    return taps;
}

// The kinds on the board, position by position.
std::vector<int> BoardKinds() {
    std::vector<int> kinds;
    for (const ItemTile* tile : PlayDriver::Board()->BoardTiles()) {
        kinds.push_back(tile->itemType);
    }
    return kinds;
}

struct HintCase {
    int level;
    int ownTaps;   // touchable tiles the player taps first
    bool shuffle;  // and then shuffles the board
};

class FollowHintsTest : public ::testing::TestWithParam<HintCase> {};

// From the level as dealt, and after taps of the player's own and a shuffle: the hinted tiles
// alone win it, and the win panel counts the hints.
TEST_P(FollowHintsTest, TappingOnlyTheHintedTilesWinsTheLevel) {
    const HintCase c = GetParam();
    PlayDriver driver("hint" + std::to_string(c.level) + "_" + std::to_string(c.ownTaps));
    driver.StartLevel(c.level);
    for (int i = 0; i < c.ownTaps; ++i) {
        const std::vector<ItemTile*> touchable = PlayDriver::Touchable();
        ASSERT_FALSE(touchable.empty());
        driver.TapItemTile(*touchable[static_cast<std::size_t>(i) % touchable.size()]);
        driver.Seconds(0.35);
    }
    if (c.shuffle) {
        const std::vector<int> before = BoardKinds();
        PlayDriver::Game()->TouchShuffle();
        driver.Seconds(1.5);
        EXPECT_NE(BoardKinds(), before);
    }
    const int taps = FollowHints(driver);
    EXPECT_EQ(Config::gameState, GAME_STATE::WIN) << "level " << c.level;
    EXPECT_TRUE(driver.IsShown("WinPopup"));
    EXPECT_EQ(TileHintGuide::instance->hintsUsed(), taps);
    EXPECT_EQ(TileHintGuide::instance->winCount->text, "Hints used: " + std::to_string(taps));
}

INSTANTIATE_TEST_SUITE_P(Levels, FollowHintsTest,
                         ::testing::Values(HintCase{6, 0, false}, HintCase{40, 3, true}),
                         [](const auto& info) {
                             return "Level" + std::to_string(info.param.level) + "After" +
                                    std::to_string(info.param.ownTaps) +
                                    (info.param.shuffle ? "AndShuffle" : "");
                         });

// Six lone kinds in the bar: no triple can be made any more before it fills.
TEST(TileHintTest, ABarThatCannotBeSavedSaysSo) {
    PlayDriver driver("hint_dead_end");
    driver.StartLevel(6);
    for (int kind = 20; kind < 26; ++kind) {
        ItemTile* tile = PlayDriver::Touchable().front();
        tile->itemType = kind;
        driver.TapItemTile(*tile);
        driver.Seconds(0.35);
    }
    ASSERT_EQ(Config::gameState, GAME_STATE::PLAYING);
    const nlohmann::json hint = AskHint(driver);
    EXPECT_EQ(hint.value("move", ""), "none");
    EXPECT_TRUE(driver.IsShown("NoWayOut"));
    EXPECT_FALSE(driver.IsShown("HintPointer"));
    EXPECT_EQ(TileHintGuide::instance->hintsUsed(), 0);
}

}  // namespace
}  // namespace tilematch::testing
