// Tile Match as a player reaches it: the program's real scenes, from the hub card through the
// loading chain to the menu, a level played by taps to its win, and home to the menu again.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/compendium_scenes.h"
#include "platform/app/app_options.h"
#include "platform/audio/audio_output.h"
#include "platform/audio/audio_system.h"
#include "platform/core/key_value_store.h"
#include "platform/core/log.h"
#include "platform/core/persistent_data.h"
#include "platform/core/random.h"
#include "platform/input/input_system.h"
#include "platform/render/camera.h"
#include "platform/render/render_system.h"
#include "platform/scene/engine.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_system.h"
#include "platform/ui/ui_text.h"
#include "tests/platform/core/temp_folder.h"
#include "tilematch/board/board_play.h"
#include "tilematch/board/play_strategy.h"
#include "tilematch/board/tile_layout.h"
#include "tilematch/config.h"
#include "tilematch/game_level_manager.h"
#include "tilematch/item_tile.h"

namespace tilematch::testing {
namespace {

// Each test gets its own folder, engine and preference store. The engine is declared after the
// folder and so is destroyed before it, while TearDown closes the store with both still alive.
class WholePathTest : public ::testing::Test {
  protected:
    // The data folder and preference store are set before the first scene loads, so whatever the
    // scenes read or save goes to the temporary folder.
    void SetUp() override {
        platform::PersistentData::SetFolder(folder.path());
        platform::Prefs::Open(folder / "prefs.sqlite");
        // A fixed seed makes draws from this generator repeat from run to run.
        platform::Random::Seed(11);
        platform::Log::SetEcho(false);
        Config::ResetForTesting();
        platform::AppOptions options;
        options.headless = true;
        compendium::ApplyServiceOptions(options);
        engine.System<platform::UiSystem>();
        engine.System<platform::RenderSystem>();
        engine.AddSystem(
            std::make_unique<platform::AudioSystem>(std::make_unique<platform::SilentOutput>()));
        compendium::RegisterAllScenes(engine);
        ASSERT_TRUE(engine.LoadSceneNow(compendium::FirstScene(options)));
    }
    void TearDown() override {
        // Config, Prefs and the data folder are process-wide, so they are reset here or the next
        // test in the same process would inherit them.
        Config::ResetForTesting();
        platform::Prefs::Close();
        platform::PersistentData::ResetFolderForTesting();
    }

    // Press and release go into separate frames, so the scene gets a whole tap spread over two
    // steps and not both ends at once.
    void TapScreen(glm::vec2 point) {
        input.QueuePointerDown(point);
        engine.StepFrames(1);
        input.QueuePointerUp(point);
        engine.StepFrames(1);
    }
    // A fatal assertion returns only from this helper, so after a missing object the calling test
    // is marked failed but carries on.
    void Click(const std::string& name) {
        platform::SceneObject* object = engine.Find(name);
        auto* rect = object ? object->GetBehaviour<platform::RectTransform>() : nullptr;
        ASSERT_NE(rect, nullptr) << name << " is not on screen";
        TapScreen(rect->frame().Box().center);
    }
    [[nodiscard]] std::string TextOf(const std::string& name) const {
        platform::SceneObject* object = engine.Find(name);
        auto* text = object ? object->GetBehaviour<platform::UiText>() : nullptr;
        return text ? text->text : "<none>";
    }

    // Plays the board to its end by the level tool's strategy, tapping each chosen tile.
    BoardPlay::Outcome PlayBoard() {
        // The instance must exist, which the test asserts before calling this.
        const GameLevelManager& board = *GameLevelManager::instance;
        std::vector<int> kinds;
        std::vector<int> floors;
        for (const ItemTileData& data : board.listItemTileDatas) {
            kinds.push_back(data.itemType);
            floors.push_back(data.floorIndex);
        }
        // Kinds and floors were pushed in list order, so a model index is also the index of the
        // scene's tile. That lets the strategy's choice be tapped on screen.
        BoardPlay model(kinds, floors, CoveringTiles(board.levelTemplate, board.listItemTileDatas));
        PlayStrategy strategy;
        while (model.outcome() == BoardPlay::Outcome::Playing) {
            const int tap = strategy.ChooseTap(model);
            ItemTile* tile =
                tap < 0 ? nullptr : board.listItemTiles[static_cast<std::size_t>(tap)].get();
            // With no tile to tap the outcome is still Playing, so the caller's check for Won
            // fails and the loop cannot spin forever.
            if (!tile) {
                break;
            }
            // Tiles are placed in world space, so the position goes through the main camera to
            // become a screen point, unlike the widgets in Click.
            const glm::vec3 at =
                platform::Camera::main()->WorldToScreenPoint(tile->object().position());
            TapScreen({at.x, at.y});
            // The model takes the same tap as the scene to keep the two in step, then the scene
            // gets time to act on it before the next choice.
            model.Tap(tap);
            engine.StepSeconds(0.45);
        }
        engine.StepSeconds(2.0);
        // This is the model's result; the test looks for WinPopup separately to see that the scene
        // agrees.
        return model.outcome();
    }

    platform::testing::TempFolder folder;
    platform::Engine engine;
    platform::InputSystem& input = engine.System<platform::InputSystem>();
};

TEST_F(WholePathTest, FromTheHubCardToTheMenuThroughAWonLevel) {
    platform::Prefs::SetInt("CURR_LEVEL", 2);
    engine.StepSeconds(7.5);  // consent and splash
    ASSERT_EQ(engine.activeSceneName(), "MainMenu");
    Click("TileMatchCard");
    engine.StepSeconds(3.0);
    ASSERT_EQ(engine.activeSceneName(), "Menu");
    EXPECT_EQ(TextOf("LevelText"), "Level: 2");

    engine.StepSeconds(1.0);
    Click("BtnPlay");
    engine.StepSeconds(3.0);
    ASSERT_EQ(engine.activeSceneName(), "Play");
    ASSERT_NE(GameLevelManager::instance, nullptr);
    ASSERT_EQ(PlayBoard(), BoardPlay::Outcome::Won);
    ASSERT_NE(engine.Find("WinPopup"), nullptr);
    const int stars = Config::LevelStar(2);
    EXPECT_GE(stars, 1);
    // The store started empty and this is the one level played, so the chest total must equal this
    // level's stars.
    EXPECT_EQ(Config::GetChestCountStar(), stars);
    const int coins = Config::GetCoin();
    Click("BtnClaim");
    EXPECT_GT(Config::GetCoin(), coins);

    Click("BtnHome");
    engine.StepSeconds(2.0);
    ASSERT_EQ(engine.activeSceneName(), "Menu");
    EXPECT_EQ(TextOf("LevelText"), "Level: 3");
    // The fallback of 0 keeps a missing key from passing as level 3.
    EXPECT_EQ(platform::Prefs::GetInt("CURR_LEVEL", 0), 3);
}

}  // namespace
}  // namespace tilematch::testing
