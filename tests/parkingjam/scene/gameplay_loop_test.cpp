/*
 * Plays small hand-made levels in the real scene and checks the outcome through vehicle flags,
 * positions, shown panels, the save data and the log. A test first writes its level and sets the
 * progress, then opens the scene, which picks up both, and finally swipes or clicks while stepping
 * the engine until a state is reached or time runs out. The level index is zero-based while the
 * progress is the level's number, so UseLevel(4, ...) goes with SetProgress(5). Vehicle pointers
 * belong to the scene that is open, so they are fetched again after a reload.
 */
#include <algorithm>
#include <cmath>
#include <string>

#include "parkingjam/reactions.h"
#include "parkingjam/stay_script.h"
#include "parkingjam/waypoints.h"
#include "platform/core/log.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/render_once_camera.h"
#include "platform/render/text_layout.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_text.h"
#include "services/firebase_analytics.h"
#include "tests/parkingjam/scene/scene_fixture.h"

namespace parkingjam::testing {
namespace {

// Index into the vehicle templates. Half the length, 1.0, is what the expected stopping positions
// below take off an obstacle's near side.
constexpr int kShortCar = 0;  // 2.0 long, 1.0 wide

class GameplayLoopTest : public SceneTest {
  protected:
    GameplayLoopTest() { engine.System<platform::PhysicsWorld>(); }

    // Steps until pred holds, at most `seconds`.

