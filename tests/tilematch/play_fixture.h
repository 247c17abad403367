#pragma once

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "platform/audio/audio_output.h"
#include "platform/audio/audio_system.h"
#include "platform/core/device.h"
#include "platform/core/key_value_store.h"
#include "platform/core/random.h"
#include "platform/core/resources.h"
#include "platform/input/input_system.h"
#include "platform/render/camera.h"
#include "platform/render/render_system.h"
#include "platform/scene/engine.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_system.h"
#include "tilematch/board/board_play.h"
#include "tilematch/board/play_strategy.h"
#include "tilematch/config.h"
#include "tilematch/game_level_manager.h"
#include "tilematch/game_play_manager.h"
#include "tilematch/item_tile.h"
#include "tilematch/play_scene.h"

namespace tilematch::testing {

// A headless engine with the "Play" scene registered (and an empty "Menu"), its own key-value
// store and the shipped templates; tiles and buttons are tapped through the input system.
class PlayDriver {
  public:
    explicit PlayDriver(const std::string& name,
                        std::unique_ptr<platform::RenderSystem> render = {}) {
        folder_ = std::filesystem::temp_directory_path() /
                  ("tm_" + std::to_string(::getpid()) + "_" + name);
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        platform::ResetDevice();
        platform::Random::Seed(7);
        platform::Prefs::Open(folder_ / "prefs.sqlite");
        platform::Prefs::DeleteAll();
        platform::Resources::SetRoot(TILEMATCH_DATA_DIR);
        Config::ResetForTesting();
        engine.AddSystem(
            std::make_unique<platform::AudioSystem>(std::make_unique<platform::SilentOutput>()));
        auto& ui = engine.System<platform::UiSystem>();
        if (!render) {
            render = std::make_unique<platform::RenderSystem>();
        }
        render->AddOverlayPainter(platform::UiSystem::kPaintOrder,
                                  [&ui](platform::DrawList& list) { ui.Paint(list); });
        engine.AddSystem(std::move(render));
        input = &engine.System<platform::InputSystem>();
        engine.scenes().Register(std::string(kScenePlay), -1, BuildPlayScene);
        engine.scenes().Register(std::string(kSceneMenu), -1, [](platform::Engine&) {});
    }
    ~PlayDriver() {
        Config::ResetForTesting();
        platform::Prefs::Close();
        platform::Resources::ResetRootForTesting();
        std::filesystem::remove_all(folder_);
    }
    PlayDriver(const PlayDriver&) = delete;
    PlayDriver& operator=(const PlayDriver&) = delete;

    // Stores the level as reached, loads "Play" and waits until the board can be tapped.
    void StartLevel(int level, double settleSeconds = 2.0) {
        platform::Prefs::SetInt("CURR_LEVEL", level);
        Config::LoadAll();
        engine.LoadScene(kScenePlay);
        engine.StepSeconds(settleSeconds);
    }
    void Seconds(double s) { engine.StepSeconds(s); }

    void TapScreen(glm::vec2 p) {
        input->QueuePointerDown(p);
        engine.StepFrames(1);
        input->QueuePointerUp(p);
        engine.StepFrames(1);
    }
    [[nodiscard]] glm::vec2 ScreenOf(const ItemTile& tile) const {
        const glm::vec3 s = platform::Camera::main()->WorldToScreenPoint(tile.object().position());
        return {s.x, s.y};
    }
    // Taps the tile of a position; false when that tile is gone.
    bool TapTile(int index) {
        ItemTile* tile = Board()->listItemTiles[static_cast<std::size_t>(index)].get();
        if (tile) {
            TapScreen(ScreenOf(*tile));
        }
        return tile != nullptr;
    }
    void TapItemTile(const ItemTile& tile) { TapScreen(ScreenOf(tile)); }
    // Taps an interface object by name (its rectangle's centre), searched under `under` when
    // given.
    bool TapNamed(const std::string& name, const std::string& under = "") {
        platform::SceneObject* root = under.empty() ? nullptr : engine.Find(under);
        platform::SceneObject* o = root ? root->FindInChildren(name) : engine.Find(name);
        auto* rect = o ? o->GetBehaviour<platform::RectTransform>() : nullptr;
        if (!rect) {
            return false;
        }
        TapScreen(rect->frame().Box().center);
        return true;
    }

    [[nodiscard]] bool IsShown(const std::string& name) const {
        const platform::SceneObject* o = engine.Find(name, true);
        return o && o->activeInHierarchy();
    }
    // The board's tiles that can be tapped now.
    [[nodiscard]] static std::vector<ItemTile*> Touchable() {
        std::vector<ItemTile*> tiles = Board()->BoardTiles();
        std::erase_if(tiles, [](const ItemTile* t) { return !t->GetTouch_Avaiable(); });
        return tiles;
    }
    // Whether the scene's touchable tiles are exactly the model's tappable positions.
    [[nodiscard]] static bool TouchableMatches(const BoardPlay& model) {
        std::vector<int> scene;
        for (const ItemTile* tile : Touchable()) {
            scene.push_back(tile->indexShowTile);
        }
        std::sort(scene.begin(), scene.end());
        return scene == model.Touchable();
    }

    [[nodiscard]] static GameLevelManager* Board() { return GameLevelManager::instance; }
    [[nodiscard]] static GamePlayManager* Game() { return GamePlayManager::instance; }

    // The board as dealt, for the playing strategy: kinds, floors and covering by position.
    [[nodiscard]] static BoardPlay ModelOfBoard() {
        const GameLevelManager& board = *Board();
        std::vector<int> kinds;
        std::vector<int> floors;
        for (const ItemTileData& data : board.listItemTileDatas) {
            kinds.push_back(data.itemType);
            floors.push_back(data.floorIndex);
        }
        return BoardPlay(kinds, floors,
                         CoveringTiles(board.levelTemplate, board.listItemTileDatas));
    }

    // Plays on to the end by taps chosen by the strategy, keeping `model` in step; answers the
    // model's outcome.
    BoardPlay::Outcome PlayWithStrategy(BoardPlay& model, double secondsBetweenTaps = 0.35) {
        PlayStrategy strategy;
        while (model.outcome() == BoardPlay::Outcome::Playing) {
            const int tap = strategy.ChooseTap(model);
            if (tap < 0 || !TouchableMatches(model) || !TapTile(tap)) {
                break;
            }
            model.Tap(tap);
            Seconds(secondsBetweenTaps);
        }
        Seconds(2.0);
        return model.outcome();
    }

    platform::Engine engine;
    platform::InputSystem* input = nullptr;

  private:
    std::filesystem::path folder_;
};

}  // namespace tilematch::testing
