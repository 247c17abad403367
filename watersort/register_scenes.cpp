/*
 * Ties each Water Sort scene's name and build index to the function that builds it, so either can
 * be used for loading.
 */
#include "watersort/register_scenes.h"

#include <string>

#include "watersort/keys.h"
#include "watersort/scenes.h"

void RegisterWaterSortScenes(platform::Engine& engine) {
    using namespace watersort;
    engine.scenes().Register(std::string(kSceneMenu), kMenuBuildIndex, BuildMenuScene);
    engine.scenes().Register(std::string(kSceneGame), kGameBuildIndex, BuildGameScene);
    engine.scenes().Register(std::string(kSceneShop), kShopBuildIndex, BuildShopScene);
}
