/*
 * Runs the barrier, pedestrian and hammer power-ups in a headless scene and checks the buttons
 * shown, the saved record and how vehicles, cones and walkers react. One test calls the rule
 * functions directly; the others prepare a level, the progress and the record's counts, and only
 * then open the scene, because it reads them as it opens. After that they click buttons, drive
 * vehicles and step simulated time, comparing the handler's flags with what is on screen. The
 * final suite repeats the rewarded video under four simulated ad outcomes.
 */
#include <fstream>
#include <sstream>
#include <string>

#include "parkingjam/model/level_lookup.h"
#include "parkingjam/power_up_rules.h"
#include "parkingjam/waypoints.h"
#include "platform/ads/ad_simulation.h"
#include "platform/core/device.h"
#include "platform/core/log.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/physics_world.h"
#include "platform/render/outline_highlight.h"
#include "platform/ui/button.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_text.h"
#include "services/firebase_analytics.h"
#include "services/my_ads_manager.h"
#include "tests/parkingjam/scene/scene_fixture.h"

namespace parkingjam::testing {
namespace {

using platform::ads::AdSimulationMode;

// Vehicle kind, the first value of a LevelOf entry. The other three are x, z and the heading in
// degrees: 0 faces +Z and 180 faces -Z.
constexpr int kShortCar = 0;
// Ends in a slash so that a slot name can follow directly; kOffer has none, so its children are
// joined with "/Card/...".
constexpr const char* kHud = "Canvas/HUD/";
constexpr const char* kOffer = "Canvas/PowerUpOffer";

// The record's power-up counts and tutorial flags as a player would have them.
struct PowerUps {
    int barriers = 0, pedestrians = 0, hammers = 0;
    // Tutorials count as seen unless a test says otherwise, so that no panel opens and blocks the
    // swipes of a test about something else.
    bool barrierSeen = true, pedestrianSeen = true, hammerSeen = true;
};

class PowerUpsTest : public SceneTest {
  protected:
    // Device and ad simulation state is shared by the whole process, so each test starts by
    // resetting it.
    PowerUpsTest() {
        platform::ResetDevice();
        platform::ads::ResetAdSimulation();
        engine.System<platform::PhysicsWorld>();
    }
    // The callback is static and would outlive the scene it calls into, so it is cleared before
    // the next test. The ad simulation is reset too, since the video tests change its mode.
    ~PowerUpsTest() override {
        MyAdsManager::onRewardedVideoCompleteEvent = nullptr;
        platform::ads::ResetAdSimulation();
    }

    // Replaces all the counts, tutorial flags and coins, then saves; leaving out the coins sets
    // them to 0. Call it before OpenScene. Values are written as given, which lets a test store
    // negative counts.
    void Give(const PowerUps& p, int coins = 0) {
        SaveData& save = *SaveData::Instance;
        save.BarrierPowerUps = p.barriers;
        save.CharacterPowerUps = p.pedestrians;
        save.HammerPowerUps = p.hammers;
        save.BarrierPowerUpTutorial = p.barrierSeen;
        save.CharacterPowerUpTutorial = p.pedestrianSeen;
        save.HammerPowerUpTutorial = p.hammerSeen;
        save.Coins = coins;
        Tarn_SaveLoad::SaveProgress();
    }

    // The ad services that live across scenes, loaded.
    void AddServices() {
        platform::SceneObject* services = engine.CreateObject("Services");
        // OpenScene loads a scene, and the services have to survive that.
        engine.DontDestroyOnLoad(services);
        services->AddBehaviour<MyAdsManager>();
        services->AddBehaviour<FirebaseAnalytics>();
        // Waits out the simulated load delay plus 2.2 seconds. The delay is read from the
        // simulation, so the wait follows it if it changes.
        Seconds(2.0 + platform::ads::AdSimulation().loadDelaySeconds + 0.2);
    }

    // A press and release on the same spot, as opposed to Drive, which swipes.
    void Press(const MovementScript& vehicle) {
        const glm::vec2 at = PressPointOf(vehicle.object());
        input.QueuePointerDown(at);
        engine.StepFrames(1);
        input.QueuePointerUp(at);
        engine.StepFrames(1);
    }

