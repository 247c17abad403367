/*
 * Drives the mode panel of the lot scene through clicks: unlocking a mode for cash, the notices
 * when that fails, and the loading screen of the chosen mode. Each test begins with StartWithCash,
 * which puts a record in memory and in the save file, opens the scene and then the panel. The
 * tests then step the engine by fixed times and compare the record, the save file, the log and the
 * visible objects.
 */
#include <cmath>

#include "lotmanagement/purchase_panel.h"
#include "platform/core/log.h"
#include "platform/core/text_file.h"
#include "platform/render/screen.h"
#include "platform/ui/button.h"
#include "tests/lotmanagement/scene/lot_scene_fixture.h"

namespace lotmanagement::testing {
namespace {

class ModePanelTest : public LotSceneTest {
  protected:
    // The record is replaced and saved before Start, so memory and file agree when the scene
    // opens. The half second after the click gives the panel time to open before a test clicks in
    // it.
    void StartWithCash(int cash) {
        SaveData::Instance = std::make_shared<SaveData>();
        SaveData::Instance->Cash = cash;
        SaveData::Instance->LotManagementTutorial = 5;
        Tarn_SaveLoad::SaveProgress();
        Start();
        Click("ModesButton");
        engine.StepSeconds(0.5);
    }
    // Looked up on each call, so no reference outlives a scene change. The result is dereferenced
    // unchecked, so the scene must be running.
    PurchasePanel& panel() {
        return *engine.Find("PurchasePanel", true)->GetBehaviour<PurchasePanel>();
    }
    platform::Button& mode() { return *panel().CarEscapeMode; }
    std::string SavedFile() {
        return platform::ReadTextFile(Tarn_SaveLoad::GetSavePath()).value_or("");
    }
};

TEST_F(ModePanelTest, TooLittleCashShowsItsNoticeForTwoSeconds) {
    // One below the price is the highest cash that must still be refused.
    StartWithCash(PurchasePanel::kUnlockPrice - 1);
    Click("UnlockButton");
    EXPECT_EQ(record().Cash, PurchasePanel::kUnlockPrice - 1);
    EXPECT_FALSE(mode().interactable());
    EXPECT_TRUE(IsShown("NoCoinsAvail"));
    EXPECT_FALSE(IsShown("CongratsPanel"));
    // Without an ad manager no video can come: the other notice replaces this one.
    Click("VideoButton");
    EXPECT_TRUE(IsShown("NoVideoAvail"));
    EXPECT_FALSE(IsShown("NoCoinsAvail"));
    engine.StepSeconds(PurchasePanel::kNoticeSeconds + 0.1);
    EXPECT_FALSE(IsShown("NoVideoAvail"));
}

TEST_F(ModePanelTest, FiveThousandCashUnlockTheModeAndAreSavedWithTheNextSave) {
    StartWithCash(PurchasePanel::kUnlockPrice + 30);
    // Taken after the scene has opened, so the comparison below sees only what the unlock itself
    // writes.
    const std::string before = SavedFile();
    Click("UnlockButton");
    EXPECT_EQ(record().Cash, 30);
    EXPECT_EQ(controller().CashText->text, "30");
    EXPECT_TRUE(mode().interactable());
    EXPECT_FALSE(mode().object().child(0)->activeSelf());  // the lock sign
    EXPECT_TRUE(IsShown("CongratsPanel"));
    EXPECT_EQ(SavedFile(), before);
    // Adding cash does save: 30 left after the unlock plus 5 gives the 35 looked for in the file.
    controller().increaseCash(5);
    EXPECT_NE(SavedFile().find("\"Cash\": 35"), std::string::npos);
}

TEST_F(ModePanelTest, ALevelSelectionNotInTheBuildTurnsBackToTheLot) {
    StartWithCash(PurchasePanel::kUnlockPrice);
    Click("UnlockButton");
    Click("OkButton");
    platform::LogCapture log;
    Click("CarEscapeMode");
    EXPECT_TRUE(IsShown("ModeLoadingScreen"));
    // The screen is landscape 0.2 s after the click, and by 0.7 s the failed load has turned it
    // back to portrait.
    engine.StepSeconds(0.2);
    EXPECT_EQ(platform::Screen::orientation(), platform::ScreenOrientation::Landscape);
    engine.StepSeconds(0.5);
    EXPECT_EQ(platform::Screen::orientation(), platform::ScreenOrientation::Portrait);
    EXPECT_FALSE(IsShown("ModeLoadingScreen"));
    EXPECT_TRUE(log.Contains("no scene \"PlayerSelection\""));
    EXPECT_EQ(engine.activeSceneName(), "LotManagementAStar");
}

// Unlocking shows the congratulations with a glow turning behind its title; the loading screen
// of the chosen mode turns its spinner.
TEST_F(ModePanelTest, TheUnlockGlowTurnsAndTheModeLoadingSpins) {
    StartWithCash(PurchasePanel::kUnlockPrice);
    Click("UnlockButton");
    ASSERT_TRUE(IsShown("CongratsPanel"));
    engine.StepFrames(1);
    const platform::SceneObject* glow = engine.Find("CongratsPanel")->FindInChildren("BackLight");
    ASSERT_NE(glow, nullptr);
    const float before = glow->localEulerAngles().z;
    engine.StepSeconds(0.5);
    // Adding 360 before fmod keeps the difference positive when the angle wraps: from 350 to 35
    // gives -315 + 360 = 45. So the glow gains 45 degrees in half a second.
    EXPECT_NEAR(std::fmod(glow->localEulerAngles().z - before + 360.0f, 360.0f), 45.0f, 2.0f);
    Click("OkButton");
    Click("CarEscapeMode");
    const platform::SceneObject* spinner =
        engine.Find("ModeLoadingScreen")->FindInChildren("Spinner");
    ASSERT_NE(spinner, nullptr);
    const float start = spinner->localEulerAngles().z;
    engine.StepFrames(10);
    // The operands are swapped because the spinner's angle falls: from 20 to 320 gives 20 - 320 +
    // 360 = 60, which is 6 degrees a frame.
    EXPECT_NEAR(std::fmod(start - spinner->localEulerAngles().z + 360.0f, 360.0f), 60.0f, 0.5f);
}

}  // namespace
}  // namespace lotmanagement::testing
