// A player's whole way through a challenge level: bought in the menu, played, paid, and shown
// cleared when the menu opens again.
#include <string>
#include <vector>

#include "parkingjam_menu/menu_scene.h"
#include "platform/core/key_value_store.h"
#include "platform/physics/physics_world.h"
#include "platform/ui/ui_text.h"
#include "tests/parkingjam/scene/proven_swipes.h"
#include "tests/parkingjam/scene/scene_fixture.h"

namespace parkingjam::testing {
namespace {

// The number passed to ProvenSwipes below. It has to match the level that the menu's Challenge1
// button opens, because each swipe names its vehicle by position in that level's list.
constexpr int kFirstChallengeAsset = 150;

class ChallengeTourTest : public SceneTest {
  protected:
    ChallengeTourTest() {
        engine.System<platform::PhysicsWorld>();
        RegisterParkingJamMenuScenes(engine);
        // Empty builders are enough here: the names can be loaded, but nothing is built for them.
        for (const char* name :
             {"gameplay", "LotManagementAStar", "Loading", "MainMenu_WaterSort"}) {
            engine.scenes().Register(name, -1, [](platform::Engine&) {});
        }
    }

    bool InScene(const std::string& name) { return engine.activeSceneName() == name; }
    std::string TextOf(const std::string& path) {
        platform::SceneObject* object = engine.Find(path, true);
        auto* text = object ? object->GetBehaviour<platform::UiText>() : nullptr;
        return text ? text->text : "<none>";
    }
};

TEST_F(ChallengeTourTest, AChallengeBoughtInTheMenuIsPlayedPaidAndShownCleared) {
    SetProgress(11, 1000);
    platform::Prefs::SetInt("PowerUpsGift", 1);
    ASSERT_TRUE(engine.LoadSceneNow("MainMenu"));
    Seconds(1.1);
    Click("Canvas/ParkingJamMenu/Entries/ChallengesButton");
    Seconds(0.5);
    Click("Panels/ChallengesPanel/Card/Challenge1");
    ASSERT_TRUE(StepUntil([&] { return InScene("ParkingJam") && Ready(); }, 6.0));
    // The purchase takes 400 of the 1000 coins before the level is played; the win below adds 800,
    // which gives the 1400 shown in the menu.
    EXPECT_EQ(SaveData::Instance->Coins, 600);
    EXPECT_EQ(TextOf("Canvas/HUD/TopBar/LevelText"), "CHALLENGE #  1");
    Seconds(2.5);  // the screen fades in from the menu
    Click("Canvas/ChallengeIntro/Card/IntroOkButton");
    ASSERT_FALSE(IsShown("Canvas/ChallengeIntro"));

    // Taken once before the first swipe, so swipe.vehicle keeps meaning the same vehicle while
    // others leave.
    const std::vector<MovementScript*> vehicles = Vehicles();
    for (const Swipe& swipe : ProvenSwipes(kFirstChallengeAsset)) {
        ASSERT_LT(swipe.vehicle, static_cast<int>(vehicles.size()));
        MovementScript& vehicle = *vehicles[static_cast<size_t>(swipe.vehicle)];
        if (IsShown("Canvas/CompletePanel")) {
            break;
        }
        Drive(vehicle, swipe.direction == SwipeDirection::Forward);
        // The next swipe counts on this vehicle having left or come to rest. A vehicle held at its
        // exit point has stayBool false, so it does not pass for one at rest.
        ASSERT_TRUE(StepUntil(
            [&] { return vehicle.boundaryFlag || (!vehicle.startMoving && vehicle.stayBool); },
            10.0));
    }
    ASSERT_TRUE(StepUntil([&] { return IsShown("Canvas/CompletePanel"); }, 10.0));
    EXPECT_EQ(SaveData::Instance->Coins, 600 + 800);
    EXPECT_EQ(platform::Prefs::GetInt("ChallangeCleared1"), 1);

    Seconds(3.0);  // the interstitial after the win
    Click("Canvas/CompletePanel/Card/Buttons/ChallengeCompleteButtons/ChallengeHomeButton");
    ASSERT_TRUE(StepUntil([&] { return InScene("MainMenu"); }, 6.0));
    Seconds(1.1);
    EXPECT_FALSE(GameManager::Instance().isChallangeLevel);
    EXPECT_EQ(TextOf("Canvas/TopBar/CoinsPill/Count"), "1400");
    Click("Canvas/ParkingJamMenu/Entries/ChallengesButton");
    Seconds(0.5);
    EXPECT_TRUE(IsShown("Panels/ChallengesPanel/Card/Challenge1/Cleared"));
    // The neighbouring challenge guards against a menu that marks more than the one just won.
    EXPECT_FALSE(IsShown("Panels/ChallengesPanel/Card/Challenge2/Cleared"));
}

}  // namespace
}  // namespace parkingjam::testing
