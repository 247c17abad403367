/*
 * Registers the menu, game and shop scenes with the engine, each under a name and a build index,
 * passing its builder wrapped in FittedToScreen instead of building any scene here.
 */
#include "watersort/register_scenes.h"

#include <string>

#include "view/scene_fitting.h"
#include "watersort/keys.h"
#include "watersort/scenes.h"

void RegisterWaterSortScenes(platform::Engine& engine) {
    using namespace watersort;
    engine.scenes().Register(std::string(kSceneMenu), kMenuBuildIndex,
                             FittedToScreen(BuildMenuScene));
    engine.scenes().Register(std::string(kSceneGame), kGameBuildIndex,
                             FittedToScreen(BuildGameScene));
    engine.scenes().Register(std::string(kSceneShop), kShopBuildIndex,
                             FittedToScreen(BuildShopScene));
}