    // No other shown part of the button's parent covers the button (a hidden twin's shadow
    // would draw over it and fade it).
    void ExpectNothingElseOver(const std::string& path) {
        platform::SceneObject* button = engine.Find(path);
        ASSERT_NE(button, nullptr) << path;
        const platform::ScreenRect mine = BoundsOf(*button);
        platform::SceneObject* parent = button->parent();
        // Looks at direct siblings, and at those active in the hierarchy; something drawn over the
        // button from another branch is not noticed.
        for (size_t i = 0; i < parent->childCount(); ++i) {
            platform::SceneObject* other = parent->child(i);
            if (other == button || !other->activeInHierarchy()) {
                continue;
            }
            const platform::ScreenRect theirs = BoundsOf(*other);
            // Two rectangles are apart as soon as one ends where the other begins, on either axis.
            // Touching edges count as apart: a button from x 100 to 150 and a neighbour starting
            // at 150 pass.
            const bool apart =
                theirs.x >= mine.x + mine.width || mine.x >= theirs.x + theirs.width ||
                theirs.y >= mine.y + mine.height || mine.y >= theirs.y + theirs.height;
            EXPECT_TRUE(apart) << other->name() << " lies over " << path;
        }
    }
    // An object without a RectTransform yields a default rectangle, so plain grouping objects
    // among the siblings can be passed in too.
    static platform::ScreenRect BoundsOf(platform::SceneObject& object) {
        auto* rect = object.GetBehaviour<platform::RectTransform>();
        return rect ? rect->frame().Bounds() : platform::ScreenRect{};
    }
};

TEST_F(GameplayLoopTest, ASwipeCountsFromFifteenPixelsAndATieIsVertical) {
    struct Case {
        glm::vec2 delta;  // screen pixels, y down
        bool drives;
        bool forward;  // for a vehicle facing +x
    };
    // The length of the whole swipe is what counts, not either axis: (11, -11.5) is about 15.9
    // pixels long and drives, while (-9, -9) is about 12.7 and does not. The equal parts of (11,
    // 11) are read as a swipe down, which is backward for this car; read as a swipe right it would
    // be forward.
    const Case cases[] = {
        {{14.0f, 0.0f}, false, false},  {{15.0f, 0.0f}, true, true},
        {{-15.0f, 0.0f}, true, false},  {{0.0f, -15.0f}, true, true},
        {{11.0f, -11.5f}, true, true},  {{11.0f, 11.0f}, true, false},
        {{-9.0f, -9.0f}, false, false},
    };
    UseLevel(0, LevelOf({{kShortCar, 0.0f, 0.0f, 90.0f}}));
    SetProgress(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.delta.x << "," << c.delta.y);
        // The scene is opened anew for each case, as the previous swipe may have left the car
        // moving.
        OpenScene();
        MovementScript* car = Vehicles().at(0);
        const glm::vec2 from = ScreenPointOf(car->object());
        input.QueuePointerDown(from);
        engine.StepFrames(1);
        // The drive is checked while the pointer is still down: it has to start when the drag is
        // long enough, not on release.
        input.QueuePointerMove(from + c.delta);
        engine.StepFrames(1);
        EXPECT_EQ(car->startMoving, c.drives);
        if (c.drives) {
            EXPECT_EQ(car->MoveForward, c.forward);
            EXPECT_EQ(car->MoveBackward, !c.forward);
        }
        // Ends the press, so that the next case begins with the pointer up.
        input.QueuePointerUp(from + c.delta);
        engine.StepFrames(1);
    }
}

TEST_F(GameplayLoopTest, TheSwipeTableFollowsEachFacing) {
    // Swipe right / left / up / down for vehicles facing +X, -X, +Z, -Z: forward or not.
    struct Case {
        float yaw;
        bool forward[4];
    };
    // Swipes across the vehicle's axis count as well: one facing +X goes forward on a swipe up,
    // and one facing -Z goes forward on a swipe right.
    const Case cases[] = {{90.0f, {true, false, true, false}},
                          {270.0f, {false, true, true, false}},
                          {0.0f, {true, false, true, false}},
                          {180.0f, {true, false, false, true}}};
    // In the order of the forward columns. Screen y grows downwards, so {0, -40} is the swipe up.
    const glm::vec2 swipes[4] = {{40, 0}, {-40, 0}, {0, -40}, {0, 40}};
    for (const Case& c : cases) {
        UseLevel(0, LevelOf({{kShortCar, 0.0f, 0.0f, c.yaw}}));
        SetProgress(1);
        for (int s = 0; s < 4; ++s) {
            SCOPED_TRACE(::testing::Message() << "yaw " << c.yaw << " swipe " << s);
            OpenScene();
            MovementScript* car = Vehicles().at(0);
            SwipeOn(car->object(), swipes[s]);
            EXPECT_TRUE(car->startMoving);
            EXPECT_EQ(car->MoveForward, c.forward[s]);
        }
    }
}

TEST_F(GameplayLoopTest, TheFirstLevelsHandMovesToTheNextVehicleWhenOneLeaves) {
    // Side by side and both facing +Z, so neither blocks the other's way out.
    UseLevel(0, LevelOf({{kShortCar, -1.5f, 0.0f, 0.0f}, {kShortCar, 1.5f, 0.0f, 0.0f}}));
    SetProgress(1);
    OpenScene();
    // A vehicle without the pointer object and one whose pointer is switched off both count as
    // having no hand.
    auto hand = [](const MovementScript* vehicle) {
        const platform::SceneObject* h = vehicle->object().Find("HandPointer");
        return h && h->activeSelf();
    };
    auto vehicles = Vehicles();
    ASSERT_EQ(vehicles.size(), 2u);
    EXPECT_TRUE(hand(vehicles[0]));
    EXPECT_FALSE(hand(vehicles[1]));
    Drive(*vehicles[0], true);
    // The hand is checked right when boundaryFlag rises, so it has to move on as the vehicle
    // leaves, without waiting for it to park.
    ASSERT_TRUE(StepUntil([&] { return vehicles[0]->boundaryFlag; }, 3.0));
    EXPECT_FALSE(hand(vehicles[0]));
    EXPECT_TRUE(hand(vehicles[1]));
}

TEST_F(GameplayLoopTest, OnlyTheFirstLevelHasTheSwipeTutorial) {
    UseLevel(1, LevelOf({{kShortCar, 0.0f, 0.0f, 0.0f}}));
    SetProgress(2);
    OpenScene();
    // The pointer must not exist at all here; a hidden one would fail too.
    EXPECT_EQ(Vehicles().at(0)->object().Find("HandPointer"), nullptr);
}

TEST_F(GameplayLoopTest, EachGeneratorShowsItsVariantAndTheBossDecoration) {
    // A second scene name for the same builder with the other generator, so both kinds can be
    // loaded by name in the loop below.
    engine.scenes().Register("ParkingJamByAsset", -1, [](platform::Engine& e) {
        BuildParkingJamScene(e, GeneratorKind::GenerateLevel);
    });
    struct Case {
        GeneratorKind kind;
        bool boss;
        int shown;            // the active variant: the player's (3) or the asset's (7)
        size_t variantsLeft;  // GenerateLevel destroys the nine others
    };
    const Case cases[] = {{GeneratorKind::LevelGeneration, false, 3, 10},
                          {GeneratorKind::GenerateLevel, false, 7, 1},
                          {GeneratorKind::LevelGeneration, true, 3, 10},
                          {GeneratorKind::GenerateLevel, true, 7, 1}};
    for (const Case& c : cases) {
        LevelData asset = LevelOf({{kShortCar, 0.0f, 0.0f, 0.0f}});
        // The asset asks for variant 7 and the player's save for variant 3. With two different
        // numbers, the variant that ends up active shows which source the generator followed.
        asset.envNum = 7;
        asset.isBossLevel = c.boss;
        asset.totalMoves = 5;
        UseLevel(c.boss ? 10 : 4, asset);
        SetProgress(c.boss ? 11 : 5);
        SaveData::Instance->currentEnv = 3;
        ASSERT_TRUE(engine.LoadSceneNow(c.kind == GeneratorKind::GenerateLevel ? "ParkingJamByAsset"
                                                                               : "ParkingJam"));
        ASSERT_TRUE(StepUntil([&] { return Ready(); }, 3.0));
        engine.StepFrames(2);
        platform::SceneObject* patch = level()->envGO.get();
        ASSERT_NE(patch, nullptr);
        std::vector<std::string> active;
        size_t left = 0;
        for (const auto& variant : patch->children()) {
            // Destroyed variants may still be listed among the children, so they are left out of
            // the count.
            if (variant->name().starts_with("Variant") && !variant->isDestroyed()) {
                ++left;
                if (variant->activeSelf()) {
                    active.push_back(variant->name());
                }
            }
        }
        EXPECT_EQ(active, std::vector<std::string>{"Variant" + std::to_string(c.shown)});
        EXPECT_EQ(left, c.variantsLeft);
        // The boss decoration is child 0 of the asset's own variant, whichever variant shows.
        platform::SceneObject* own = patch->Find("Variant7");
        ASSERT_NE(own, nullptr);
        EXPECT_EQ(own->child(0)->activeSelf(), c.boss);
    }
}

// A boss title and a four-digit purse keep to their places in the top bar, each on one line.
TEST_F(GameplayLoopTest, TheTopBarsBossTitleAndCoinsFitBesideEachOther) {
    LevelData asset = LevelOf({{kShortCar, 0.0f, 0.0f, 0.0f}});
    asset.isBossLevel = true;
    asset.totalMoves = 5;
    UseLevel(65, asset);
    SetProgress(66, 9999);
    OpenScene();
    for (const std::string path :
         {"Canvas/HUD/TopBar/LevelText", "Canvas/HUD/TopBar/Coins/Count"}) {
        ExpectNothingElseOver(path);
        const auto* text = engine.Find(path)->GetBehaviour<platform::UiText>();
        const float width = text->object().GetBehaviour<platform::RectTransform>()->sizeDelta.x;
        // Measured at the size the text shrinks itself to, so a title that is still too wide after
        // shrinking fails here.
        EXPECT_LE(platform::MeasureText(text->text, text->FittedFontSize(width), text->bold).x,
                  width)
            << path << " \"" << text->text << "\"";
    }
    ExpectNothingElseOver("Canvas/HUD/TopBar/Coins/Coin");
}

// A spinner's collision box stands taller than its arms; a press on the car beside it, on its
// side towards the camera, still takes the car.
TEST_F(GameplayLoopTest, APressOnACarTakesItThoughAHurdlesBoxLiesInTheWay) {
    constexpr int kSpinner = 2;
    LevelData asset = LevelOf({{kShortCar, 0.0f, 0.0f, 90.0f}});
    // The four hurdle arrays run in parallel: entry i of each describes the same hurdle, so they
    // must have equal lengths.
    asset.hurdleTemplateIndexArr = {kSpinner};
    asset.hurdlePOSArr = {{0.3f, 0.0f, -1.5f}};
    asset.hurdleROTArr = {{0.0f, 0.0f, 0.0f}};
    asset.hurdleSCLArr = {{1.0f, 1.0f, 1.0f}};
    UseLevel(1, asset);
    SetProgress(2);
    OpenScene();
    MovementScript* car = Vehicles().at(0);
    // Where the car stands on the ground, as the automation's swipe presses it.
    const glm::vec3 ground = platform::Camera::main()->WorldToScreenPoint(car->object().position());
    const glm::vec2 roof{ground.x, ground.y};
    input.QueuePointerDown(roof);
    engine.StepFrames(1);
    // The press alone has to select the car; no swipe follows.
    EXPECT_EQ(handler().ms.get(), car);
    input.QueuePointerUp(roof);
    engine.StepFrames(1);
}

TEST_F(GameplayLoopTest, ABlockedVehicleJumpsBackAndStopsWithFeedback) {
    // The car faces +Z; a car across its way and a cone behind it.
    LevelData asset = LevelOf({{kShortCar, 0.0f, -1.0f, 0.0f}, {kShortCar, 0.0f, 2.5f, 90.0f}});
    // The cone is 0.5 deep and centred at z = -3.4, which puts the side facing the car at -3.15.
    asset.hurdleTemplateIndexArr = {0};
    asset.hurdlePOSArr = {{0.0f, 0.0f, -3.4f}};
    asset.hurdleROTArr = {{0.0f, 0.0f, 0.0f}};
    asset.hurdleSCLArr = {{1.0f, 1.0f, 1.0f}};
    UseLevel(0, asset);
    SetProgress(1);
    OpenScene();
    MovementScript* car = Vehicles().at(0);
    MovementScript* other = Vehicles().at(1);
    Drive(*car, true);
    ASSERT_TRUE(StepUntil([&] { return !car->startMoving; }, 2.0));
    // The other car's near side is at z = 2.0: the car's front stops there, then 0.35 back.
    EXPECT_NEAR(car->object().position().z, 2.0f - 1.0f - 0.35f, 0.12f);
    EXPECT_FLOAT_EQ(other->object().position().z, 2.5f);
    EXPECT_EQ(car->object().layer(), 8);  // back on "vehicles"
    int angry = 0;
    // Summed over the faces, so exactly one of them may have played, and once; empty slots add
    // nothing.
    for (const auto& face : other->angryEmojies) {
        angry += face ? face->playCount() : 0;
    }
    EXPECT_EQ(angry, 1);
    ASSERT_FALSE(platform::Haptics::Pulses().empty());
    // Hitting a vehicle gives the light pulse and hitting a hurdle, further down, the medium one,
    // so the last pulse tells which kind of hit was handled.
    EXPECT_EQ(platform::Haptics::Pulses().back().style, platform::ImpactStyle::Light);

    Drive(*car, false);
    ASSERT_TRUE(StepUntil([&] { return !car->startMoving; }, 3.0));
    // The cone's near side is at z = -3.15: the car's back stops there, then 0.35 ahead.
    EXPECT_NEAR(car->object().position().z, -3.15f + 1.0f + 0.35f, 0.12f);
    EXPECT_EQ(platform::Haptics::Pulses().back().style, platform::ImpactStyle::Medium);
    auto* wobble = engine.Find("Level/Hurdles")->child(0)->GetBehaviour<HurdleWobble>();
    EXPECT_EQ(wobble->wobbleCount(), 1);
    // Bumping into cars and hurdles leaves the level's flag down; hitting a pedestrian is what
    // raises it in the accident test.
    EXPECT_FALSE(level()->flag);
}

TEST_F(GameplayLoopTest, TwoThingsMetAtOnceSendTheVehicleBackOnceFromTheNearer) {
    struct Case {
        float otherZ;  // a second obstacle beside the cone: another cone, or a car further on
        int otherTemplate;
    };
    // Two cones side by side, both at z 2.25..2.75; a cone and a long car reaching down to 2.4.
    for (const Case& c : {Case{2.5f, -1}, Case{3.7f, 1}}) {
        LevelData asset = LevelOf({{kShortCar, 0.0f, 0.0f, 0.0f}});
        asset.hurdleTemplateIndexArr = {0};
        asset.hurdlePOSArr = {{-0.25f, 0.0f, 2.5f}};
        if (c.otherTemplate < 0) {
            asset.hurdleTemplateIndexArr.push_back(0);
            asset.hurdlePOSArr.push_back({0.25f, 0.0f, c.otherZ});
        } else {
            asset.vehicleTemplateIndexArr.push_back(c.otherTemplate);
            asset.vehiclePOSArr.push_back({0.4f, 0.0f, c.otherZ});
            asset.vehicleROTArr.push_back({0.0f, 0.0f, 0.0f});
        }
        // Sized from the positions, because the number of hurdles depends on the case.
        asset.hurdleROTArr.assign(asset.hurdlePOSArr.size(), glm::vec3(0.0f));
        asset.hurdleSCLArr.assign(asset.hurdlePOSArr.size(), glm::vec3(1.0f));
        UseLevel(0, asset);
        SetProgress(1);
        OpenScene();
        MovementScript* car = Vehicles().at(0);
        Drive(*car, true);
        ASSERT_TRUE(StepUntil([&] { return !car->startMoving; }, 2.0));
        // A few more frames give a second push back the chance to show.
        engine.StepFrames(3);
        // The cone's near side is at z = 2.25: the car's front there, then 0.35 back, once.
        EXPECT_NEAR(car->object().position().z, 2.25f - 1.0f - 0.35f, 0.03f) << c.otherZ;
    }
}

TEST_F(GameplayLoopTest, AShortDriveIntoSomethingGoesBackToItsStartNotBehindIt) {
    // 0.2 between the car's front and the car across its way, a van right behind it.
    UseLevel(0, LevelOf({{kShortCar, 0.0f, 0.0f, 0.0f},
                         {kShortCar, 0.0f, 1.7f, 90.0f},
                         {2, 0.0f, -2.35f, 0.0f}}));
    SetProgress(1);
    OpenScene();
    MovementScript* car = Vehicles().at(0);
    Drive(*car, true);
    ASSERT_TRUE(StepUntil([&] { return !car->startMoving; }, 2.0));
    // The full step back would end behind the start: the near side at 1.2, less 1.0 and 0.35, is
    // -0.15. The car is held at 0 instead, which keeps it off the van behind it.
    EXPECT_NEAR(car->object().position().z, 0.0f, 1e-4f);
    EXPECT_FLOAT_EQ(Vehicles().at(2)->object().position().z, -2.35f);
}

TEST_F(GameplayLoopTest, AVehicleWaitsAtItsExitPointUntilItClears) {
    // The second car is not driven, so the level is still in play when the first one has parked.
    UseLevel(0, LevelOf({{kShortCar, 0.0f, 0.0f, 0.0f}, {kShortCar, 2.0f, -3.0f, 0.0f}}));
    SetProgress(1);
    OpenScene();
    MovementScript* car = Vehicles().at(0);
    // A stand-in for a car passing on the road, right on the car's front exit point.
    platform::SceneObject* passer = engine.CreateObject("Passer");
    passer->setTag("Draggable");
    passer->setPosition({0.0f, 0.0f, 5.4f + 3.0f});
    // Kinematic, so neither gravity nor contacts move it off the exit point during the wait.
    passer->AddBehaviour<platform::RigidBody>()->setIsKinematic(true);
    passer->AddBehaviour<platform::BoxCollider>(glm::vec3{1.0f, 1.0f, 2.0f}, glm::vec3{0, 0.5f, 0});
    engine.StepFrames(3);
    // The exit point has to report itself occupied before the drive starts; otherwise the car
    // would go straight out and the wait would not be tested.
    ASSERT_TRUE(car->point0->stayFlag);

    Drive(*car, true);
    ASSERT_TRUE(StepUntil([&] { return car->isWaiting; }, 2.0));
    engine.StepFrames(2);
    // While waiting, the car is neither moving, nor at rest in the lot, nor out: all three flags
    // are down and isWaiting alone tells this state apart.
    EXPECT_FALSE(car->startMoving);
    EXPECT_FALSE(car->stayBool);
    EXPECT_FALSE(car->boundaryFlag);
    const float waitingAt = car->object().position().z;
    Seconds(1.0);
    EXPECT_FLOAT_EQ(car->object().position().z, waitingAt);

    // The passer disappears rather than driving off, so the exit point must also clear when its
    // occupant is destroyed.
    engine.Destroy(passer);
    ASSERT_TRUE(StepUntil([&] { return car->boundaryFlag; }, 2.0));
    EXPECT_TRUE(car->stayBool);
    EXPECT_TRUE(StepUntil([&] { return level()->vehiclesParked == 1; }, 5.0));
}

TEST_F(GameplayLoopTest, EveryVehicleOutWinsPaysSavesAndSurvivesARestart) {
    platform::SceneObject* analytics = engine.CreateObject("Analytics");
    // Created before the scene is opened, so it has to outlive the load to report the level's
    // start.
    engine.DontDestroyOnLoad(analytics);
    analytics->AddBehaviour<FirebaseAnalytics>();
    // The cars face opposite ways in separate lanes, so one leaves at the top and the other at the
    // bottom.
    UseLevel(4, LevelOf({{kShortCar, -1.5f, 0.0f, 0.0f}, {kShortCar, 1.5f, 1.0f, 180.0f}}));
    SetProgress(5, 100);
    // Capturing starts before the scene opens, because the start event is logged during the
    // opening.
    platform::LogCapture log;
    OpenScene();
    EXPECT_TRUE(log.Contains("Analytics event pj_level_started5 pj_level_started5=started"));
    auto vehicles = Vehicles();
    Drive(*vehicles[0], true);
    // The second car is sent off without waiting for the first, so both are on their way out
    // together.
    Drive(*vehicles[1], true);
    ASSERT_TRUE(StepUntil([&] { return handler().completePanel->activeSelf(); }, 12.0));
    EXPECT_FALSE(handler().swipingEnabled);
    EXPECT_FALSE(IsShown("Canvas/HUD"));
    // Progress and coins are already updated when the panel comes up, before its bar and counters
    // have run: level 5 becomes 6, and 100 coins become 200.
    EXPECT_EQ(SaveData::Instance->ParkingLevel, 6);
    EXPECT_EQ(SaveData::Instance->Coins, 200);
    EXPECT_EQ(SaveData::Instance->Score, 150);
    Seconds(2.5);  // the environment bar fills before the buttons show
    EXPECT_TRUE(IsShown("Canvas/CompletePanel/Card/Buttons/LevelCompleteButtons/NextButton"));
    Seconds(3.5);  // the counters run through
    EXPECT_EQ(
        engine.Find("Canvas/CompletePanel/Card/ScoreText")->GetBehaviour<platform::UiText>()->text,
        "100");
    EXPECT_TRUE(log.Contains("Analytics event pj_level_completed5 pj_level_completed5=completed"));

    // A new process reads the same progress from the save file.
    ResetAppState();
    // The values below have to come from the file just written, as the state held in memory was
    // reset.
    Tarn_SaveLoad::EnsureProgressLoaded();
    EXPECT_EQ(SaveData::Instance->ParkingLevel, 6);
    EXPECT_EQ(SaveData::Instance->Coins, 200);
}

TEST_F(GameplayLoopTest, NextLevelPlaysTheLevelThatWasSaved) {
    UseLevel(0, LevelOf({{kShortCar, 0.0f, 0.0f, 0.0f}}));
    // The second level has two cars and the first has one, so the vehicle count shows which of
    // them was loaded.
    UseLevel(1, LevelOf({{kShortCar, 0.0f, 0.0f, 90.0f}, {kShortCar, 0.0f, 3.0f, 90.0f}}));
    SetProgress(1);
    OpenScene();
    Drive(*Vehicles().at(0), true);
    ASSERT_TRUE(StepUntil([&] { return handler().completePanel->activeSelf(); }, 10.0));
    Seconds(2.5);
    Click("Canvas/CompletePanel/Card/Buttons/LevelCompleteButtons/NextButton");
    // Steps past the click first, so that Ready() is not answered by the scene being left.
    engine.StepFrames(2);
    ASSERT_TRUE(StepUntil([&] { return Ready(); }, 3.0));
    engine.StepFrames(2);
    EXPECT_EQ(Vehicles().size(), 2u);
    EXPECT_EQ(engine.Find("Canvas/HUD/TopBar/LevelText")->GetBehaviour<platform::UiText>()->text,
              "LEVEL  #  2");
}

TEST_F(GameplayLoopTest, ABossLevelOutOfMovesOffersMovesAndDecliningLoses) {
    // Two cars side by side, both blocked by a third across their way: one move is not enough.
    LevelData asset = LevelOf(
        {{kShortCar, -0.6f, 0.0f, 0.0f}, {kShortCar, 0.6f, 0.0f, 0.0f}, {1, 0.0f, 2.6f, 90.0f}});
    asset.isBossLevel = true;
    asset.totalMoves = 1;
    UseLevel(10, asset);
    SetProgress(11);
    OpenScene();
    auto* moves = engine.Find("Canvas/HUD/MovesBadge/MovesText")->GetBehaviour<platform::UiText>();
    EXPECT_TRUE(IsShown("Canvas/HUD/MovesBadge"));
    EXPECT_EQ(moves->text, "1");
    // Boss levels carry their own number in the title: level 11 is the first of them.
    EXPECT_EQ(engine.Find("Canvas/HUD/TopBar/LevelText")->GetBehaviour<platform::UiText>()->text,
              "BOSS LEVEL #  1");
    ASSERT_TRUE(IsShown("Canvas/BossLevelPopup"));
    // The popup is closed before the first drive, as it lies over the level.
    Click("Canvas/BossLevelPopup/Card/OkButton");
    EXPECT_FALSE(IsShown("Canvas/BossLevelPopup"));
    Drive(*Vehicles().at(0), true);
    // The badge is read right after the swipe: the move is spent when the car sets off, even
    // though its way is blocked.
    EXPECT_EQ(moves->text, "0");
    EXPECT_EQ(level()->totalMoves, 0);
    // Out of moves: a press selects nothing, so nothing drives.
    Drive(*Vehicles().at(1), true);
    EXPECT_FALSE(Vehicles().at(1)->startMoving);
    ASSERT_TRUE(StepUntil([&] { return handler().isRevive; }, 3.0));
    EXPECT_TRUE(IsShown("Canvas/RevivePanel/Card/ExtraMovesButton"));
    // The panel holds two alternative buttons, and running out of moves must bring up the one for
    // extra moves alone.
    EXPECT_FALSE(IsShown("Canvas/RevivePanel/Card/ReviveButton"));
    ExpectNothingElseOver("Canvas/RevivePanel/Card/ExtraMovesButton");
    Click("Canvas/RevivePanel/Card/NoThanksButton");
    Seconds(1.2);
    EXPECT_TRUE(handler().levelFailed);
    EXPECT_TRUE(IsShown("Canvas/FailPanel/Card/LevelFailButtons/RetryButton"));
    // Losing leaves the saved level where it was, so a retry plays level 11 again.
    EXPECT_EQ(SaveData::Instance->ParkingLevel, 11);
}

TEST_F(GameplayLoopTest, HittingAWalkingPedestrianLosesWithTheAccidentPicture) {
    // A car facing -Z above the walkway; a pedestrian pacing the walkway right below it.
    LevelData asset = LevelOf({{kShortCar, 0.0f, -1.5f, 180.0f}});
    asset.hasCharactersInIt = true;
    asset.characterTemplateIndexArr = {0};
    // The car is 1.0 wide and covers x from -0.5 to 0.5. The pedestrian paces between -0.4 and
    // 0.4, so it is in the car's way at whatever moment the car arrives.
    asset.characterPOSArr = {{-0.4f, 0.0f, -4.8f}};
    asset.characterROTArr = {{0.0f, 90.0f, 0.0f}};
    asset.characterWPArr = {WaypointInfo{2, {{-0.4f, 0, -4.8f}, {0.4f, 0, -4.8f}}, {{}, {}}}};
    UseLevel(0, asset);
    SetProgress(1);
    OpenScene();
    MovementScript* car = Vehicles().at(0);
    Drive(*car, true);
    ASSERT_TRUE(StepUntil([&] { return car->hasHitTheGranny; }, 2.0));
    EXPECT_TRUE(level()->flag);
    // After the accident the car no longer carries its vehicle tag.
    EXPECT_EQ(car->object().tag(), "Untagged");
    auto* walker = RouteOf(*engine.Find("Level/Characters")->child(0));
    ASSERT_NE(walker, nullptr);
    EXPECT_TRUE(walker->stopMove);
    auto* once = engine.Find("Level/Characters")
                     ->child(0)
                     ->GetBehaviourInChildren<platform::RenderOnceCamera>(true);
    ASSERT_NE(once, nullptr);
    Seconds(1.2);
    // The accident is photographed once, although the scene went on running for over a second.
    EXPECT_EQ(once->captureCount(), 1);
    EXPECT_TRUE(handler().levelFailed);
    ASSERT_TRUE(IsShown("Canvas/FailPanel/Card/AccidentPicture"));
    // The panel must show the very image that this pedestrian's camera took, hence the comparison
    // of ids.
    EXPECT_EQ(engine.Find("Canvas/FailPanel/Card/AccidentPicture")
                  ->GetBehaviour<platform::UiImage>()
                  ->pictureId,
              once->imageId());
    EXPECT_EQ(SaveData::Instance->ParkingLevel, 1);
}

TEST_F(GameplayLoopTest, ThePedestrianIntroShowsItsPictureAboveItsLine) {
    for (const int levelNumber : {16, 26, 32}) {
        SCOPED_TRACE(levelNumber);
        // The same plain level is stored under each number, so it is the level number and not the
        // level's content that brings up the panel.
        UseLevel(levelNumber - 1, LevelOf({{kShortCar, 0.0f, 0.0f, 90.0f}}));
        SetProgress(levelNumber);
        OpenScene();
        ASSERT_TRUE(IsShown("Canvas/GrannyPanel"));
        platform::SceneObject* card = engine.Find("Canvas/GrannyPanel/Card");
        const platform::ScreenRect line = BoundsOf(*card->Find("Text"));
        int pictures = 0;
        // Several children can share the name GrannyPicture, and a lookup by name would give one
        // of them. Walking through all of them makes sure that exactly one is active.
        for (size_t i = 0; i < card->childCount(); ++i) {
            platform::SceneObject* child = card->child(i);
            if (child->name() != "GrannyPicture" || !child->activeSelf()) {
                continue;
            }
            ++pictures;
            const platform::ScreenRect picture = BoundsOf(*child);
            EXPECT_LE(picture.y + picture.height, line.y);  // screen y grows downwards
        }
        EXPECT_EQ(pictures, 1);
        // The order from top to bottom is picture, line, button, with none reaching into the next.
        const platform::ScreenRect ok = BoundsOf(*card->Find("OkButton"));
        EXPECT_LE(line.y + line.height, ok.y);
    }
}

TEST_F(GameplayLoopTest, APedestrianStandsWhileAVehicleIsInItsWay) {
    // A pedestrian walking +x along the walkway towards a car that stands across it.
    LevelData asset = LevelOf({{kShortCar, 1.0f, -4.5f, 90.0f}});
    asset.hasCharactersInIt = true;
    asset.characterTemplateIndexArr = {0};
    asset.characterPOSArr = {{-2.5f, 0.0f, -4.8f}};
    asset.characterROTArr = {{0.0f, 90.0f, 0.0f}};
    asset.characterWPArr = {WaypointInfo{2, {{-2.5f, 0, -4.8f}, {2.5f, 0, -4.8f}}, {{}, {}}}};
    UseLevel(0, asset);
    SetProgress(1);
    OpenScene();
    platform::SceneObject* body = engine.Find("Level/Characters")->child(0)->child(0);
    auto* walker = RouteOf(*body);
    Seconds(4.0);
    EXPECT_TRUE(walker->stopMove);
    const float stoodAt = body->position().x;
    // Stopped short of x = 0, where the car's near end is.
    EXPECT_LT(stoodAt, 0.0f);
    Seconds(1.0);
    EXPECT_FLOAT_EQ(body->position().x, stoodAt);
    // Standing in front of a parked car is no accident, so the level's flag stays down.
    EXPECT_FALSE(level()->flag);
}

TEST_F(GameplayLoopTest, PauseFreezesResumeGoesOnRestartRebuildsAndHomeLeaves) {
    UseLevel(0, LevelOf({{kShortCar, 0.0f, 0.0f, 0.0f}, {kShortCar, 2.0f, 0.0f, 0.0f}}));
    SetProgress(1);
    OpenScene();
    Click("Canvas/HUD/TopBar/PauseButton");
    EXPECT_TRUE(IsShown("Canvas/PausePanel"));
    // Pausing works by stopping the time scale, so each way out of the panel (resume, restart,
    // home) has to set it back to 1. The test checks it after all three.
    EXPECT_FLOAT_EQ(platform::Time::timeScale(), 0.0f);
    Click("Canvas/PausePanel/Card/ResumeButton");
    EXPECT_FALSE(IsShown("Canvas/PausePanel"));
    EXPECT_FLOAT_EQ(platform::Time::timeScale(), 1.0f);

    Seconds(0.5);  // the panel closes
    Drive(*Vehicles().at(0), true);
    Seconds(5.0);
    // One car must be parked before the restart, or the count of 0 afterwards would prove nothing.
    ASSERT_EQ(level()->vehiclesParked, 1);
    Click("Canvas/HUD/TopBar/PauseButton");
    Click("Canvas/PausePanel/Card/RestartButton");
    engine.StepFrames(2);
    ASSERT_TRUE(StepUntil([&] { return Ready(); }, 3.0));
    engine.StepFrames(2);
    EXPECT_FLOAT_EQ(platform::Time::timeScale(), 1.0f);
    EXPECT_EQ(Vehicles().size(), 2u);
    EXPECT_EQ(level()->vehiclesParked, 0);

    Click("Canvas/HUD/TopBar/PauseButton");
    Click("Canvas/PausePanel/Card/HomeButton");
    engine.StepFrames(2);
    // Leaving from the pause panel must not carry the stopped time into the menu.
    EXPECT_EQ(engine.activeSceneName(), "MainMenu");
    EXPECT_FLOAT_EQ(platform::Time::timeScale(), 1.0f);
}

TEST_F(GameplayLoopTest, ALevelFileThatCannotBeUsedIsRefusedWithTheWayHome) {
    struct Case {
        const char* text;  // nullptr: no file at all
        const char* names;
    };
    // A missing file, JSON that breaks off, and readable JSON whose parallel arrays differ in
    // length, with two templates but one position. The first two must be reported by file name,
    // the last by the name of the field.
    const Case cases[] = {
        {nullptr, "LevelData0.json"},
        {"{\"envPatchIndex\": 1, ", "LevelData0.json"},
        {R"({"vehicleTemplateIndexArr": [0, 1], "vehiclePOSArr": [{"x":0,"y":0,"z":0}],
                               "vehicleROTArr": [{"x":0,"y":0,"z":0}]})",
         "vehiclePOSArr"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.names);
        UseLevelText(7, "{}");  // the data root moves to the test's folder
        // Takes away what the previous case wrote. Removing a file that is not there is no error,
        // so the first case passes through here as well.
        std::filesystem::remove(folder_ / "data/ParkingJam/LevelData0.json");
        if (c.text) {
            UseLevelText(0, c.text);
        }
        SetProgress(1);
        platform::LogCapture log;
        // Loaded directly and given a fixed second, since there is no ready state to wait for.
        ASSERT_TRUE(engine.LoadSceneNow("ParkingJam"));
        Seconds(1.0);
        EXPECT_FALSE(Ready());
        // The loading screen has to go away on failure too, or it would hide the error panel.
        EXPECT_FALSE(IsShown("Canvas/LoadingScreen"));
        ASSERT_TRUE(IsShown("Canvas/LevelErrorPanel"));
        const std::string shown = engine.Find("Canvas/LevelErrorPanel/Card/LevelErrorText")
                                      ->GetBehaviour<platform::UiText>()
                                      ->text;
        EXPECT_NE(shown.find(c.names), std::string::npos) << shown;
        EXPECT_TRUE(log.Contains(c.names));
        // Refusing a level must leave automatic physics stepping switched on for whatever scene
        // comes next.
        EXPECT_TRUE(platform::Physics::autoSimulation());
    }
    // Clicked once, after the last case; its error panel is still open here.
    Click("Canvas/LevelErrorPanel/Card/ErrorHomeButton");
    engine.StepFrames(2);
    EXPECT_EQ(engine.activeSceneName(), "MainMenu");
}

}  // namespace
}  // namespace parkingjam::testing
