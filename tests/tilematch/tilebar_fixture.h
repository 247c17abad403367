/*
 * Runs the "TileBar" scene without a window, taps it as a player would, and builds a rules model
 * of the same board to compare it with. The constructor prepares the store, random seed, resource
 * root, systems and scenes, and Open then loads the scene and lets it settle. Tests pass the
 * DealtTiles list to SceneTappable and ModelOf, so an index means the same tile in both. The
 * store, the resource root and GameManager_Tavrel::instance are shared by the process, so keep
 * only one driver alive at a time.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "platform/core/key_value_store.h"
#include "platform/core/random.h"
#include "platform/core/resources.h"
#include "platform/input/input_system.h"
#include "platform/render/render_system.h"
#include "platform/scene/engine.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_system.h"
#include "platform/ui/ui_text.h"
#include "tilematch/tilebar/game_manager_tavrel.h"
#include "tilematch/tilebar/level_controller.h"
#include "tilematch/tilebar/model/bar_board.h"
#include "tilematch/tilebar/tile.h"
#include "tilematch/tilebar/tilebar_scene.h"

namespace tilematch::tilebar::testing {

// A headless engine with the "TileBar" scene (and an empty "Menu"), its own key-value store
// and the templates under `dataDir`; tiles and buttons are tapped through the input system.
class TileBarDriver {
  public:
    // The process id in the folder name keeps test processes running side by side apart. A caller
    // may pass its own render system; otherwise a plain one is made.
    TileBarDriver(const std::string& name, const std::filesystem::path& dataDir,
                  std::unique_ptr<platform::RenderSystem> render = {})
        : folder_(std::filesystem::temp_directory_path() /
                  ("tilebar_" + std::to_string(::getpid()) + "_" + name)),
          dataDir_(dataDir) {
        // A test may build several drivers with the same name, so whatever is left in the folder
        // goes before the store is opened in it.
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        // A fixed seed, set before the scene can load, makes the random draws repeat from run to
        // run.
        platform::Random::Seed(11);
        platform::Prefs::Open(folder_ / "prefs.sqlite");
        platform::Prefs::DeleteAll();
        platform::Resources::SetRoot(dataDir);
        auto& ui = engine.System<platform::UiSystem>();
        if (!render) {
            render = std::make_unique<platform::RenderSystem>();
        }
        // Must come before the move below, which leaves `render` empty. The painter keeps a
        // reference to the UI system, which the same engine owns.
        render->AddOverlayPainter(platform::UiSystem::kPaintOrder,
                                  [&ui](platform::DrawList& list) { ui.Paint(list); });
        engine.AddSystem(std::move(render));
        input = &engine.System<platform::InputSystem>();
        // The scene is only registered here, so a test can still store "CURREN_LEVEL" before it
        // calls Open.
        engine.scenes().Register(std::string(kSceneTileBar), -1, BuildTileBarScene);
        engine.scenes().Register("Menu", -1, [](platform::Engine&) {});
    }
    ~TileBarDriver() {
        // The store is closed before its folder is deleted.
        platform::Prefs::Close();
        platform::Resources::ResetRootForTesting();
        std::filesystem::remove_all(folder_);
    }
    TileBarDriver(const TileBarDriver&) = delete;
    TileBarDriver& operator=(const TileBarDriver&) = delete;

    // Loads "TileBar" and steps past the floors' entry and the first board check.
    void Open(double settleSeconds = 0.8) {
        // A shorter time stops before the first board check: after 0.3 s no tile reacts to a tap
        // yet.
        engine.LoadScene(kSceneTileBar);
        engine.StepSeconds(settleSeconds);
    }
    void Seconds(double s) { engine.StepSeconds(s); }
    void Tap(const platform::SceneObject& o) {
        // The object must have a RectTransform. TapNamed checks this first and returns false if
        // there is none.
        const glm::vec2 at = o.GetBehaviour<platform::RectTransform>()->frame().Box().center;
        input->QueuePointerDown(at);
        engine.StepFrames(1);
        input->QueuePointerUp(at);
        engine.StepFrames(1);
    }
    // False when no live object has that name.
    bool TapNamed(const std::string& name) {
        platform::SceneObject* o = engine.Find(name);
        if (!o || !o->GetBehaviour<platform::RectTransform>()) {
            return false;
        }
        Tap(*o);
        return true;
    }
    [[nodiscard]] bool IsShown(const std::string& name) const {
        const platform::SceneObject* o = engine.Find(name, true);
        return o && o->activeInHierarchy();
    }

    // Null while there is no manager or no level, as after a refused template. DealtTiles uses the
    // result unchecked and so needs a loaded level.
    [[nodiscard]] static LevelController* Controller() {
        GameManager_Tavrel* manager = GameManager_Tavrel::instance;
        return manager && manager->level ? manager->level->GetBehaviourInChildren<LevelController>()
                                         : nullptr;
    }
    [[nodiscard]] static std::string LevelText() {
        return GameManager_Tavrel::instance->levelLabel->text;
    }
    // The dealt tiles in deal order (floors bottom-up, placeholders in order).
    [[nodiscard]] static std::vector<Tile*> DealtTiles() {
        // Only children of the floors are found, so take the list before tapping, while the tiles
        // are still there. Destroyed children and those without a positive type are left out.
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
    // The indexes of `tiles` that the scene lets the player tap now.
    [[nodiscard]] static std::vector<int> SceneTappable(const std::vector<Tile*>& tiles) {
        std::vector<int> found;
        for (size_t i = 0; i < tiles.size(); ++i) {
            // The board check sets isClickable and a tap clears isActive, so both are needed. The
            // indexes come out in rising order and can be compared directly with the model's list.
            if (tiles[i]->isClickable && tiles[i]->isActive) {
                found.push_back(static_cast<int>(i));
            }
        }
        return found;
    }
    // The rules model of the dealt board of level `number`.
    [[nodiscard]] BarBoard ModelOf(const std::vector<Tile*>& tiles, int number) const {
        // The layout is read from the template, but the kinds come from the scene's tiles, since
        // the deal decides which tile gets which kind. `number` must be the level on screen and
        // its template one that ReadBarLevel accepts.
        std::ifstream in(dataDir_ / (BarLevelResourcePath(number) + ".json"));
        const std::string text((std::istreambuf_iterator<char>(in)), {});
        std::vector<int> kinds;
        for (const Tile* t : tiles) {
            kinds.push_back(t->tileType);
        }
        return BarBoard(*ReadBarLevel(text).level, kinds);
    }

    platform::Engine engine;
    platform::InputSystem* input = nullptr;

  private:
    std::filesystem::path folder_;
    std::filesystem::path dataDir_;
};

}  // namespace tilematch::tilebar::testing
