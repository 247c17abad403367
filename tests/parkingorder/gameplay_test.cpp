#include <algorithm>
#include <cmath>

#include "parkingorder/board/solver.h"
#include "parkingorder/gameplay_scene.h"
#include "parkingorder/manager_menu.h"
#include "parkingorder/menu_game.h"
#include "platform/ads/ad_simulation.h"
#include "platform/core/device.h"
#include "platform/core/log.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/time.h"
#include "services/firebase_analytics.h"
#include "services/my_ads_manager.h"
#include "services/open_url.h"
#include "tests/parkingorder/gameplay_fixture.h"

namespace parkingorder::testing {
namespace {

// 0 - 1 - 2 with the gap in 2: Red must make way before Blue parks.
constexpr const char* kPath = R"([["Blue",[1]],["Red",[0,2]],["",[1]]])";
// Red in 0 may drive into its bay 2 and back; Yellow in 1 never parks, so the level goes on.
constexpr const char* kRedShuttle = R"([["Red",[2]],["Yellow",[]],["",[0]]])";

TEST_F(GameplayTest, LevelZeroShowsTheTutorialAndItsLabel) {
    // Levels count from 0 in storage and file names but from 1 on screen, so level 0 reads "Level
    // 1".
    StartLevel(0);
    EXPECT_TRUE(IsShown("TutorialPanel"));
    EXPECT_EQ(TextOf(ui().txtLevel), "Level 1");
    EXPECT_EQ(TextOf(ui().txtLevelIntro), "Level 1");
    EXPECT_EQ(TextOf(ui().txtStep), "0/50 Moves");
    EXPECT_EQ(TextOf(ui().txtScore), "score 0");
    EXPECT_EQ(manager().numZones, 3);
}

TEST_F(GameplayTest, LaterLevelsHideTheTutorial) {
    // The score has to be stored before the scene loads, because the label is filled as the level
    // starts.
    platform::Prefs::SetInt(kScoreKey, 1230);
    StartLevel(7);
    EXPECT_FALSE(IsShown("TutorialPanel"));
    EXPECT_EQ(TextOf(ui().txtLevel), "Level 8");
    EXPECT_EQ(TextOf(ui().txtScore), "score 1230");
}

TEST_F(GameplayTest, TheFirstFourLevelsTakeTheirCloseUpAndLaterOnesTheOverview) {
    struct CameraCase {
        int level;
        bool closeUp;
    };
    // Levels 3 and 4 sit on either side of the switch; 0 and 20 stand for the two ranges away from
    // it.
    for (const CameraCase c :
         {CameraCase{0, true}, CameraCase{3, true}, CameraCase{4, false}, CameraCase{20, false}}) {
        SCOPED_TRACE(c.level);
        StartLevel(c.level);
        const platform::Camera* camera = manager().mainCamera.get();
        ASSERT_NE(camera, nullptr);
        if (c.closeUp) {
            EXPECT_FLOAT_EQ(camera->fieldOfView, 83.0f);
            // camPositions is indexed by level, so it is read only for the levels that have a
            // close-up.
            EXPECT_EQ(camera->object().position(), manager().camPositions[c.level]->position());
        } else {
            EXPECT_FLOAT_EQ(camera->fieldOfView, 90.0f);
            EXPECT_FLOAT_EQ(camera->object().position().z, -kCameraDistance);  // as placed
        }
    }
}

TEST_F(GameplayTest, EachJoinedPairGetsOneRoadOfTheTemplateForItsDistance) {
    // Pairs 0-1 (listed three times), 2-5 and 1-3; zone 4 is joined to nothing else.
    UseLevelFile(0, R"([["",[1,1]],["Blue",[0,3]],["Red",[5]],["Yellow",[1]],["Green",[]],
                        ["Pink",[2]]])");
    // The difference of the two zone numbers picks the template: 1 gives side, 2 short and 3 long.
    // Neither a repeated link nor the same link listed from the other end adds a second road.
    StartLevel(0);
    EXPECT_EQ(engine.FindAllNamed("po_road_side").size(), 1u);   // 0-1: distance 1
    EXPECT_EQ(engine.FindAllNamed("po_road_long").size(), 1u);   // 2-5: distance 3
    EXPECT_EQ(engine.FindAllNamed("po_road_short").size(), 1u);  // 1-3: distance 2
    EXPECT_EQ(manager().listConnected.size(), 6u);
}

// Looks through the object and its children, inactive ones too, and takes the first sprite. With
// none it records a failure and answers -1, so the caller's comparison fails as well instead of
// reading an empty list.
int SortingOrderOf(const platform::SceneObject& object) {
    const auto sprites = object.GetBehavioursInChildren<platform::SpriteRenderer>(true);
    EXPECT_FALSE(sprites.empty()) << object.name();
    return sprites.empty() ? -1 : sprites.front()->sortingOrder;
}

TEST_F(GameplayTest, RoadsPointFromZoneToZoneAndADrivingCarDrawsAboveItsRoad) {
    // 0 - 1 - 2 - 3 with the gap in 2; 3 also lists 1 (distance 2, the third template).
    UseLevelFile(0, R"([["Blue",[1]],["Red",[0,2,3]],["",[1,3]],["Yellow",[2,1]]])");
    StartLevel(0);
    struct RoadCase {
        const char* name;
        int i;  // the zone the road starts from: the first of the pair in zone order
        int a;
    };
    const RoadCase roads[] = {{"po_road_side", 0, 1},
                              {"po_road_side", 1, 2},
                              {"po_road_short", 1, 3},
                              {"po_road_side", 2, 3}};
    ASSERT_EQ(engine.FindAllNamed("po_road_side").size(), 3u);
    for (const RoadCase& road : roads) {
        SCOPED_TRACE(std::to_string(road.i) + "-" + std::to_string(road.a));
        const glm::vec3 start = manager().ZonePosition(road.i);
        // A road's up axis points from its far zone back to the zone it starts from.
        const glm::vec3 along = glm::normalize(start - manager().ZonePosition(road.a));
        const auto candidates = engine.FindAllNamed(road.name);
        // Three roads share one name here, so a road is known by its position and direction
        // together; the name alone would find the wrong one.
        const auto found = std::find_if(candidates.begin(), candidates.end(), [&](auto* object) {
            return glm::length(object->position() - start) < 1e-4f &&
                   glm::dot(object->up(), along) > 0.999f;
        });
        ASSERT_NE(found, candidates.end());
        // Roads take the even orders and cars the odd ones between them: the road from zone 1 has
        // order 2, a car driving on it 3, and the road from zone 2 has 4.
        EXPECT_EQ(SortingOrderOf(**found), 2 * road.i);
    }

    TapZone(3);  // Yellow drives from 3 into 2: above the road of zone 2
    EXPECT_TRUE(manager()._moving);
    // The order follows the lower zone of the pair, not the zone the car leaves: 5 here, where
    // counting from zone 3 would give 7. CarAt still finds the car under its old zone during the
    // drive.
    EXPECT_EQ(SortingOrderOf(CarAt(3)->object()), 2 * 2 + 1);
    engine.StepSeconds(2.0);
    // Yellow's drive has moved the gap to 3, which zone 1 links to directly.
    TapZone(1);  // Red drives from 1 into 3: above the road of zone 1
    EXPECT_EQ(SortingOrderOf(CarAt(1)->object()), 2 * 1 + 1);
}

TEST_F(GameplayTest, ARedCarInZoneTwoShowsItsMarkerUntilItLeaves) {
    UseLevelFile(0, kRedShuttle);
    StartLevel(0);
    CarController* red = CarAt(0);
    ASSERT_NE(red, nullptr);
    EXPECT_FALSE(manager().MarkerOf(2)->activeSelf());

    TapZone(0);
    // Two seconds are more than the drive needs; the position and the marker are settled only once
    // it has ended.
    engine.StepSeconds(2.0);
    EXPECT_EQ(red->myPosition, 2);
    EXPECT_TRUE(red->_checkDone);
    EXPECT_TRUE(manager().MarkerOf(2)->activeSelf());
    EXPECT_FALSE(manager()._complete);  // the yellow car is not parked

    // The car is now tapped where it stands, in zone 2, and the gap it goes back to is zone 0.
    TapZone(2);
    engine.StepSeconds(2.0);
    EXPECT_EQ(red->myPosition, 0);
    EXPECT_FALSE(red->_checkDone);
    EXPECT_FALSE(manager().MarkerOf(2)->activeSelf());
    // Driving out of the bay costs a move just as driving in does.
    EXPECT_EQ(TextOf(ui().txtStep), "2/50 Moves");
}

TEST_F(GameplayTest, ACarStartingInItsBayCountsAsParked) {
    UseLevelFile(0, kPath);  // nobody parked at the start
    StartLevel(0);
    // Zone 1 is the bay of Blue, but Red stands in it: a car in another colour's bay does not
    // light the marker.
    EXPECT_FALSE(manager().MarkerOf(1)->activeSelf());
    UseLevelFile(0, kRedShuttle);
    StartLevel(0);
    EXPECT_FALSE(CarAt(1)->_checkDone);  // yellow in zone 1
    // The only board of the three with a car already in its own bay, Red in zone 2; no tap is
    // needed for the marker to show.
    UseLevelFile(0, R"([["Red",[1]],["",[0]],["Red",[]]])");
    StartLevel(0);
    EXPECT_TRUE(CarAt(2)->_checkDone);
    EXPECT_TRUE(manager().MarkerOf(2)->activeSelf());
}

TEST_F(GameplayTest, WithAnimationsOffACarJumpsToTheGapAtOnce) {
    UseLevelFile(0, kPath);
    StartLevel(0);
    SaveData_New::Instance()->showAnim = false;
    platform::SceneObject& red = CarAt(1)->object();
    const glm::vec2 at = ScreenPointOf(red.position());
    // Only the press is queued, without the release that TapZone adds, so one single frame has to
    // hold the whole drive.
    input.QueuePointerDown(at);
    engine.StepFrames(1);  // the press: the drive starts and ends in this frame
    // The position is compared exactly: the car is put on the zone's place, not merely near it.
    EXPECT_EQ(red.position(), manager().ZonePosition(2));
    EXPECT_FALSE(manager()._moving);
    EXPECT_EQ(TextOf(ui().txtStep), "1/50 Moves");
}

TEST_F(GameplayTest, WithAnimationsOnACarDrivesAtFiveUnitsASecond) {
    UseLevelFile(0, kPath);
    StartLevel(0);
    platform::SceneObject& red = CarAt(1)->object();
    const glm::vec3 from = red.position();
    TapZone(1);
    EXPECT_TRUE(manager()._moving);
    const float total = glm::length(manager().ZonePosition(2) - from);
    // TapZone has stepped two frames, one for the press and one for the release, so the car has
    // left its zone but cannot have arrived.
    EXPECT_GT(glm::length(red.position() - from), 0.0f);
    EXPECT_LT(glm::length(red.position() - from), total);
    // The time is distance over speed with a margin: a road of 4 units would take 0.8 s and get
    // 0.9.
    engine.StepSeconds(total / 5.0f + 0.1f);
    EXPECT_EQ(red.position(), manager().ZonePosition(2));
    EXPECT_FALSE(manager()._moving);
}

TEST_F(GameplayTest, TapsDuringADriveOrOnCarsAwayFromTheGapDoNothing) {
    UseLevelFile(0, kPath);
    StartLevel(0);
    TapZone(0);  // Blue is not next to the gap
    EXPECT_FALSE(manager()._moving);
    EXPECT_EQ(CarAt(0)->myPosition, 0);
    TapZone(1);  // Red starts driving
    ASSERT_TRUE(manager()._moving);
    // Red is leaving zone 1, the only zone Blue links to. A tap kept for later would send Blue
    // there once the drive ends, which the two seconds below would reveal.
    TapZone(0);  // still driving: ignored
    engine.StepSeconds(2.0);
    EXPECT_EQ(CarAt(0)->myPosition, 0);
    EXPECT_EQ(TextOf(ui().txtStep), "1/50 Moves");
}

TEST_F(GameplayTest, CarsTurnTowardsTheGapAndTheDriverTurnsAround) {
    UseLevelFile(0, kPath);
    StartLevel(0);
    engine.StepSeconds(1.0);
    // Red (zone 1) faces the gap in zone 2.
    const glm::vec3 towardsGap =
        glm::normalize(manager().ZonePosition(2) - manager().ZonePosition(1));
    // A dot product of unit vectors above 0.999 means the directions differ by less than about 2.6
    // degrees.
    EXPECT_GT(glm::dot(NoseOf(CarAt(1)->object()), towardsGap), 0.999f);
    // Kept before any tap, because Blue's half turn is measured against the way it faced here.
    const glm::vec3 blueBefore = glm::normalize(NoseOf(CarAt(0)->object()));
    TapZone(0);  // refused: Blue is not next to the gap, yet the tap counts as a move asked for
    EXPECT_TRUE(CarAt(0)->_moved);
    TapZone(1);
    engine.StepSeconds(2.0);
    // Red drove into 2 and turned half round to face zone 1, the new gap; Blue, tapped before,
    // turns half round too instead of facing the gap.
    EXPECT_GT(glm::dot(NoseOf(CarAt(2)->object()), -towardsGap), 0.999f);
    EXPECT_GT(glm::dot(glm::normalize(NoseOf(CarAt(0)->object())), -blueBefore), 0.999f);
    // Each turn uses up the flag, so the next time the gap moves these cars steer towards it again
    // unless they are tapped.
    EXPECT_FALSE(CarAt(0)->_moved);
    EXPECT_FALSE(CarAt(2)->_moved);
}

// The nose's angle from the x axis, between -180 and 180. Both ends mean the same direction, so a
// check near the half circle has to take the absolute value.
float NoseDegrees(const platform::SceneObject& car) {
    const glm::vec3 nose = NoseOf(car);
    return glm::degrees(std::atan2(nose.y, nose.x));
}

// A turn towards a direction moves the nose vector along the straight line to the target by
// 7 units a second (it does not sweep the angle evenly); a half turn sweeps 180 degrees
// evenly over 0.3 s.
TEST_F(GameplayTest, TurnsStepTheNoseVectorOrSweepHalfRound) {
    UseLevelFile(0, kPath);
    StartLevel(0);
    engine.StepSeconds(2.0);
    CarController& blue = *CarAt(0);  // nose along +x: nothing has turned it yet
    ASSERT_NEAR(NoseDegrees(blue.object()), 0.0f, 1e-3f);
    const glm::vec3 target(0.0f, 2.4f, 0.0f);
    blue.OnRotate(target);  // the first step at once,
    engine.StepFrames(2);   // then one a frame
    // Three steps of 7/60 make 0.35 units. Along the line that leads to about (0.87, 0.32), an
    // angle near 20.5 degrees, which an even sweep of the angle would not give.
    const float travelled = 3 * 7.0f / 60.0f;
    const glm::vec3 expected =
        glm::vec3(1, 0, 0) + glm::normalize(target - glm::vec3(1, 0, 0)) * travelled;
    EXPECT_NEAR(NoseDegrees(blue.object()), glm::degrees(std::atan2(expected.y, expected.x)), 0.1f);
    // The whole line of 2.6 units takes about 0.37 s at 7 units a second, so the turn is over well
    // within this second.
    engine.StepSeconds(1.0);
    EXPECT_NEAR(NoseDegrees(blue.object()), 90.0f, 1e-3f);
    EXPECT_FALSE(blue.isTurning());

    blue._moved = true;
    blue.OnRotate(glm::vec3(1, 0, 0));  // ignored: a half turn from where it faces
    EXPECT_FALSE(blue._moved);
    // Half of the 0.3 s sweep takes the nose from 90 to about 180 degrees. One frame sweeps 10
    // degrees, so the tolerance of 12 allows the sweep to be one frame off.
    engine.StepSeconds(0.15);
    EXPECT_NEAR(std::abs(NoseDegrees(blue.object())), 180.0f, 12.0f);  // half way
    EXPECT_TRUE(blue.isTurning());
    // Altogether 0.4 s have passed, beyond the end of the sweep: 90 + 180 = 270, which reads as
    // -90.
    engine.StepSeconds(0.25);
    EXPECT_NEAR(NoseDegrees(blue.object()), -90.0f, 1e-2f);
    EXPECT_FALSE(blue.isTurning());
}

TEST_F(GameplayTest, ACarNotTappedTurnsItsNoseTowardsTheNewGap) {
    UseLevelFile(0, kPath);
    StartLevel(0);
    TapZone(1);
    engine.StepSeconds(2.0);
    // Blue in 0 was never tapped: it steers round to face zone 1, the new gap.
    const glm::vec3 blueToGap =
        glm::normalize(manager().ZonePosition(1) - manager().ZonePosition(0));
    // Unlike in the test where Blue was tapped first, its flag is clear here, and so it faces the
    // gap instead of turning half round.
    EXPECT_GT(glm::dot(glm::normalize(NoseOf(CarAt(0)->object())), blueToGap), 0.999f);
    EXPECT_FALSE(CarAt(0)->isTurning());
}

TEST_F(GameplayTest, SolvedWhenTheLastCarParksWithPlainZonesEmpty) {
    UseLevelFile(0, R"([["Blue",[1]],["",[0,2]],["Red",[1]]])");
    StartLevel(0);
    // Blue drives into its bay 1 while Red already stands in its bay 2. Zone 0 is left empty, and
    // as no colour's bay it does not hold up the solution.
    TapZone(0);
    engine.StepSeconds(0.9);
    EXPECT_TRUE(manager()._complete);
    EXPECT_TRUE(IsShown("CompleteParticles"));
    // The board is complete as soon as the drive ends, but the panel waits; 0.9 s fall between the
    // two moments.
    EXPECT_FALSE(IsShown("CompletePanel"));  // shown one second after the last drive
    engine.StepSeconds(0.6);
    EXPECT_TRUE(IsShown("CompletePanel"));
    EXPECT_EQ(TextOf(ui().txtCompleteMoves), "Solved in 1 move");
    // Blue in zone 1 is next to the gap in zone 0, so on an unsolved board this tap would start a
    // drive.
    TapZone(1);  // solved: taps do nothing
    EXPECT_FALSE(manager()._moving);
}

// The completion panel's glow turns from the moment it shows and its Next button breathes; the
// loading panel that follows Next turns its spinner.
TEST_F(GameplayTest, TheCompletionGlowTurnsNextBreathesAndLoadingSpins) {
    UseLevelFile(0, R"([["Blue",[1]],["",[0,2]],["Red",[1]]])");
    StartLevel(0);
    TapZone(0);
    engine.StepSeconds(1.6);
    ASSERT_TRUE(IsShown("CompletePanel"));
    const platform::SceneObject* glow = engine.Find("CompletePanel")->FindInChildren("BackLight");
    ASSERT_NE(glow, nullptr);
    const float before = glow->localEulerAngles().z;
    engine.StepSeconds(0.5);
    EXPECT_NEAR(std::fmod(glow->localEulerAngles().z - before + 360.0f, 360.0f), 45.0f, 2.0f);
    EXPECT_GT(engine.Find("BtnNext")->localScale().x, 1.02f);
    ui().NextLevel();
    const platform::SceneObject* spinner = engine.Find("LoadingPanel")->FindInChildren("Spinner");
    ASSERT_NE(spinner, nullptr);
    const float start = spinner->localEulerAngles().z;
    engine.StepFrames(10);
    EXPECT_NEAR(std::fmod(start - spinner->localEulerAngles().z + 360.0f, 360.0f), 60.0f, 0.5f);
}

TEST_F(GameplayTest, StartAndCompletionAreReportedToAnalytics) {
    platform::SceneObject* analytics = engine.CreateObject("Analytics");
    // Loading the level clears the scene, and the analytics object must outlive that to report the
    // start.
    engine.DontDestroyOnLoad(analytics);
    analytics->AddBehaviour<FirebaseAnalytics>();
    UseLevelFile(2, R"([["Blue",[1]],["",[0,2]],["Red",[1]]])");
    // The capture has to exist before StartLevel, since the start event is logged while the level
    // loads.
    platform::LogCapture log;
    StartLevel(2);
    EXPECT_TRUE(
        log.Contains("Analytics event parking_order_level_2_started "
                     "parking_order_level_2_started=started"));
    TapZone(0);
    engine.StepSeconds(0.9);
    ASSERT_TRUE(manager()._complete);
    EXPECT_FALSE(log.Contains("parking_order_level_2_completed"));  // with the panel, 1 s later
    engine.StepSeconds(0.6);
    EXPECT_TRUE(
        log.Contains("Analytics event parking_order_level_2_completed "
                     "parking_order_level_2_completed=completed"));
}

TEST_F(GameplayTest, NextAddsFiveHundredLessTenPerMoveAndGoesOn) {
    platform::Prefs::SetInt(kScoreKey, 100);
    SaveData_New::Instance()->stepMove = 3;
    StartLevel(4);
    platform::LogCapture log;
    ui().NextLevel();
    EXPECT_TRUE(log.Contains("interstitial"));
    // 100 + 500 - 3 * 10 = 570.
    EXPECT_EQ(platform::Prefs::GetInt(kScoreKey), 570);
    EXPECT_EQ(platform::Prefs::GetInt(kLevelKey), 5);
    EXPECT_EQ(SaveData_New::Instance()->stepMove, 0);
    EXPECT_TRUE(IsShown("LoadingPanel"));
    // Counted again, with the moves already back at 0, this press would give 570 + 500 = 1070 and
    // move on to level 6.
    ui().NextLevel();  // a second press while leaving changes nothing
    EXPECT_EQ(platform::Prefs::GetInt(kScoreKey), 570);
    engine.StepSeconds(1.5);
    EXPECT_EQ(engine.activeSceneName(), "gameplay");
    EXPECT_EQ(TextOf(ui().txtLevel), "Level 6");
    EXPECT_EQ(TextOf(ui().txtScore), "score 570");
    EXPECT_EQ(TextOf(ui().txtStep), "0/50 Moves");
}

// A rewarded video skips the level with the same score arithmetic as Next, once it pays; when
// no video may be offered the button does nothing.
TEST_F(GameplayTest, SkipOnRewardWaitsForTheVideoToPay) {
    for (const bool available : {true, false}) {
        SCOPED_TRACE(available ? "video available" : "no video");
        platform::ads::ResetAdSimulation();
        platform::SceneObject* ads = engine.CreateObject("Ads");
        engine.DontDestroyOnLoad(ads);
        auto* adsManager = ads->AddBehaviour<MyAdsManager>();
        // The wait outlasts the simulated load delay, so a video is ready before the button asks
        // for one.
        engine.StepSeconds(2.0 + platform::ads::AdSimulation().loadDelaySeconds + 0.1);
        if (!available) {
            // With no id for a rewarded video there is nothing to offer, though the manager itself
            // is present.
            adsManager->secondaryRewardedId.clear();
        }
        platform::Prefs::SetInt(kScoreKey, 100);
        SaveData_New::Instance()->stepMove = 3;
        StartLevel(4);
        ui().SkipLevelOnReward();
        EXPECT_EQ(platform::Prefs::GetInt(kLevelKey), 4);  // nothing before the reward
        EXPECT_EQ(platform::Prefs::GetInt(kScoreKey), 100);
        // Long enough for the video to run, pay its reward and let the next level load.
        engine.StepSeconds(10.0);
        EXPECT_EQ(platform::Prefs::GetInt(kLevelKey), available ? 5 : 4);
        EXPECT_EQ(platform::Prefs::GetInt(kScoreKey), available ? 570 : 100);
        EXPECT_EQ(TextOf(ui().txtLevel), available ? "Level 6" : "Level 5");
        // Without a reward nothing is reset: the three moves set above are still counted on the
        // same level.
        EXPECT_EQ(TextOf(ui().txtStep), available ? "0/50 Moves" : "3/50 Moves");
        // The ads object survives scene loads, so it has to be removed by hand before the next
        // round creates its own.
        engine.Destroy(ads);
        engine.StepFrames(1);
        // The callback is static and would otherwise carry over from this round's level into later
        // ones.
        MyAdsManager::onRewardedVideoCompleteEvent = nullptr;
    }
    platform::ads::ResetAdSimulation();
}

TEST_F(GameplayTest, AfterTheLastLevelTheSetStartsOverWithTheScoreKept) {
    int last = 0;
    // The last level is found by walking up from 1 until a file is missing, so the test follows
    // the size of the shipped set.
    while (platform::Resources::Exists(LevelResourcePath(last + 1))) {
        ++last;
    }
    ASSERT_GE(last, 59);
    platform::Prefs::SetInt(kScoreKey, 9000);
    StartLevel(last);
    ui().SkipLevel();
    EXPECT_EQ(platform::Prefs::GetInt(kLevelKey), 0);
    // No moves were made, so the full 500 are added: 9000 + 500.
    EXPECT_EQ(platform::Prefs::GetInt(kScoreKey), 9500);
}

TEST_F(GameplayTest, RestartKeepsTheMoveCount) {
    UseLevelFile(0, kRedShuttle);
    StartLevel(0);
    TapZone(0);
    engine.StepSeconds(2.0);
    Click("BtnRestart");
    engine.StepFrames(2);
    // The count is kept in SaveData_New, outside the scene, so reloading the board does not bring
    // it back to 0.
    EXPECT_EQ(TextOf(ui().txtStep), "1/50 Moves");
    EXPECT_EQ(CarAt(0)->myColor, ZoneColor::Red);  // the board starts over
}

TEST_F(GameplayTest, PauseSlowsTimeAndKeepsTapsOffTheBoard) {
    UseLevelFile(0, kPath);
    StartLevel(0);
    Click("BtnPause");
    EXPECT_TRUE(IsShown("PausePanel"));
    EXPECT_FLOAT_EQ(platform::Time::timeScale(), 0.01f);
    // The dimmed cover alone, without its card of buttons, keeps the tap off the car below.
    engine.Find("Canvas/PausePanel/Card")->SetActive(false);
    // Red in zone 1 is next to the gap, so only the cover can be what stops this tap.
    TapZone(1);
    EXPECT_FALSE(manager()._moving);
    // The card is inactive at this point, so it is reached through its panel and shown again; the
    // resume button sits on it.
    engine.Find("PausePanel", true)->child(0)->SetActive(true);
    Click("BtnResume");
    EXPECT_FALSE(IsShown("PausePanel"));
    EXPECT_FLOAT_EQ(platform::Time::timeScale(), 1.0f);
}

TEST_F(GameplayTest, HomeFromThePausePanelLeavesTheHubRunningAtFullSpeed) {
    // The fixture registers only the Parking Order scenes, so the hub needs an empty scene of its
    // own name to be loaded.
    engine.scenes().Register("MainMenu", -1, [](platform::Engine&) {});
    StartLevel(0);
    Click("BtnPause");
    ASSERT_FLOAT_EQ(platform::Time::timeScale(), 0.01f);
    Click("BtnPauseHome");
    engine.StepFrames(2);
    EXPECT_EQ(engine.activeSceneName(), "MainMenu");
    // The time scale belongs to the whole engine, not to a scene: unless leaving restores it, the
    // hub would run at a hundredth of its speed.
    EXPECT_FLOAT_EQ(platform::Time::timeScale(), 1.0f);
}

TEST_F(GameplayTest, TheAnimationToggleSwitchesDriveAnimations) {
    StartLevel(0);
    ASSERT_TRUE(SaveData_New::Instance()->showAnim);
    Click("BtnPause");
    Click("AnimToggleBox");
    EXPECT_FALSE(SaveData_New::Instance()->showAnim);
}

TEST_F(GameplayTest, TheBackKeyReturnsToTheMenu) {
    StartLevel(0);
    input.QueueBackKey();
    engine.StepFrames(2);
    // Back leads to the game's own menu, not to the hub "MainMenu" that the home button opens.
    EXPECT_EQ(engine.activeSceneName(), "menu");
}

TEST_F(GameplayTest, TheMenuStartsANewGameOrContinues) {
    platform::Prefs::SetInt(kLevelKey, 9);
    ASSERT_TRUE(engine.LoadSceneNow("menu"));
    engine.StepFrames(2);
    // Continue leaves the stored level alone, so 9 comes up as "Level 10"; New Game below writes 0
    // over it.
    Click("BtnContinue");
    engine.StepFrames(2);
    EXPECT_EQ(engine.activeSceneName(), "gameplay");
    EXPECT_EQ(TextOf(ui().txtLevel), "Level 10");
    input.QueueBackKey();
    engine.StepFrames(2);
    Click("BtnNewGame");
    engine.StepFrames(2);
    EXPECT_EQ(platform::Prefs::GetInt(kLevelKey), 9 * 0);
    EXPECT_EQ(TextOf(ui().txtLevel), "Level 1");
}

// The menu's view keeps the reference width on screens narrower than 9:16, so its three bays
// stay whole, keeps its height on wider ones, and follows a resized window.
TEST_F(GameplayTest, TheMenuViewKeepsItsWidthOnNarrowScreens) {
    const struct {
        int width, height;
        float halfHeight;
    } cases[] = {{540, 960, 6.0f}, {720, 1600, 7.5f}, {1536, 2048, 6.0f}};
    for (const auto& c : cases) {
        platform::Device().screenWidth = c.width;
        platform::Device().screenHeight = c.height;
        ASSERT_TRUE(engine.LoadSceneNow("menu"));
        engine.StepFrames(2);
        EXPECT_NEAR(platform::Camera::main()->orthographicSize, c.halfHeight, 1e-3f) << c.width;
    }
    platform::Screen::FollowWindow(400, 1000);
    engine.StepFrames(1);
    EXPECT_NEAR(platform::Camera::main()->orthographicSize, 6.0f * 0.5625f / 0.4f, 0.02f);
    platform::ResetDevice();
}

TEST_F(GameplayTest, TheMenuRestoresTimeOpensItsLinksAndQuits) {
    StartLevel(0);
    Click("BtnPause");
    input.QueueBackKey();  // paused, straight to the menu
    engine.StepFrames(2);
    ASSERT_EQ(engine.activeSceneName(), "menu");
    EXPECT_FLOAT_EQ(platform::Time::timeScale(), 1.0f);
    const MenuGame* menu = engine.FindBehaviour<MenuGame>();
    ASSERT_NE(menu, nullptr);
    // Opened addresses are collected in one list for the process, so it is emptied before the
    // clicks and again after the test.
    ClearOpenedUrlsForTesting();
    Click("BtnRateUs");
    Click("BtnMoreGames");
    EXPECT_EQ(OpenedUrls(), (std::vector<std::string>{menu->rateUsLink, menu->moreGamesLink}));
    EXPECT_FALSE(engine.quitRequested());
    // Quitting only raises a request on the engine, which lets the test go on and read it.
    Click("BtnQuit");
    EXPECT_TRUE(engine.quitRequested());
    ClearOpenedUrlsForTesting();
}

TEST_F(GameplayTest, ManagerMenuAnchorsElementsAndOpensTheStorePage) {
    struct AnchorCase {
        const char* name;
        void (*anchor)(platform::RectTransform&);
        glm::vec2 min, max, pivot;
    };
    // The element starts stretched over the lower half with its pivot in a corner.
    const AnchorCase cases[] = {
        {"left", Manager_menu::SetAnchorToLeft, {0, 0.5f}, {0, 0.5f}, {0, 0.5f}},
        {"middle", Manager_menu::SetAnchorToMiddle, {0.5f, 0}, {0.5f, 0.5f}, {0.5f, 1}},
        {"centre", Manager_menu::SetAnchorToCenter, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}},
        {"right", Manager_menu::SetAnchorToRight, {1, 0.5f}, {1, 0.5f}, {1, 0.5f}},
    };
    // Left, centre and right set both axes, while middle sets only x: its expected anchors keep y
    // at 0 and 0.5 and its pivot keeps y at 1, just as the element started.
    for (const AnchorCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto& rect = *engine.CreateObject("Element")->AddBehaviour<platform::RectTransform>();
        rect.SetAnchors({0, 0}, {1, 0.5f});
        rect.pivot = {0, 1};
        c.anchor(rect);
        EXPECT_EQ(rect.anchorMin, c.min);
        EXPECT_EQ(rect.anchorMax, c.max);
        EXPECT_EQ(rect.pivot, c.pivot);
    }
    auto* helper = engine.CreateObject("Menu")->AddBehaviour<Manager_menu>();
    // RateUs joins the application id to the end of this link; MoreGames opens its own link
    // unchanged.
    helper->storeLink = "market://details?id=";
    helper->applicationId = "org.example.parking";
    ClearOpenedUrlsForTesting();
    helper->RateUs();
    helper->MoreGames();
    EXPECT_EQ(OpenedUrls(), (std::vector<std::string>{"market://details?id=org.example.parking",
                                                      helper->moreGamesLink}));
    ClearOpenedUrlsForTesting();
}

