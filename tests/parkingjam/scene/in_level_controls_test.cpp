/*
 * Plays small lots through the real scene to check the Back key and the notices for a missing
 * video. The Back key cases are a table: each entry first brings the running level into some
 * state, then the test notes which panels are up, presses Back once and compares the panels and
 * the time scale. The boss tests share one path, spending the only move of a boss level until the
 * offer of extra moves opens. Panels are addressed by their scene paths, so renaming an object in
 * the canvas breaks these tests.
 */
#include <functional>
#include <string>

#include "platform/physics/physics_world.h"
#include "platform/ui/ui_text.h"
#include "tests/parkingjam/scene/scene_fixture.h"

namespace parkingjam::testing {
namespace {

constexpr int kShortCar = 0;
const std::string kPause = "Canvas/PausePanel";
const std::string kOffer = "Canvas/PowerUpOffer";
const std::string kChallenges = "Canvas/ChallengePanel";

class InLevelControlsTest : public SceneTest {
  protected:
    InLevelControlsTest() { engine.System<platform::PhysicsWorld>(); }

    // Level 2 with one car, every power-up tutorial seen, so that no tutorial opens by itself.
    void OpenLevelTwo() {
        // Assets count from 0 and the saved progress from 1, so asset 1 is the level that progress
        // 2 opens.
        UseLevel(1, LevelOf({{kShortCar, 0.0f, 0.0f, 0.0f}}));
        SetProgress(2);
        SaveData& save = *SaveData::Instance;
        save.BarrierPowerUpTutorial = save.CharacterPowerUpTutorial = save.HammerPowerUpTutorial =
            true;
        // Saved before the scene opens, so that the tutorials already count as seen when the level
        // starts.
        Tarn_SaveLoad::SaveProgress();
        OpenScene();
    }
    void PressBack() {
        // The key is only queued here; the frames stepped afterwards let the scene take it and act
        // on it before a test checks.
        input.QueueBackKey();
        engine.StepFrames(2);
    }
};

// Declared early because the case holds a function on the test class, while that class needs the
// complete case type as its parameter.
class BackKeyTest;

struct BackKeyCase {
    const char* name;
    std::function<void(BackKeyTest&)> before;
    std::string shownAfter;  // empty: none of the pause, offer and challenge panels
    bool pausedAfter;
};

class BackKeyTest : public InLevelControlsTest, public ::testing::WithParamInterface<BackKeyCase> {
  public:
    // Public, because the lambdas of the case table stand outside the class and cannot call its
    // protected members.
    void Press(const std::string& path) { Click(path); }
    void Fail() {
        handler().LevelFail(true);
        Seconds(1.5);
    }
    void ShowPopup() { handler().bossLevelPopup->SetActive(true); }
};

// Built from kPause during static initialisation, so the table must stay below the path constants
// in this same file.
const BackKeyCase kBackKeyCases[] = {
    {"RunningPauses", [](BackKeyTest&) {}, kPause, true},
    {"PausedResumes", [](BackKeyTest& t) { t.Press("Canvas/HUD/TopBar/PauseButton"); }, "", false},
    {"OfferCloses", [](BackKeyTest& t) { t.Press("Canvas/HUD/HammerPowerUp/Button"); }, "", false},
    {"ChallengeListCloses",
     [](BackKeyTest& t) { t.Press("Canvas/HUD/ChallengesButtonHolder/ChallengesButton"); }, "",
     false},
    {"PopupStaysUnpaused", [](BackKeyTest& t) { t.ShowPopup(); }, "", false},
    {"FailedLevelStays", [](BackKeyTest& t) { t.Fail(); }, "", false},
};

TEST_P(BackKeyTest, ActsOnTheTopmostThingOfTheLevel) {
    OpenLevelTwo();
    GetParam().before(*this);
    // Apart from the plain running level, each case must really have put something on screen.
    // Otherwise a click that opened nothing would still pass, as those cases expect no panel
    // afterwards.
    if (GetParam().name != std::string("RunningPauses")) {
        ASSERT_TRUE(IsShown(kPause) || IsShown(kOffer) || IsShown(kChallenges) ||
                    IsShown("Canvas/BossLevelPopup") || IsShown("Canvas/FailPanel"));
    }
    // Noted before the key press: Back must leave the popup and the fail panel exactly as they
    // were.
    const bool popupUp = IsShown("Canvas/BossLevelPopup");
    const bool failed = IsShown("Canvas/FailPanel");
    PressBack();
    for (const std::string& panel : {kPause, kOffer, kChallenges}) {
        // An empty shownAfter equals none of the three paths, so all three are then expected to be
        // hidden.
        EXPECT_EQ(IsShown(panel), panel == GetParam().shownAfter) << panel;
    }
    EXPECT_EQ(platform::Time::timeScale() == 0.0f, GetParam().pausedAfter);
    EXPECT_EQ(IsShown("Canvas/BossLevelPopup"), popupUp);
    EXPECT_EQ(IsShown("Canvas/FailPanel"), failed);
}

INSTANTIATE_TEST_SUITE_P(EachCase, BackKeyTest, ::testing::ValuesIn(kBackKeyCases),
                         [](const auto& info) { return std::string(info.param.name); });

const std::string kReviveCard = "Canvas/RevivePanel/Card/";
const std::string kNoVideo = "Video not available at the moment";

class BossOfferTest : public InLevelControlsTest {
  protected:
    // Boss level 11 with one move: the first drive spends it and the "+5 Moves" offer opens.
    void RunOutOfMoves() {
        // Only the first of the three vehicles is driven, so the lot is not yet clear when the
        // single move is spent.
        LevelData asset = LevelOf({{kShortCar, -0.6f, 0.0f, 0.0f},
                                   {kShortCar, 0.6f, 0.0f, 0.0f},
                                   {1, 0.0f, 2.6f, 90.0f}});
        asset.isBossLevel = true;
        asset.totalMoves = 1;
        UseLevel(10, asset);
        SetProgress(11);
        OpenScene();
        Click("Canvas/BossLevelPopup/Card/OkButton");
        Drive(*Vehicles().at(0), true);
        // Waits at most 180 frames and stops at the first one that shows the button; the assertion
        // below catches a timeout.
        for (int frame = 0; frame < 180 && !IsShown(kReviveCard + "ExtraMovesButton"); ++frame) {
            engine.StepFrames(1);
        }
        ASSERT_TRUE(IsShown(kReviveCard + "ExtraMovesButton"));
    }
    platform::ScreenRect RectOf(const std::string& path) {
        return engine.Find(path, true)->GetBehaviour<platform::RectTransform>()->screenRect();
    }
    bool ShowsNoVideo(const std::string& path) {
        // Find with true also returns objects that are switched off, hence the separate check that
        // the line is active.
        platform::SceneObject* line = engine.Find(path, true);
        return line && line->activeInHierarchy() &&
               line->GetBehaviour<platform::UiText>()->text == kNoVideo;
    }
};

// Without the accident picture the card closes up: the button follows the text closely.
TEST_F(BossOfferTest, TheMovesOfferLeavesNoRoomForAPicture) {
    RunOutOfMoves();
    engine.StepFrames(1);
    const platform::ScreenRect text = RectOf(kReviveCard + "ReviveText");
    const platform::ScreenRect button = RectOf(kReviveCard + "ExtraMovesButton");
    EXPECT_FALSE(IsShown(kReviveCard + "AccidentPicture"));
    // Screen y grows downwards. With the text at y 100 and 40 high and a button 50 high, the
    // button must start below 140 but before 240.
    EXPECT_GT(button.y, text.y + text.height);
    EXPECT_LT(button.y - (text.y + text.height), 2.0f * button.height);
}

// With no ad manager each offer says so on the line of the panel the player sees.
TEST_F(BossOfferTest, EachNoVideoToastLandsOnAShownLine) {
    RunOutOfMoves();
    Click(kReviveCard + "ExtraMovesButton/Button");
    Seconds(0.5);
    EXPECT_TRUE(ShowsNoVideo(kReviveCard + "ReviveToast"));
    EXPECT_FALSE(IsShown("Canvas/FailPanel"));

    // The offer is taken down by hand, so that the next notice has to appear on the HUD instead of
    // the revive card.
    handler().reviveForMovesBtn->SetActive(false);
    handler().revivePenal->SetActive(false);
    handler().isRevive = false;
    handler().onSkipLevelShowClick();  // the HUD's Skip button, shown only with a video ready
    Seconds(0.5);
    EXPECT_TRUE(ShowsNoVideo("Canvas/HUD/HudToast/Toast"));
    EXPECT_TRUE(IsShown("Canvas/HUD/HudToast/Backdrop"));
    Seconds(3.0);
    EXPECT_FALSE(IsShown("Canvas/HUD/HudToast/Toast"));
    EXPECT_FALSE(IsShown("Canvas/HUD/HudToast/Backdrop"));
}

}  // namespace
}  // namespace parkingjam::testing
