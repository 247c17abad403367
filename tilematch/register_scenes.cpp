/*
 * Enters the four Tile Match scenes in the engine's scene list, each with a name, an index and a
 * builder wrapped by FittedToScreen.
 */
#include "tilematch/register_scenes.h"

#include <string>

#include "platform/scene/engine.h"
#include "tilematch/config.h"
#include "tilematch/menu/menu_scene.h"
#include "tilematch/play_scene.h"
#include "tilematch/tilebar/game_manager_tavrel.h"
#include "tilematch/tilebar/tilebar_scene.h"
#include "view/scene_fitting.h"

namespace tilematch {

// Has to run before a scene is loaded by one of these names, as the play scene does with
// kSceneMenu.
void RegisterTileMatchScenes(platform::Engine& engine) {
    auto& scenes = engine.scenes();
    scenes.Register(std::string(kSceneLoad), 13, FittedToScreen(BuildLoadScene));
    scenes.Register(std::string(kSceneMenu), 16, FittedToScreen(BuildMenuScene));
    scenes.Register(std::string(kScenePlay), 17, FittedToScreen(BuildPlayScene));
    scenes.Register(std::string(tilebar::kSceneTileBar), -1,
                    FittedToScreen(tilebar::BuildTileBarScene));
}

}  // namespace tilematch