// One refused level file: name becomes part of the test's name, and diagnostic is a piece of the
// log line that must report the problem.
struct BrokenFile {
    const char* name;
    const char* text;  // nullptr: no file at all
    const char* diagnostic;
};

class BrokenLevelFile : public GameplayTest, public ::testing::WithParamInterface<BrokenFile> {};

TEST_P(BrokenLevelFile, ShowsAMessageAndAWayBack) {
    if (GetParam().text) {
        UseLevelFile(3, GetParam().text);
    } else {
        // Writing any level points the resources at the test's own folder. Without this call the
        // shipped Data3 would be found and load normally.
        UseLevelFile(0, "[]");  // a folder without Data3
    }
    platform::LogCapture log;
    StartLevel(3);
    EXPECT_TRUE(log.Contains(GetParam().diagnostic));
    EXPECT_TRUE(IsShown("MessagePanel"));
    EXPECT_NE(TextOf(ui().txtMessage).find("Level 4 could not be loaded"), std::string::npos);
    // A refused file leaves the board with no zones at all rather than with those read before the
    // problem.
    EXPECT_EQ(manager().numZones, 0);
    TapScreen({270, 480});  // nothing on the board to tap
    Click("BtnMessageMenu");
    engine.StepFrames(2);
    EXPECT_EQ(engine.activeSceneName(), "menu");
}

