#include <functional>
#include <string>

#include "platform/physics/physics_world.h"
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
        UseLevel(1, LevelOf({{kShortCar, 0.0f, 0.0f, 0.0f}}));
        SetProgress(2);
        SaveData& save = *SaveData::Instance;
        save.BarrierPowerUpTutorial = save.CharacterPowerUpTutorial = save.HammerPowerUpTutorial =
            true;
        Tarn_SaveLoad::SaveProgress();
        OpenScene();
    }
    void PressBack() {
        input.QueueBackKey();
        engine.StepFrames(2);
    }
};

class BackKeyTest;

struct BackKeyCase {
    const char* name;
    std::function<void(BackKeyTest&)> before;
    std::string shownAfter;  // empty: none of the pause, offer and challenge panels
    bool pausedAfter;
};

class BackKeyTest : public InLevelControlsTest, public ::testing::WithParamInterface<BackKeyCase> {
  public:
    void Press(const std::string& path) { Click(path); }
    void Fail() {
        handler().LevelFail(true);
        Seconds(1.5);
    }
    void ShowPopup() { handler().bossLevelPopup->SetActive(true); }
};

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
    if (GetParam().name != std::string("RunningPauses")) {
        ASSERT_TRUE(IsShown(kPause) || IsShown(kOffer) || IsShown(kChallenges) ||
                    IsShown("Canvas/BossLevelPopup") || IsShown("Canvas/FailPanel"));
    }
    const bool popupUp = IsShown("Canvas/BossLevelPopup");
    const bool failed = IsShown("Canvas/FailPanel");
    PressBack();
    for (const std::string& panel : {kPause, kOffer, kChallenges}) {
        EXPECT_EQ(IsShown(panel), panel == GetParam().shownAfter) << panel;
    }
    EXPECT_EQ(platform::Time::timeScale() == 0.0f, GetParam().pausedAfter);
    EXPECT_EQ(IsShown("Canvas/BossLevelPopup"), popupUp);
    EXPECT_EQ(IsShown("Canvas/FailPanel"), failed);
}

INSTANTIATE_TEST_SUITE_P(EachCase, BackKeyTest, ::testing::ValuesIn(kBackKeyCases),
                         [](const auto& info) { return std::string(info.param.name); });

const std::string kReviveCard = "Canvas/RevivePanel/Card/";

class BossOfferTest : public InLevelControlsTest {
  protected:
    // Boss level 11 with one move: the first drive spends it and the "+5 Moves" offer opens.
    void RunOutOfMoves() {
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
        for (int frame = 0; frame < 180 && !IsShown(kReviveCard + "ExtraMovesButton"); ++frame) {
            engine.StepFrames(1);
        }
        ASSERT_TRUE(IsShown(kReviveCard + "ExtraMovesButton"));
    }
    platform::ScreenRect RectOf(const std::string& path) {
        return engine.Find(path, true)->GetBehaviour<platform::RectTransform>()->screenRect();
    }
};

// Without the accident picture the card closes up: the button follows the text closely.
TEST_F(BossOfferTest, TheMovesOfferLeavesNoRoomForAPicture) {
    RunOutOfMoves();
    engine.StepFrames(1);
    const platform::ScreenRect text = RectOf(kReviveCard + "ReviveText");
    const platform::ScreenRect button = RectOf(kReviveCard + "ExtraMovesButton");
    EXPECT_FALSE(IsShown(kReviveCard + "AccidentPicture"));
    EXPECT_GT(button.y, text.y + text.height);
    EXPECT_LT(button.y - (text.y + text.height), 2.0f * button.height);
}

}  // namespace
}  // namespace parkingjam::testing
