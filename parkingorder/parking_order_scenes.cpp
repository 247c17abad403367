/*
 * Hands the engine two scene builders, each wrapped in FittedToScreen, so loading by name runs the
 * wrapped one.
 */
#include "parkingorder/parking_order_scenes.h"

#include "parkingorder/gameplay_scene.h"
#include "platform/scene/engine.h"
#include "view/scene_fitting.h"

void RegisterParkingOrderScenes(platform::Engine& engine) {
    engine.scenes().Register("gameplay", -1, FittedToScreen(parkingorder::BuildGameplayScene));
    engine.scenes().Register("menu", -1, FittedToScreen(parkingorder::BuildMenuScene));
}