// Each text breaks one rule. A link of 10 is out of range for any level, while 4 is in range but
// names no zone of a two-zone level, so the two get different messages.
INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenLevelFile,
    ::testing::Values(
        BrokenFile{"Missing", nullptr, "Data3: no such level file"},
        BrokenFile{"NotJson", "[[\"Blue\"", "Data3: not valid JSON"},
        BrokenFile{"WrongType", R"([["Blue", "1"], ["", [0]]])", "item 1 (the links)"},
        BrokenFile{"ZoneIndexTen", R"([["Blue", [10]], ["", [0]]])", "link 10 is outside"},
        BrokenFile{"TwoEmptyZones", R"([["", [1]], ["", [0]]])", "exactly one empty zone"},
        BrokenFile{"MissingZone", R"([["Blue", [1]], ["", [0, 4]]])", "link to zone 4"}),
    [](const auto& info) { return std::string(info.param.name); });

// The solver's optimal taps, replayed through the real scene, solve shipped levels of every
// size in exactly that many moves.
class ShippedLevelReplay : public GameplayTest, public ::testing::WithParamInterface<int> {};

TEST_P(ShippedLevelReplay, OptimalTapsReachCompletion) {
    const int level = GetParam();
    const LevelReadResult read = LoadLevelResource(level);
    ASSERT_TRUE(read) << read.error;
    // The solver works on the same level file that the scene loads next, so its zone numbers can
    // be tapped as they are.
    const auto solution = SolveBoard(ParkingBoard::FromLevel(*read.level));
    ASSERT_TRUE(solution);
    StartLevel(level);
    for (int tap : solution->taps) {
        // The solution is the shortest, so the board must not be complete while taps remain.
        ASSERT_FALSE(manager()._complete);
        TapZone(tap);
        ASSERT_TRUE(manager()._moving || manager()._complete) << "tap on zone " << tap;
        // Each drive has to end before the next tap, because taps during a drive are ignored.
        engine.StepSeconds(1.2);
    }
    EXPECT_TRUE(manager()._complete);
    // The panel comes one second after the last drive, so it needs this further wait.
    engine.StepSeconds(1.2);
    EXPECT_TRUE(IsShown("CompletePanel"));
    // Equal counts show that no tap was refused or counted twice.
    EXPECT_EQ(ui()._countStep, static_cast<int>(solution->taps.size()));
}

INSTANTIATE_TEST_SUITE_P(Levels, ShippedLevelReplay, ::testing::Values(0, 3, 8, 21, 59));

}  // namespace
}  // namespace parkingorder::testing