    std::string Text(const std::string& path) {
        platform::SceneObject* o = engine.Find(path, true);
        auto* text = o ? o->GetBehaviour<platform::UiText>() : nullptr;
        return text ? text->text : "<none>";
    }
    // Takes the bare slot name, without kHud. The button must exist, as nothing here checks for
    // null.
    bool Interactable(const std::string& slot) {
        return engine.Find(kHud + slot + "/Button")
            ->GetBehaviour<platform::Button>()
            ->interactable();
    }
    // A vehicle without an outline component counts as not flashing.
    static bool Flashing(const MovementScript& vehicle) {
        auto* flash = vehicle.object().GetBehaviour<platform::OutlineHighlight>();
        return flash && flash->highlighted();
    }
    // Reads the file on disk rather than SaveData::Instance, so a test can tell a change that was
    // saved from one that is only in memory. An unreadable file gives an empty string.
    std::string SavedFile() {
        std::ifstream in(Tarn_SaveLoad::GetSavePath());
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
};

// Adds one cone and one walker to a copy of the level. The arrays are parallel: index 0 of each
// describes the same cone or the same walker. The cone at (3, 2) stands clear of cars driving
// along x = 0, while the walker paces across that line at z = -4.8, between x = -0.4 and 0.4.
LevelData WithBarrierAndWalker(LevelData level) {
    level.hurdleTemplateIndexArr = {0};
    level.hurdlePOSArr = {{3.0f, 0.0f, 2.0f}};
    level.hurdleROTArr = {{0.0f, 0.0f, 0.0f}};
    level.hurdleSCLArr = {{1.0f, 1.0f, 1.0f}};
    level.hasCharactersInIt = true;
    level.characterTemplateIndexArr = {0};
    level.characterPOSArr = {{-0.4f, 0.0f, -4.8f}};
    level.characterROTArr = {{0.0f, 90.0f, 0.0f}};
    // The 2 matches the two waypoints, and the first of them is the walker's own starting
    // position.
    level.characterWPArr = {WaypointInfo{2, {{-0.4f, 0, -4.8f}, {0.4f, 0, -4.8f}}, {{}, {}}}};
    return level;
}

// Checks the rules without a scene. Past its starting level a button can still wait for an earlier
// tutorial: at level 22 with the pedestrian tutorial unseen, the hammer stays hidden although its
// own tutorial was seen.
TEST(PowerUpRulesTest, ButtonsShowWhereTheirThingIsOnceThePlayerHasMetThem) {
    struct Case {
        PowerUpLevelFacts facts;
        PowerUpButtonsShown shown;
    };
    // Keeps the first flag false and the three "is in the level" flags true, so these rows differ
    // only in level and tutorials seen. The last two rows are written out because they change
    // those fixed flags.
    auto facts = [](int level, bool b, bool p, bool h) {
        return PowerUpLevelFacts{false, level, true, true, true, b, p, h};
    };
    const Case cases[] = {
        {facts(5, false, false, false), {false, false, false}},
        {facts(11, false, false, false), {true, false, false}},  // barriers from 11 on
        {facts(5, true, true, true), {true, true, true}},
        {facts(15, false, true, false), {true, true, false}},
        {facts(16, false, true, false), {true, false, false}},  // from 16: the barrier tutorial
        {facts(16, true, false, false), {true, true, false}},
        {facts(21, true, true, false), {true, true, false}},
        {facts(22, true, true, false), {true, true, true}},  // from 22: the two others
        {facts(22, true, false, true), {true, true, false}},
        {{true, 30, true, true, true, true, true, true}, {false, false, false}},
        {{false, 30, false, false, false, true, true, true}, {false, false, false}},
    };
    for (const Case& c : cases) {
        const PowerUpButtonsShown got = PowerUpButtonsFor(c.facts);
        EXPECT_EQ(got.barriers, c.shown.barriers) << c.facts.parkingLevel;
        EXPECT_EQ(got.pedestrians, c.shown.pedestrians) << c.facts.parkingLevel;
        EXPECT_EQ(got.hammer, c.shown.hammer) << c.facts.parkingLevel;
    }
    // The first argument, 1 to 3, picks one of the three prices that follow; 4 matches none and
    // gives 0.
    EXPECT_EQ(PowerUpPrice(1, 600, 500, 300), 600);
    EXPECT_EQ(PowerUpPrice(2, 600, 500, 300), 500);
    EXPECT_EQ(PowerUpPrice(3, 600, 500, 300), 300);
    EXPECT_EQ(PowerUpPrice(4, 600, 500, 300), 0);
}

// With every power-up and the skip offer on screen, no two of their buttons overlap.
TEST_F(PowerUpsTest, ThePowerUpsAndTheSkipButtonLieApart) {
    AddServices();
    // UseLevel counts assets from 0 and SetProgress counts levels from 1, so asset 1 goes with
    // level 2. The other tests pair them the same way, except for the challenge level.
    UseLevel(1, WithBarrierAndWalker(LevelOf({{kShortCar, 0.0f, 0.0f, 0.0f}})));
    SetProgress(2);
    Give({1, 1, 1});
    OpenScene();
    Seconds(1.6);
    const std::vector<std::string> slots = {"BarrierPowerUp", "PedestrianPowerUp", "HammerPowerUp",
                                            "SkipLevelButton"};
    std::vector<platform::ScreenRect> rects;
    for (const std::string& slot : slots) {
        platform::SceneObject* button = engine.Find(kHud + slot + "/Button", true);
        // An assertion, because the next step dereferences the button.
        ASSERT_TRUE(button && button->activeInHierarchy()) << slot;
        rects.push_back(button->GetBehaviour<platform::RectTransform>()->screenRect());
    }
    for (size_t a = 0; a < rects.size(); ++a) {
        for (size_t b = a + 1; b < rects.size(); ++b) {
            const platform::ScreenRect& m = rects[a];
            const platform::ScreenRect& t = rects[b];
            // One gap on either axis is enough. Touching edges count as apart: a button from x = 0
            // with width 100 and another starting at x = 100 pass, since 100 >= 100.
            const bool apart = t.x >= m.x + m.width || m.x >= t.x + t.width ||
                               t.y >= m.y + m.height || m.y >= t.y + t.height;
            EXPECT_TRUE(apart) << slots[a] << " and " << slots[b];
        }
    }
}

TEST_F(PowerUpsTest, WithoutHammersTheButtonOffersOneAndCoinsBuyItOnlyWhenEnough) {
    UseLevel(1, LevelOf({{kShortCar, 0.0f, 0.0f, 0.0f}}));
    SetProgress(2);
    // No power-ups at all, and one coin less than the hammer's price of 300.
    Give({}, 299);
    OpenScene();
    ASSERT_TRUE(IsShown(std::string(kHud) + "HammerPowerUp"));
    EXPECT_FALSE(IsShown(std::string(kHud) + "BarrierPowerUp"));  // no barrier in the level
    Click(std::string(kHud) + "HammerPowerUp/Button");
    ASSERT_TRUE(IsShown(kOffer));
    EXPECT_EQ(Text(std::string(kOffer) + "/Card/Price/PriceText"), "300 COINS");
    EXPECT_TRUE(IsShown(std::string(kOffer) + "/Card/Pictures/Hammer"));
    EXPECT_FALSE(handler().hammerPowerUpInUse);

    // A refused purchase shows the message but leaves coins, count and offer as they were.
    Click(std::string(kOffer) + "/Card/BuyButton");
    EXPECT_TRUE(IsShown(std::string(kOffer) + "/Card/PowerUpToast"));
    EXPECT_EQ(Text(std::string(kOffer) + "/Card/PowerUpToast"),
              "Not enough coins for this purchase");
    EXPECT_EQ(SaveData::Instance->Coins, 299);
    EXPECT_EQ(SaveData::Instance->HammerPowerUps, 0);
    EXPECT_TRUE(IsShown(kOffer));
    Seconds(2.7);
    EXPECT_FALSE(IsShown(std::string(kOffer) + "/Card/PowerUpToast"));

    // Changed in memory only, without saving: the purchase goes by the live record. The offer is
    // still open from the refused attempt, and exactly 300 coins must be enough, leaving 0.
    SaveData::Instance->Coins = 300;
    Click(std::string(kOffer) + "/Card/BuyButton");
    EXPECT_FALSE(IsShown(kOffer));
    EXPECT_EQ(SaveData::Instance->Coins, 0);
    EXPECT_EQ(SaveData::Instance->HammerPowerUps, 1);
    EXPECT_EQ(Text(std::string(kHud) + "HammerPowerUp/Button/Badge/Price"), "1");
    EXPECT_EQ(Text("Canvas/HUD/TopBar/Coins/Count"), "0");
    // The purchase has to reach the file straight away, not only the record in memory.
    EXPECT_NE(SavedFile().find("\"HammerPowerUps\": 1"), std::string::npos);
}

// The first vehicle is held in the exit zone and must survive a press with the armed hammer; the
// second one takes the blow. The test follows the hammer from arming through the strike to the
// removal of its objects.
TEST_F(PowerUpsTest, TheArmedHammerSparesAVehicleInTheExitZoneAndStrikesTheNext) {
    UseLevel(1, LevelOf({{kShortCar, 0.0f, 0.0f, 0.0f}, {kShortCar, 2.0f, -3.0f, 0.0f}}));
    SetProgress(2);
    Give({0, 0, 1});
    OpenScene();
    MovementScript* waiting = Vehicles().at(0);
    MovementScript* other = Vehicles().at(1);
    // A car passing on the road holds the first vehicle in the exit zone.
    platform::SceneObject* passer = engine.CreateObject("Passer");
    // A tagged object with a body and a box is enough to block the road. It sits at z = 8.4 on the
    // first vehicle's line, x = 0, and is kinematic so that contacts cannot push it away.
    passer->setTag("Draggable");
    passer->setPosition({0.0f, 0.0f, 8.4f});
    passer->AddBehaviour<platform::RigidBody>()->setIsKinematic(true);
    passer->AddBehaviour<platform::BoxCollider>(glm::vec3{1.0f, 1.0f, 2.0f}, glm::vec3{0, 0.5f, 0});
    engine.StepFrames(3);
    Drive(*waiting, true);
    // Waiting and no longer moving together mean that the vehicle has stopped in the zone;
    // isWaiting alone could be seen while it still rolls.
    ASSERT_TRUE(StepUntil([&] { return waiting->isWaiting && !waiting->startMoving; }, 2.0));

    Click(std::string(kHud) + "HammerPowerUp/Button");
    EXPECT_TRUE(handler().hammerPowerUpInUse);
    EXPECT_TRUE(handler().hammerPowerUpUsed);
    EXPECT_FALSE(Interactable("HammerPowerUp"));
    // The hammer is paid for when it is armed, not when it strikes.
    EXPECT_EQ(SaveData::Instance->HammerPowerUps, 0);
    EXPECT_TRUE(Flashing(*other));
    // The spared vehicle does not use up the hammer: it stays armed and no hammer object appears.
    Press(*waiting);
    EXPECT_TRUE(handler().hammerPowerUpInUse);
    EXPECT_EQ(engine.Find("Hammer"), nullptr);

    // Swipes do nothing while the hammer is out.
    Drive(*other, true);
    // The gesture on the vehicle is taken as the hammer's target instead of a drive: the car stays
    // put, the hammer appears and the button can be used again.
    EXPECT_FALSE(other->startMoving);
    EXPECT_FALSE(handler().hammerPowerUpInUse);
    EXPECT_NE(engine.Find("Hammer"), nullptr);
    EXPECT_TRUE(Interactable("HammerPowerUp"));
    Seconds(0.2);
    // A vehicle struck by the hammer counts as parked, just like one that drove out.
    EXPECT_EQ(level()->vehiclesParked, 1);
    EXPECT_NE(engine.Find("HammerExplosion"), nullptr);
    Seconds(1.0);
    // The two flags end at different points: hammerPowerUpInUse falls as soon as a target is
    // struck, while hammerPowerUpUsed only has to be down by now, about 1.2 seconds later.
    EXPECT_FALSE(handler().hammerPowerUpUsed);
    EXPECT_FALSE(Flashing(*waiting));
    Seconds(1.0);
    EXPECT_EQ(engine.Find("Hammer"), nullptr);
    EXPECT_EQ(engine.Find("HammerExplosion"), nullptr);
    // One vehicle is still in the level, so the strike must not have ended it.
    EXPECT_FALSE(level()->flag);
}

TEST_F(PowerUpsTest, TheHammerOnTheLastVehicleWinsTheLevel) {
    UseLevel(1, LevelOf({{kShortCar, 0.0f, 0.0f, 0.0f}}));
    SetProgress(2);
    Give({0, 0, 2}, 10);
    OpenScene();
    Click(std::string(kHud) + "HammerPowerUp/Button");
    Press(*Vehicles().at(0));
    // The strike alone has to complete the level, since no vehicle ever drives out here.
    ASSERT_TRUE(StepUntil([&] { return handler().completePanel->activeSelf(); }, 4.0));
    EXPECT_EQ(SaveData::Instance->ParkingLevel, 3);
    // The 10 coins given at the start plus 50 for the win.
    EXPECT_EQ(SaveData::Instance->Coins, 60);
    EXPECT_EQ(SaveData::Instance->HammerPowerUps, 1);
}

TEST_F(PowerUpsTest, BarriersAndWalkersPauseForSixSecondsAndComeBack) {
    // A car facing -Z above the walkway, a walker pacing right below it, a cone aside.
    UseLevel(11, WithBarrierAndWalker(LevelOf({{kShortCar, 0.0f, -1.5f, 180.0f}})));
    SetProgress(12);
    Give({1, 1, 0});
    OpenScene();
    platform::SceneObject* cone = engine.Find("Level/Hurdles")->child(0);
    // The object that moves is the child of the entry under Characters, so position and route are
    // read from there.
    platform::SceneObject* walker = engine.Find("Level/Characters")->child(0)->child(0);
    ASSERT_TRUE(IsShown(std::string(kHud) + "BarrierPowerUp"));
    ASSERT_TRUE(IsShown(std::string(kHud) + "PedestrianPowerUp"));

    Click(std::string(kHud) + "BarrierPowerUp/Button");
    Click(std::string(kHud) + "PedestrianPowerUp/Button");
    // The cone must be both hidden and without its collider; a hidden cone that still blocked
    // would stop cars for no visible reason.
    EXPECT_FALSE(cone->activeSelf());
    EXPECT_FALSE(cone->GetBehaviour<platform::BoxCollider>()->enabled());
    EXPECT_FALSE(RouteOf(*walker)->enabled());
    EXPECT_FALSE(Interactable("BarrierPowerUp"));
    EXPECT_FALSE(Interactable("PedestrianPowerUp"));
    EXPECT_EQ(Text(std::string(kHud) + "BarrierPowerUp/Button/Badge/Price"), "0");
    // A second press on a running power-up does nothing.
    Click(std::string(kHud) + "BarrierPowerUp/Button");
    // The count is 0 by now, so a working button would have opened the offer. Its absence shows
    // that the press was ignored.
    EXPECT_FALSE(IsShown(kOffer));
    const glm::vec3 stoodAt = walker->position();
    Seconds(2.9);
    // Exact equality is meant: with its route disabled the walker does not move at all.
    EXPECT_EQ(walker->position(), stoodAt);
    const float fill = engine.Find(std::string(kHud) + "BarrierPowerUp/TimeRing/Fill")
                           ->GetBehaviour<platform::UiImage>()
                           ->fillAmount;
    // About 3 of the 6 seconds have passed, counting the frames the clicks took, so the ring
    // stands near 3 / 6 = 0.5. The tolerance of 0.02 is worth 0.12 seconds.
    EXPECT_NEAR(fill, 0.5f, 0.02f);

    // Together with the 2.9 seconds above and the clicks' frames this goes just past the six
    // seconds.
    Seconds(3.1);
    EXPECT_TRUE(cone->activeSelf());
    EXPECT_TRUE(cone->GetBehaviour<platform::BoxCollider>()->enabled());
    // The flag stays up for about a second after the cones return. The next test relies on that
    // window.
    EXPECT_TRUE(handler().disableBarriersFlag);
    EXPECT_TRUE(RouteOf(*walker)->enabled());
    EXPECT_TRUE(Interactable("BarrierPowerUp"));
    EXPECT_TRUE(Interactable("PedestrianPowerUp"));
    Seconds(1.05);
    EXPECT_FALSE(handler().disableBarriersFlag);
}

TEST_F(PowerUpsTest, ABarrierHitJustAfterTheBarriersReturnLetsTheVehicleThrough) {
    // A cone right in front of a car facing +Z.
    LevelData asset = LevelOf({{kShortCar, 0.0f, 0.0f, 0.0f}});
    asset.hurdleTemplateIndexArr = {0};
    // Straight ahead of the car, 1.6 units along its path.
    asset.hurdlePOSArr = {{0.0f, 0.0f, 1.6f}};
    asset.hurdleROTArr = {{0.0f, 0.0f, 0.0f}};
    asset.hurdleSCLArr = {{1.0f, 1.0f, 1.0f}};
    UseLevel(11, asset);
    SetProgress(12);
    Give({1, 0, 0});
    OpenScene();
    platform::SceneObject* cone = engine.Find("Level/Hurdles")->child(0);
    Click(std::string(kHud) + "BarrierPowerUp/Button");
    // The flag rises when the six-second pause ends, and 6.5 seconds leaves some margin. The drive
    // has to follow at once, as the flag drops again about a second later.
    ASSERT_TRUE(StepUntil([&] { return handler().disableBarriersFlag; }, 6.5));
    // The hit in the second after the barriers return still stops the car, but leaves the cone
    // passable for 2 s: the next drive goes through.
    MovementScript* car = Vehicles().at(0);
    Drive(*car, true);
    // The car stops against the cone, and that same hit switches the cone's collider off.
    ASSERT_TRUE(StepUntil([&] { return !car->startMoving; }, 1.0));
    EXPECT_FALSE(cone->GetBehaviour<platform::BoxCollider>()->enabled());
    Drive(*car, true);
    // z = 2.5 lies beyond the cone at 1.6, so getting there means that the car passed through it.
    EXPECT_TRUE(StepUntil([&] { return car->object().position().z > 2.5f; }, 1.5));
    Seconds(2.0);
    EXPECT_TRUE(cone->GetBehaviour<platform::BoxCollider>()->enabled());
}

// The power-up halts the walker's route but leaves him solid. The car starts at z = -1.5 facing -Z
// and runs into him at z = -4.8.
TEST_F(PowerUpsTest, AStoppedWalkerStillEndsTheLevelWhenHit) {
    UseLevel(11, WithBarrierAndWalker(LevelOf({{kShortCar, 0.0f, -1.5f, 180.0f}})));
    SetProgress(12);
    Give({0, 1, 0});
    OpenScene();
    Click(std::string(kHud) + "PedestrianPowerUp/Button");
    MovementScript* car = Vehicles().at(0);
    Drive(*car, true);
    ASSERT_TRUE(StepUntil([&] { return car->hasHitTheGranny; }, 2.0));
    // The level's flag goes up with the hit, whereas levelFailed is only checked 1.2 seconds
    // later, once the failure has had time to follow.
    EXPECT_TRUE(level()->flag);
    Seconds(1.2);
    EXPECT_TRUE(handler().levelFailed);
}

// Only barrierSeen changes between the two runs. The pedestrian tutorial counts as seen in both,
// so the button's absence in the first run comes from the barrier tutorial alone.
TEST_F(PowerUpsTest, OnLevelSixteenThePedestrianButtonWaitsForTheBarrierTutorial) {
    for (const bool barrierSeen : {false, true}) {
        SCOPED_TRACE(barrierSeen);
        UseLevel(15, WithBarrierAndWalker(LevelOf({{kShortCar, 0.0f, -1.5f, 180.0f}})));
        SetProgress(16);
        Give({0, 0, 0, barrierSeen, true, true});
        OpenScene();
        EXPECT_EQ(IsShown(std::string(kHud) + "PedestrianPowerUp"), barrierSeen);
        EXPECT_TRUE(IsShown(std::string(kHud) + "BarrierPowerUp"));
    }
}

TEST_F(PowerUpsTest, ChallengeLevelsShowNoPowerUps) {
    UseLevel(kFirstChallengeAsset,
             WithBarrierAndWalker(LevelOf({{kShortCar, 0.0f, -1.5f, 180.0f}})));
    // Level 30 is past every starting level, and there are two of each power-up, so nothing but
    // the challenge can hide the buttons.
    SetProgress(30);
    Give({2, 2, 2});
    // Both fields must be set before OpenScene, so that the scene opens as a challenge.
    GameManager::Instance().isChallangeLevel = true;
    GameManager::Instance().CurrentChallangeLevel = 1;
    OpenScene();
    // Missing buttons would also be found in a scene that failed to open, so the test first makes
    // sure that it is ready.
    ASSERT_TRUE(Ready());
    for (const char* slot : {"BarrierPowerUp", "PedestrianPowerUp", "HammerPowerUp"}) {
        EXPECT_FALSE(IsShown(std::string(kHud) + slot)) << slot;
    }
}

TEST_F(PowerUpsTest, ATutorialPointsAtItsButtonOnceAndIsSavedAtOnce) {
    UseLevel(11, WithBarrierAndWalker(LevelOf({{kShortCar, 0.0f, -1.5f, 180.0f}})));
    SetProgress(12);
    // The barrier and pedestrian tutorials are both due, which lets the test see that only one of
    // them opens.
    Give({2, 2, 0, false, false, true});
    OpenScene();
    const std::string panel = std::string(kHud) + "BarrierTutorialPanel";
    const std::string hand = std::string(kHud) + "BarrierPowerUp/Button/Hand";
    // The panel does not come up with the scene but a little later, hence the wait that follows.
    EXPECT_FALSE(IsShown(panel));
    Seconds(1.6);
    ASSERT_TRUE(IsShown(panel));
    EXPECT_TRUE(IsShown(hand));
    EXPECT_FALSE(IsShown(std::string(kHud) + "PedestrianTutorialPanel"));  // one per check
    EXPECT_TRUE(handler().isTutorialActiveFlag);
    // Saved when the panel appears, before the player answers it, so that leaving the game in the
    // middle does not bring the tutorial back.
    EXPECT_NE(SavedFile().find("\"BarrierPowerUpTutorial\": true"), std::string::npos);
    MovementScript* car = Vehicles().at(0);
    Drive(*car, false);
    EXPECT_FALSE(car->startMoving);  // swipes wait for the tutorial

    // The panel's button uses the power-up itself, as a click on the HUD button would, and takes
    // the count from 2 to 1.
    Click(panel + "/Card/UseButton");
    EXPECT_FALSE(IsShown(panel));
    EXPECT_FALSE(IsShown(hand));
    EXPECT_FALSE(handler().isTutorialActiveFlag);
    EXPECT_TRUE(handler().disableBarriersPowerUpUsed);
    EXPECT_EQ(SaveData::Instance->BarrierPowerUps, 1);

    // A later level shows the next tutorial, never this one again; from level 16 on the
    // pedestrian button follows the barrier tutorial.
    UseLevel(16, WithBarrierAndWalker(LevelOf({{kShortCar, 0.0f, -1.5f, 180.0f}})));
    SetProgress(17);
    // Give is not called again: the second scene has to work from the record that the first one
    // left, with the barrier tutorial seen and the pedestrian one not.
    OpenScene();
    Seconds(1.6);
    EXPECT_FALSE(IsShown(panel));
    EXPECT_TRUE(IsShown(std::string(kHud) + "PedestrianTutorialPanel"));
    EXPECT_TRUE(IsShown(std::string(kHud) + "PedestrianPowerUp/Button/Hand"));
}

TEST_F(PowerUpsTest, NegativeCountsFromTheRecordCountAsNoneWithAWarning) {
    UseLevel(1, LevelOf({{kShortCar, 0.0f, 0.0f, 0.0f}}));
    SetProgress(2);
    Give({-4, 0, -2});
    // Must exist before OpenScene, because the counts are corrected and the warning is logged
    // while the scene opens.
    platform::LogCapture log;
    OpenScene();
    EXPECT_EQ(Text(std::string(kHud) + "HammerPowerUp/Button/Badge/Price"), "0");
    EXPECT_EQ(SaveData::Instance->HammerPowerUps, 0);
    EXPECT_EQ(SaveData::Instance->BarrierPowerUps, 0);
    EXPECT_TRUE(log.Contains("below 0"));
    // The corrected count is written back to the file, so the negative value does not return with
    // the next load.
    EXPECT_NE(SavedFile().find("\"BarrierPowerUps\": 0"), std::string::npos);
    Click(std::string(kHud) + "HammerPowerUp/Button");
    EXPECT_TRUE(IsShown(kOffer));
}

// AddServices is left out on purpose, so no ad manager exists. The video button must answer with a
// message, pay nothing and leave the offer able to close.
TEST_F(PowerUpsTest, WithoutAnAdServiceTheVideoIsNotAvailable) {
    UseLevel(1, LevelOf({{kShortCar, 0.0f, 0.0f, 0.0f}}));
    SetProgress(2);
    Give({});
    OpenScene();
    Click(std::string(kHud) + "HammerPowerUp/Button");
    Click(std::string(kOffer) + "/Card/VideoButton");
    EXPECT_EQ(Text(std::string(kOffer) + "/Card/PowerUpToast"),
              "Video not available at the moment");
    EXPECT_EQ(SaveData::Instance->HammerPowerUps, 0);
    Click(std::string(kOffer) + "/Card/CloseButton");
    EXPECT_FALSE(IsShown(kOffer));
}

struct AdCase {
    AdSimulationMode mode;
    bool pays;  // by the ad service's rules: a primary video closed early still pays
};

// Adds the ad outcome as a parameter to the same fixture, so the test below runs once per AdCase.
class PowerUpVideoTest : public PowerUpsTest, public ::testing::WithParamInterface<AdCase> {};

// Whatever the ad networks do, the offer never waits on them and pays at most once per video.
TEST_P(PowerUpVideoTest, TheVideoPaysOneHammerOnceOrLeavesTheOfferOpen) {
    // Set before AddServices, whose wait covers the loading of the ads; a mode set later could
    // miss that step.
    platform::ads::AdSimulation().mode = GetParam().mode;
    AddServices();
    UseLevel(1, LevelOf({{kShortCar, 0.0f, 0.0f, 0.0f}}));
    SetProgress(2);
    Give({});
    OpenScene();
    Click(std::string(kHud) + "HammerPowerUp/Button");
    Click(std::string(kOffer) + "/Card/VideoButton");
    // The video's length and its close, with room to spare.
    Seconds(platform::ads::AdSimulation().rewardedVideoSeconds + 2.0);
    // Whatever the video did to the clock must be undone, or the level would stay frozen behind
    // the closed ad.
    EXPECT_EQ(platform::Time::timeScale(), 1.0f);
    // A paid video adds one hammer and closes the offer; an unpaid one changes neither.
    EXPECT_EQ(SaveData::Instance->HammerPowerUps, GetParam().pays ? 1 : 0);
    EXPECT_EQ(IsShown(kOffer), !GetParam().pays);
    if (GetParam().pays) {
        // A second report of the same video pays nothing.
        if (MyAdsManager::onRewardedVideoCompleteEvent) {
            // Calls the handler by hand if one is still registered. If it was already cleared
            // there is nothing to call, and the count must be 1 either way.
            MyAdsManager::onRewardedVideoCompleteEvent();
        }
        Seconds(0.2);
        EXPECT_EQ(SaveData::Instance->HammerPowerUps, 1);
        return;
    }
    // The player is never stuck: the offer closes and the level plays on.
    Click(std::string(kOffer) + "/Card/CloseButton");
    EXPECT_FALSE(IsShown(kOffer));
    // A vehicle that accepts a drive shows that the failed video left no input blocked.
    Drive(*Vehicles().at(0), true);
    EXPECT_TRUE(Vehicles().at(0)->startMoving);
}

INSTANTIATE_TEST_SUITE_P(
    EachAdBehaviour, PowerUpVideoTest,
    ::testing::Values(AdCase{AdSimulationMode::Fill, true}, AdCase{AdSimulationMode::NoFill, false},
                      AdCase{AdSimulationMode::Skip, true}, AdCase{AdSimulationMode::Fail, false}),
    [](const auto& info) {
        // Names each case after its ad mode, so a failure report says which outcome broke.
        return std::string(platform::ads::AdSimulationModeName(info.param.mode));
    });

}  // namespace
}  // namespace parkingjam::testing
