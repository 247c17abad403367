// A look and a trail bought in the menu's store, then worn by the vehicles of the next level.
#include <gtest/gtest.h>

#include "parkingjam/gameplay_handler.h"
#include "parkingjam/movement_script.h"
#include "parkingjam/parkingjam_scenes.h"
#include "platform/core/resources.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_effect.h"
#include "shell/progress/store_catalogue.h"
#include "tests/parkingjam_menu/menu_fixture.h"

namespace {

using parkingjam::MovementScript;

class StoreToLevelTest : public menu_testing::MenuTest {
  protected:
    // The base constructor has already built the engine and registered an empty "ParkingJam";
    // registering the real scenes afterwards is what makes Play lead to an actual level. An engine
    // made later by Restart() would not have them.
    StoreToLevelTest() {
        platform::Resources::SetRoot(PARKINGJAM_DATA_DIR);
        RegisterParkingJamScenes(*engine);
    }
    ~StoreToLevelTest() override { platform::Resources::ResetRootForTesting(); }
};

TEST_F(StoreToLevelTest, ABoughtLookAndTrailShowOnTheNextLevel) {
    SetProgress([](SaveData& s) {
        s.Coins = 10000;
        s.ParkingLevel = 3;
    });
    Open();
    OpenThrough("Canvas/ParkingJamMenu/Entries/StoreButton");
    Tap("Panels/StorePanel/Card/VehiclesPanel/Vehicle2/PriceButton");
    Tap("Panels/StorePanel/Card/TrailsTab");
    Tap("Panels/StorePanel/Card/TrailsPanel/Trail4/PriceButton");
    // Stops here if a purchase failed, since the checks on the vehicles would then say nothing
    // about the store.
    ASSERT_EQ(save().currentVehiclePack, 2);
    ASSERT_EQ(save().currentTrailPack, 4);
    input->QueueBackKey();  // closes the store
    Seconds(0.5);
    Tap("Canvas/ParkingJamMenu/PlayButton");
    // The handler's instance is tested first because it may still be null while the level loads.
    // The wait is capped at 600 frames, so a level that never becomes playable cannot hang the
    // test.
    for (int frame = 0; frame < 600 && !(parkingjam::GameplayHandler::instance &&
                                         parkingjam::GameplayHandler::instance->swipingEnabled);
         ++frame) {
        engine->StepFrames(1);
    }
    engine->StepFrames(2);
    ASSERT_EQ(engine->activeSceneName(), "ParkingJam");
    // Catalogue entries and store cards share their index: Vehicle2 is kLooks[2] and Trail4 is
    // kTrails[4].
    const auto& look = store_catalogue::kLooks[2];
    const platform::Color trail = store_catalogue::kTrails[4].colour.WithAlpha(0.8f);
    const auto vehicles = engine->FindBehaviours<MovementScript>();
    // With no vehicles the loop below would pass without checking anything.
    ASSERT_FALSE(vehicles.empty());
    for (const MovementScript* v : vehicles) {
        const platform::SceneObject* shown = v->bodyParent->child(2);
        EXPECT_TRUE(shown->activeInHierarchy()) << v->object().name();
        bool painted = false;
        // One part in the look's body colour is enough; the other parts may have colours of their
        // own.
        for (const auto* part : shown->GetBehavioursInChildren<platform::MeshRenderer>()) {
            painted |= part->color == look.body;
        }
        EXPECT_TRUE(painted) << v->object().name();
        const platform::SceneObject* trails = v->tyresTrail.get();
        ASSERT_NE(trails, nullptr);
        bool found = false;
        for (size_t k = 0; k < trails->childCount(); ++k) {
            const auto* effect = trails->child(k)->GetBehaviour<platform::ParticleEffect>();
            // Destroyed children can still be listed under their parent, so they are left out of
            // the match.
            found |= !trails->child(k)->isDestroyed() && effect->startColor == trail;
        }
        EXPECT_TRUE(found) << v->object().name();
    }
}

}  // namespace
