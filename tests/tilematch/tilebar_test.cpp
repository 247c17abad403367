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

// A headless engine with the "TileBar" scene, its own store and the shipped templates.
class TileBarScene : public ::testing::Test {
  protected:
    void SetUp() override {
        folder_ = std::filesystem::temp_directory_path() /
                  ("tilebar_" + std::to_string(::getpid()) + "_" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        platform::Random::Seed(11);
        platform::Prefs::Open(folder_ / "prefs.sqlite");
        platform::Prefs::DeleteAll();
        platform::Resources::SetRoot(TILEBAR_DATA_DIR);
        engine_ = std::make_unique<platform::Engine>();
        auto& ui = engine_->System<platform::UiSystem>();
        auto render = std::make_unique<platform::RenderSystem>();
        render->AddOverlayPainter(platform::UiSystem::kPaintOrder,
                                  [&ui](platform::DrawList& list) { ui.Paint(list); });
        engine_->AddSystem(std::move(render));
        input_ = &engine_->System<platform::InputSystem>();
        engine_->scenes().Register("TileBar", -1, BuildTileBarScene);
        engine_->scenes().Register("Menu", -1, [](platform::Engine&) {});
    }
    void TearDown() override {
        engine_.reset();
        platform::Prefs::Close();
        platform::Resources::ResetRootForTesting();
        std::filesystem::remove_all(folder_);
    }

    void Open(double settle = 0.8) {
        engine_->LoadScene("TileBar");
        engine_->StepSeconds(settle);
    }
    void TapObject(const platform::SceneObject& o) {
        const glm::vec2 at = o.GetBehaviour<platform::RectTransform>()->frame().Box().center;
        input_->QueuePointerDown(at);
        engine_->StepFrames(1);
        input_->QueuePointerUp(at);
        engine_->StepFrames(1);
    }
    void TapNamed(const std::string& name) {
        platform::SceneObject* o = engine_->Find(name);
        ASSERT_NE(o, nullptr) << name;
        TapObject(*o);
    }
    static LevelController* Controller() {
        return GameManager_Tavrel::instance->level->GetBehaviourInChildren<LevelController>();
    }
    // The dealt tiles in deal order, with the board the model makes of them.
    static std::vector<Tile*> DealtTiles() {
        std::vector<Tile*> tiles;
        for (platform::SceneObject* floor : Controller()->floors) {
            for (const auto& child : floor->children()) {
                Tile* tile = child->GetBehaviour<Tile>();
                if (tile && !child->isDestroyed() && tile->tileType > 0) {
                    tiles.push_back(tile);
                }
            }
        }
        return tiles;
    }
    static BarBoard ModelOf(const std::vector<Tile*>& tiles, int number) {
        std::ifstream in(std::string(TILEBAR_DATA_DIR) + "/" + BarLevelResourcePath(number) +
                         ".json");
        std::string text((std::istreambuf_iterator<char>(in)), {});
        std::vector<int> kinds;
        for (const Tile* t : tiles) {
            kinds.push_back(t->tileType);
        }
        return BarBoard(*ReadBarLevel(text).level, kinds);
    }
    [[nodiscard]] std::string LevelText() const {
        return GameManager_Tavrel::instance->levelLabel->text;
    }

    std::unique_ptr<platform::Engine> engine_;
    platform::InputSystem* input_ = nullptr;

  private:
    std::filesystem::path folder_;
};

TEST_F(TileBarScene, NothingIsTappableBeforeTheFirstCheck) {
    Open(0.3);
    const std::vector<Tile*> tiles = DealtTiles();
    ASSERT_FALSE(tiles.empty());
    TapObject(tiles.back()->object());
    EXPECT_TRUE(tiles.back()->isActive) << "a tap before the first board check does nothing";
    engine_->StepSeconds(0.4);
    EXPECT_TRUE(tiles.back()->isClickable);
}

// The strategy's winning taps played on the real scene: at every step the scene's tappable
// tiles are the model's; the win stores the next level, which the win screen opens, and a
// restart comes back to it.
TEST_F(TileBarScene, StrategyReplayWinsAndTheNextLevelIsRemembered) {
    platform::Prefs::SetInt("CURREN_LEVEL", 5);
    Open();
    ASSERT_EQ(LevelText(), "Level 5");
    const std::vector<Tile*> tiles = DealtTiles();
    BarBoard model = ModelOf(tiles, 5);
    const std::vector<int> taps = FindWinningTaps(model);
    ASSERT_FALSE(taps.empty());
    for (const int tap : taps) {
        std::vector<int> sceneTappable;
        for (size_t i = 0; i < tiles.size(); ++i) {
            if (tiles[i]->isClickable && tiles[i]->isActive) {
                sceneTappable.push_back(static_cast<int>(i));
            }
        }
        ASSERT_EQ(sceneTappable, model.Tappable());
        TapObject(tiles[static_cast<size_t>(tap)]->object());
        ASSERT_TRUE(model.Tap(tap));
        engine_->StepSeconds(0.9);  // the flight, a triple's wait and the close-up
    }
    engine_->StepSeconds(1.2);
    EXPECT_TRUE(engine_->Find("WinPopUp")->activeInHierarchy());
    EXPECT_EQ(platform::Prefs::GetInt("CURREN_LEVEL"), 6);
    TapNamed("BtnNext");
    EXPECT_EQ(LevelText(), "Level 6");
    EXPECT_FALSE(engine_->Find("WinPopUp", true)->activeInHierarchy());
    engine_->LoadScene("Menu");
    engine_->StepFrames(2);
    Open();
    EXPECT_EQ(LevelText(), "Level 6");
}

TEST_F(TileBarScene, UndoSendsTheLastTileBackToItsPlace) {
    Open();
    Tile* tile = DealtTiles().back();  // the top floor's last tile
    platform::SceneObject* floor = tile->object().parent();
    const glm::vec2 home = LocalXY(tile->object());
    TapObject(tile->object());
    ASSERT_FALSE(tile->isActive);
    TapNamed("BtnUndo");
    engine_->StepSeconds(1.2);
    EXPECT_EQ(tile->object().parent(), floor);
    EXPECT_EQ(LocalXY(tile->object()), home);
    EXPECT_TRUE(tile->isActive && tile->isClickable);
    EXPECT_EQ(Controller()->tilesInBar[0], nullptr);
}

TEST_F(TileBarScene, FaultyOrMissingTemplateIsRefusedOnScreen) {
    for (const int stored : {0, 20}) {
        const std::filesystem::path data =
            std::filesystem::temp_directory_path() / ("tilebar_data_" + std::to_string(::getpid()));
        std::filesystem::create_directories(data / "TileBar/Level");
        std::ofstream(data / "TileBar/Level/Level1.json")
            << R"({"floors":[{"placeholders":[[0,0],[150,0]]}],"TypeOfLevel":[1],"TileAmount":[3]})";
        platform::Resources::SetRoot(data);
        platform::Prefs::SetInt("CURREN_LEVEL", stored == 0 ? 1 : stored);
        platform::LogCapture log;
        Open();
        EXPECT_EQ(GameManager_Tavrel::instance->level, nullptr);
        EXPECT_TRUE(engine_->Find("Message")->activeInHierarchy()) << stored;
        std::filesystem::remove_all(data);
    }
}

}  // namespace
}  // namespace tilematch::tilebar
