// The tile-bar variant: its template reader, its rules, and the real "TileBar" scene played by
// taps along the level tool's strategy.
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <unistd.h>

#include "platform/core/key_value_store.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/resources.h"
#include "platform/input/input_system.h"
#include "platform/render/render_system.h"
#include "platform/scene/engine.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_system.h"
#include "platform/ui/ui_text.h"
#include "tests/tilematch/tilebar_fixture.h"
#include "tilematch/tilebar/check_tile_map.h"
#include "tilematch/tilebar/floor.h"
#include "tilematch/tilebar/game_manager_tavrel.h"
#include "tilematch/tilebar/level_controller.h"
#include "tilematch/tilebar/model/bar_board.h"
#include "tilematch/tilebar/tile.h"
#include "tilematch/tilebar/tilebar_scene.h"

namespace tilematch::tilebar {
namespace {

TEST(TileBarTemplate, RefusesFaultyCountsAndShapes) {
    const struct {
        const char* text;
        const char* problem;  // empty: accepted
    } cases[] = {
        {R"({"floors":[{"placeholders":[[0,0],[1,0],[2,0]]}],"TypeOfLevel":[4],"TileAmount":[3]})",
         ""},
        {R"({"floors":[],"TypeOfLevel":[],"TileAmount":[]})", ""},
        {R"({"floors":[{"placeholders":[[0,0],[1,0],[2,0],[3,0]]}],"TypeOfLevel":[4],"TileAmount":[3]})",
         "4 placeholders but only 3 tiles"},
        {R"({"floors":[{"placeholders":[[0,0]]}],"TypeOfLevel":[4],"TileAmount":[3]})",
         "3 tiles to deal but only 1 placeholders"},
        {R"({"floors":[{"placeholders":[[0,0]]}],"TypeOfLevel":[21],"TileAmount":[1]})",
         "\"TypeOfLevel\" holds 21"},
        {R"({"floors":[{"placeholders":[[0]]}],"TypeOfLevel":[1],"TileAmount":[1]})", "not [x, y]"},
        {R"({"floors":[],"TypeOfLevel":[1,2],"TileAmount":[0]})", "differ in length"},
        {R"([1,2])", "not an object"},
        {R"({"floors":)", ""},  // refused by the parser; any reason
    };
    for (const auto& c : cases) {
        const BarLevelRead read = ReadBarLevel(c.text);
        if (std::string(c.problem).empty() && std::string(c.text).back() == '}') {
            EXPECT_TRUE(read) << c.text << ": " << read.error;
        } else {
            ASSERT_FALSE(read) << c.text;
            EXPECT_NE(read.error.find(c.problem), std::string::npos) << read.error;
            EXPECT_EQ(read.error.find('\n'), std::string::npos);
        }
    }
}

TEST(TileBarRules, CoveringReachesSeventyFiveOnBothAxes) {
    const struct {
        glm::vec2 offset;
        bool covers;
    } cases[] = {{{0, 0}, true},       {{75, 75}, true},      {{-75, -75}, true},
                 {{75.01f, 0}, false}, {{0, -75.01f}, false}, {{150, 0}, false}};
    for (const auto& c : cases) {
        EXPECT_EQ(Covers(c.offset, {0, 0}), c.covers) << c.offset.x << "," << c.offset.y;
    }
}

// One floor of tiles in a row (none covers another) with the kinds given.
BarBoard RowBoard(const std::vector<int>& kinds) {
    BarLevel level;
    level.floors.emplace_back();
    for (size_t i = 0; i < kinds.size(); ++i) {
        level.floors[0].placeholders.push_back({200.0f * static_cast<float>(i), 0.0f});
    }
    return BarBoard(level, kinds);
}

TEST(TileBarRules, TripleLeavesAndUndoTakesOnlyTheLastTileStillInTheBar) {
    BarBoard board = RowBoard({1, 2, 1, 3, 1, 4});
    for (const int t : {0, 1, 2, 3}) {
        ASSERT_TRUE(board.Tap(t));
    }
    ASSERT_TRUE(board.Tap(4));  // the third kind-1 tile: a triple
    EXPECT_EQ(board.BarCount(), 2);
    EXPECT_EQ(board.CountInBar(1), 0);
    EXPECT_FALSE(board.Undo()) << "a tile gone in a triple cannot come back";
    ASSERT_TRUE(board.Tap(5));
    EXPECT_TRUE(board.Undo());
    EXPECT_FALSE(board.Undo()) << "one step only";
    EXPECT_TRUE(board.IsTappable(5));
}

TEST(TileBarRules, FullBarMovesNothingUntilUndo) {
    BarBoard board = RowBoard({1, 2, 3, 4, 5, 6, 7, 8});
    for (int t = 0; t < kBarPlaces; ++t) {
        ASSERT_TRUE(board.Tap(t));
    }
    EXPECT_TRUE(board.Stuck());
    EXPECT_FALSE(board.Tap(7));
    EXPECT_TRUE(board.Undo());
    EXPECT_TRUE(board.IsTappable(6));
    EXPECT_TRUE(board.Tap(7));
}

TEST(TileBarRules, TopFloorCoversOnlyTheFloorDirectlyBelow) {
    BarLevel level;
    level.floors = {{{{0, 0}}}, {{{75, 75}}}, {{{0, 0}}}};
    level.TypeOfLevel = {1};
    level.TileAmount = {3};
    const BarBoard board(level, {1, 1, 1});
    EXPECT_EQ(board.Tappable(), std::vector<int>{2});
    BarBoard played = board;
    ASSERT_TRUE(played.Tap(2));
    EXPECT_EQ(played.Tappable(), std::vector<int>{1});
}

using testing::TileBarDriver;

TEST(TileBarDiagnostics, CheckTileMapLogsTheLayerBeforeItsFirstFrame) {
    TileMapLayer layer;
    layer.cells = {{{2, -1}, "grass"}, {{0, 3}, "sand"}, {{2, 1}, "grass"}};
    platform::Engine engine;
    engine.CreateObject("Grid")->AddBehaviour<CheckTileMap>()->tilemap = &layer;
    platform::LogCapture log;
    engine.StepFrames(1);
    std::vector<std::string> lines;
    for (const platform::LogLine& line : log.lines()) {
        lines.push_back(line.text);
    }
    EXPECT_EQ(lines, (std::vector<std::string>{"2", "0", "2", "-1", "3", "0 3", "2 -1", "2 1"}));
    EXPECT_EQ(TileMapReport({}), std::vector<std::string>{"0"});
}

// A data folder of templates written by a test, removed with it.
class TemplateFolder {
  public:
    TemplateFolder()
        : root_(std::filesystem::temp_directory_path() /
                ("tilebar_data_" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(root_ / "TileBar/Level");
    }
    ~TemplateFolder() { std::filesystem::remove_all(root_); }
    TemplateFolder(const TemplateFolder&) = delete;
    TemplateFolder& operator=(const TemplateFolder&) = delete;
    void Write(int number, const std::string& text) const {
        std::ofstream(root_ / (BarLevelResourcePath(number) + ".json")) << text;
    }
    [[nodiscard]] const std::filesystem::path& root() const { return root_; }

  private:
    std::filesystem::path root_;
};

constexpr const char* kEmptyLevel = R"({"floors":[],"TypeOfLevel":[],"TileAmount":[]})";

TEST(TileBarScene, NothingIsTappableBeforeTheFirstCheck) {
    TileBarDriver driver("first_check", TILEBAR_DATA_DIR);
    driver.Open(0.3);
    const std::vector<Tile*> tiles = TileBarDriver::DealtTiles();
    ASSERT_FALSE(tiles.empty());
    driver.Tap(tiles.back()->object());
    EXPECT_TRUE(tiles.back()->isActive) << "a tap before the first board check does nothing";
    driver.Seconds(0.4);
    EXPECT_TRUE(tiles.back()->isClickable);
}

// The strategy's winning taps played on the real scene: at every step the scene's tappable
// tiles are the model's; the win stores the next level, which the win screen opens, and a
// restart comes back to it. A two-floor level and the largest one.
#ifdef TILEBAR_SAMPLED_REPLAY
constexpr int kReplayedLevels[] = {5};
#else
constexpr int kReplayedLevels[] = {5, kBarLevelCount};
#endif

TEST(TileBarScene, StrategyReplayWinsAndTheNextLevelIsRemembered) {
    for (const int number : kReplayedLevels) {
        TileBarDriver driver("replay", TILEBAR_DATA_DIR);
        platform::Prefs::SetInt("CURREN_LEVEL", number);
        driver.Open();
        ASSERT_EQ(TileBarDriver::LevelText(), "Level " + std::to_string(number));
        const std::vector<Tile*> tiles = TileBarDriver::DealtTiles();
        BarBoard model = driver.ModelOf(tiles, number);
        const std::vector<int> taps = FindWinningTaps(model);
        ASSERT_FALSE(taps.empty()) << number;
        for (const int tap : taps) {
            ASSERT_EQ(TileBarDriver::SceneTappable(tiles), model.Tappable()) << number;
            driver.Tap(tiles[static_cast<size_t>(tap)]->object());
            ASSERT_TRUE(model.Tap(tap));
            driver.Seconds(0.9);  // the flight, a triple's wait and the close-up
        }
        driver.Seconds(1.2);
        EXPECT_TRUE(driver.IsShown("WinPopUp")) << number;
        EXPECT_EQ(platform::Prefs::GetInt("CURREN_LEVEL"), number + 1);
        if (number == kBarLevelCount) {
            continue;  // what follows the last level is its own test
        }
        ASSERT_TRUE(driver.TapNamed("BtnNext"));
        EXPECT_EQ(TileBarDriver::LevelText(), "Level " + std::to_string(number + 1));
        EXPECT_FALSE(driver.IsShown("WinPopUp"));
        driver.engine.LoadScene("Menu");
        driver.Seconds(0.1);
        driver.Open();
        EXPECT_EQ(TileBarDriver::LevelText(), "Level " + std::to_string(number + 1));
    }
}

TEST(TileBarScene, UndoWhileTheTileStillFliesSendsItBack) {
    TileBarDriver driver("undo", TILEBAR_DATA_DIR);
    driver.Open();
    Tile* tile = TileBarDriver::DealtTiles().back();  // on the top floor
    platform::SceneObject* floor = tile->object().parent();
    const glm::vec2 home = LocalXY(tile->object());
    driver.Tap(tile->object());
    ASSERT_FALSE(tile->isActive);
    ASSERT_TRUE(driver.TapNamed("BtnUndo"));
    driver.Seconds(1.2);
    EXPECT_EQ(tile->object().parent(), floor);
    EXPECT_EQ(LocalXY(tile->object()), home);
    EXPECT_TRUE(tile->isActive && tile->isClickable);
    EXPECT_EQ(TileBarDriver::Controller()->tilesInBar[0], nullptr);
}

// Bar [A, B, A, C] and an A: places 0, 2 and 4 empty at once, the As shrink away 0.3 s later,
// B and C close up to places 0 and 1, undo does nothing; the board emptied wins with tiles
// still in the bar.
TEST(TileBarScene, TripleLeavesTheBarAndTheRestClosesUp) {
    TemplateFolder data;
    data.Write(1, R"({"floors":[{"placeholders":[[-375,0],[-225,0],[-75,0],[75,0],[225,0],)"
                  R"([375,0]]}],"TypeOfLevel":[1,2,3,4],"TileAmount":[3,1,1,1]})");
    TileBarDriver driver("triple", data.root());
    driver.Open();
    std::vector<Tile*> byKind[5];
    for (Tile* t : TileBarDriver::DealtTiles()) {
        byKind[t->tileType].push_back(t);
    }
    for (Tile* t : {byKind[1][0], byKind[2][0], byKind[1][1], byKind[3][0], byKind[1][2]}) {
        driver.Tap(t->object());
    }
    LevelController& level = *TileBarDriver::Controller();
    EXPECT_EQ(level.tilesInBar[0], nullptr);
    EXPECT_EQ(level.tilesInBar[1], byKind[2][0]);
    EXPECT_EQ(level.tilesInBar[2], nullptr);
    EXPECT_EQ(level.tilesInBar[3], byKind[3][0]);
    EXPECT_EQ(level.tilesInBar[4], nullptr);
    ASSERT_TRUE(driver.TapNamed("BtnUndo"));
    driver.Seconds(1.0);
    EXPECT_FALSE(byKind[1][2]->object().activeSelf()) << "shrunk away";
    EXPECT_EQ(level.tilesInBar[0], byKind[2][0]);
    EXPECT_EQ(level.tilesInBar[1], byKind[3][0]);
    EXPECT_EQ(LocalXY(byKind[3][0]->object()), glm::vec2(BarPlaceX(1), 0.0f));
    EXPECT_FALSE(driver.IsShown("WinPopUp"));
    driver.Tap(byKind[4][0]->object());
    driver.Seconds(1.2);
    EXPECT_TRUE(driver.IsShown("WinPopUp")) << "won with tiles still in the bar";
}

// An empty level is won at the first check; after the last level the next is drawn from
// 1 to 19 and stored.
TEST(TileBarScene, AfterTheLastLevelTheNextIsDrawnBelowIt) {
    TemplateFolder data;
    for (int n = 1; n <= kBarLevelCount; ++n) {
        data.Write(n, kEmptyLevel);
    }
    TileBarDriver driver("wrap", data.root());
    platform::Prefs::SetInt("CURREN_LEVEL", kBarLevelCount);
    driver.Open(0.4);
    EXPECT_FALSE(driver.IsShown("WinPopUp"));
    driver.Seconds(1.2);
    ASSERT_TRUE(driver.IsShown("WinPopUp"));
    ASSERT_TRUE(driver.TapNamed("BtnNext"));
    const int next = GameManager_Tavrel::instance->currentLevel;
    EXPECT_GE(next, 1);
    EXPECT_LT(next, kBarLevelCount);
    EXPECT_EQ(platform::Prefs::GetInt("CURREN_LEVEL"), next);
}

// The stored level is where the scene starts; one past the last is drawn below it, and a value
// out of range starts level 1.
TEST(TileBarScene, TheSceneStartsAtTheStoredLevel) {
    TemplateFolder data;
    for (int n = 1; n <= kBarLevelCount; ++n) {
        data.Write(n, kEmptyLevel);
    }
    const struct {
        int stored;
        int low;
        int high;
    } cases[] = {{7, 7, 7},
                 {kBarLevelCount, kBarLevelCount, kBarLevelCount},
                 {kBarLevelCount + 1, 1, kBarLevelCount - 1},
                 {0, 1, 1},
                 {-5, 1, 1},
                 {kBarLevelCount + 2, 1, 1}};
    for (const auto& c : cases) {
        TileBarDriver driver("stored", data.root());
        platform::Prefs::SetInt("CURREN_LEVEL", c.stored);
        driver.Open(0.1);
        const int level = GameManager_Tavrel::instance->currentLevel;
        EXPECT_GE(level, c.low) << c.stored;
        EXPECT_LE(level, c.high) << c.stored;
    }
}

// A faulty template (fewer placeholders than tiles) and a missing one are refused with a
// diagnostic and a message on screen.
TEST(TileBarScene, FaultyOrMissingTemplateIsRefusedOnScreen) {
    TemplateFolder data;
    data.Write(1, R"({"floors":[{"placeholders":[[0,0],[150,0]]}],"TypeOfLevel":[1],)"
                  R"("TileAmount":[3]})");
    for (const int stored : {1, 20}) {
        TileBarDriver driver("refused", data.root());
        platform::Prefs::SetInt("CURREN_LEVEL", stored);
        driver.Open();
        EXPECT_EQ(GameManager_Tavrel::instance->level, nullptr) << stored;
        EXPECT_TRUE(driver.IsShown("Message")) << stored;
    }
}

}  // namespace
}  // namespace tilematch::tilebar
