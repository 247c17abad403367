/*
 * Ties the scene names to their builder functions, so it must run before either name is loaded.
 */
#include "parkingorder/parking_order_scenes.h"

#include "parkingorder/gameplay_scene.h"
#include "platform/scene/engine.h"

void RegisterParkingOrderScenes(platform::Engine& engine) {
    engine.scenes().Register("gameplay", -1, parkingorder::BuildGameplayScene);
    engine.scenes().Register("menu", -1, parkingorder::BuildMenuScene);
}
