// Every scene of the program, built at the phone and tablet shapes it must suit: no control that
// takes a tap lies outside the screen or on top of another one.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/compendium_scenes.h"
#include "parkingjam/gameplay_handler.h"
#include "platform/ads/ad_simulation.h"
#include "platform/app/app_options.h"
#include "platform/audio/audio_output.h"
#include "platform/audio/audio_system.h"
#include "platform/core/device.h"
#include "platform/core/key_value_store.h"
#include "platform/core/persistent_data.h"
#include "platform/input/input_system.h"
#include "platform/render/render_system.h"
#include "platform/scene/engine.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/selectable.h"
#include "platform/ui/ui_graphic.h"
#include "platform/ui/ui_system.h"
#include "services/my_ads_manager.h"
#include "shell/progress/game_manager.h"
#include "shell/progress/save_data.h"
#include "shell/progress/tarn_save_load.h"
#include "tests/platform/core/temp_folder.h"

namespace {

// Drives real scenes headless and inspects the tappable rectangles they end up with. A SceneCase
// says how to reach one state of a scene. For each entry of kScreens the test body builds a new
// engine, writes saved progress, loads the scene, runs the play step, clicks through to a panel
// and then collects Control records to compare in pairs. That order matters: progress goes to disk
// before the load, and the play helpers use a GameplayHandler instance that the scene has to have
// set up. Device size, Prefs, the save record and the ad simulation are process-wide, so the
// fixture sets up or resets much of that state around each case.
struct Control {
    std::string path;
    // Borrowed from the engine and used for the parent and child test. It holds good because the
    // engine is not stepped between collecting the controls and comparing them.
    const platform::SceneObject* object;
    platform::ScreenRect rect;
};

// Both checks below lean the same way with it: a control may stick out of the screen by up to a
// pixel, and two controls may share up to a pixel, before either counts as a failure.
constexpr float kTolerance = 1.0f;  // pixels of rounding at the edges

// True only when the rectangles share more than the tolerance on both axes, so neighbours that
// touch pass. With a at x 0 and width 100, b starting at 99 gives 99 + 1 < 100, which is false: no
// overlap. Starting at 98 gives 99 < 100, so the x axis overlaps and the y axis decides.
bool Overlap(const platform::ScreenRect& a, const platform::ScreenRect& b) {
    return a.x + kTolerance < b.x + b.width && b.x + kTolerance < a.x + a.width &&
           a.y + kTolerance < b.y + b.height && b.y + kTolerance < a.y + a.height;
}

// Each edge gets the tolerance separately: on a screen 540 wide, x may be as low as -1 and the
// right edge as high as 541.
bool InsideScreen(const platform::ScreenRect& r, glm::vec2 screen) {
    return r.x >= -kTolerance && r.y >= -kTolerance && r.x + r.width <= screen.x + kTolerance &&
           r.y + r.height <= screen.y + kTolerance;
}

// Has to stay an aggregate, since the cases below fill it in by position or by designated
// initializer. Designated initializers must follow the order of declaration, so moving a field
// here means reordering the cases that name it.
struct SceneCase {
    const char* scene;
    bool hasControls;  // the splash, and the consent scene while the SDK decides, offer none
    // A panel of the scene: the buttons clicked, ';' between them, after the entry animations,
    // by a player who has had the first-visit gift, finished every level and achieved some tasks.
    const char* opens = nullptr;
    // The test's name in place of the scene's. Needed whenever a scene appears more than once,
    // because googletest refuses duplicate parameter names.
    const char* label = nullptr;
    // The progress written before the scene loads, in place of the seasoned player's.
    void (*progress)() = nullptr;
    // What happens in play before the buttons are clicked (a won level, a crash).
    void (*play)(platform::Engine&) = nullptr;
    // An object that must be up when the controls are looked at: the panel under test.
    const char* shows = nullptr;
    // The ad manager that the boot scenes start runs, with its first ads loaded: offers of a
    // video and the Skip button appear.
    bool ads = false;
};

// A seasoned player: everything the menus show open or waiting to be claimed.
void WriteSeasonedProgress() {
    SaveData::Instance = std::make_shared<SaveData>();
    SaveData& save = *SaveData::Instance;
    save.ParkingLevel = 40;
    save.ParkingJamModeCompleted = true;
    save.Coins = 5000;
    // Tasks 0 to 4 are completed and only task 1 is then marked claimed here, so the menu has both
    // kinds to show.
    for (std::size_t i = 0; i < 5; ++i) {
        save.taskCompleted[i] = true;
    }
    save.taskClaimed[1] = true;
    (void)Tarn_SaveLoad::SaveProgress();
    // Dropping the record from memory and clearing the flag leaves the written save as the source
    // for whoever loads progress next, as a new start of the program would.
    SaveData::Instance.reset();
    GameManager::Instance().Initialized = false;
    platform::Prefs::SetInt("PowerUpsGift", 1);
}

// A Parking Jam player past the power-up tutorials, at a level with barriers, walkers and the
// hammer, holding the given counts of each.
void WritePowerUpProgress(int barriers, int walkers, int hammers, bool hammerTutorialSeen) {
    // Starts from the seasoned record and changes only the fields set below, so coins and tasks
    // stay as written there. That call leaves Instance null, so progress must be loaded again
    // before Instance is dereferenced.
    WriteSeasonedProgress();
    Tarn_SaveLoad::EnsureProgressLoaded();
    SaveData& save = *SaveData::Instance;
    save.ParkingLevel = 24;
    save.BarrierPowerUpTutorial = save.CharacterPowerUpTutorial = true;
    save.HammerPowerUpTutorial = hammerTutorialSeen;
    save.BarrierPowerUps = barriers;
    save.CharacterPowerUps = walkers;
    save.HammerPowerUps = hammers;
    (void)Tarn_SaveLoad::SaveProgress();
    SaveData::Instance.reset();
    GameManager::Instance().Initialized = false;
}

void PowerUpsInHand() {
    WritePowerUpProgress(2, 3, 1, true);
}

void NoPowerUps() {
    WritePowerUpProgress(0, 0, 0, true);
}

void HammerNotYetShown() {
    // One hammer in hand and only the hammer's tutorial unseen: the other two are marked as seen,
    // so they don't compete for the screen.
    WritePowerUpProgress(0, 0, 1, false);
}

// The tutorial waits a moment after the level is laid out.
void WaitForTutorial(platform::Engine& engine) {
    // Comes on top of the two seconds the test body has already stepped after the load, four in
    // all.
    engine.StepSeconds(2.0);
}

void BossLevel() {
    WriteSeasonedProgress();
    Tarn_SaveLoad::EnsureProgressLoaded();
    // Same round trip as for the power-ups: load what was just written, change the level, save,
    // and drop the copy in memory.
    SaveData::Instance->ParkingLevel = 11;
    (void)Tarn_SaveLoad::SaveProgress();
    SaveData::Instance.reset();
    GameManager::Instance().Initialized = false;
}

// The next win fills the bar to a new place.
void NewPlaceNearlyThere() {
    WriteSeasonedProgress();
    // This value lives in Prefs and not in the save record, so it can be set after the record has
    // been written and dropped. It is set again for each screen size, whatever the win in the
    // previous pass did to it.
    platform::Prefs::SetFloat("NewEnv", 95.0f);
}

// A Tile Match player past the tutorials, at level 5.
void TileMatchLevelFive() {
    platform::Prefs::SetInt("CURR_LEVEL", 5);
    // Marks tut_1 to tut_4. No save record is written here, and because the case names its own
    // progress function the seasoned one isn't written either.
    for (int tut = 1; tut <= 4; ++tut) {
        platform::Prefs::SetInt("tut_" + std::to_string(tut), 1);
    }
}

void WinParkingJamLevel(platform::Engine& engine) {
    parkingjam::GameplayHandler::instance->LevelComplete();
    engine.StepSeconds(4.5);  // the panel, the bar's fill, the buttons
}

void CrashInParkingJam(platform::Engine& engine) {
    parkingjam::GameplayHandler::instance->LevelFail(false);
    engine.StepSeconds(1.0);
}

// Pausing shows an interstitial first; it can be skipped after a few seconds.
void ShowAdOnPause(platform::Engine& engine) {
    parkingjam::GameplayHandler::instance->PauseLevel();
    engine.StepSeconds(3.0);
}

// Takes its own copy of the path list and eats it from the front. "A;B" gives A and leaves "B";
// the next search finds no ';', so the whole rest is the path and the list becomes empty. An empty
// list clicks nothing. It returns void because the ASSERT macros need that, and a failed one
// leaves this function only, not the test body.
void ClickThrough(platform::Engine& engine, std::string taps) {
    while (!taps.empty()) {
        const std::size_t end = taps.find(';');
        const std::string path = taps.substr(0, end);
        taps = end == std::string::npos ? "" : taps.substr(end + 1);
        // Looked up only after the previous click has had its second to run, so a later path may
        // name something that the earlier click brought up.
        platform::SceneObject* object = engine.Find(path);
        ASSERT_NE(object, nullptr) << path;
        auto* button = object->GetBehaviour<platform::Button>();
        ASSERT_NE(button, nullptr) << path;
        button->Click();
        engine.StepSeconds(1.0);
    }
}

class ScreenLayout : public ::testing::TestWithParam<SceneCase> {
  protected:
    // Runs once per case, not once per screen size: the four passes share this folder and this
    // Prefs store, and only the engine is new each time.
    void SetUp() override {
        platform::PersistentData::SetFolder(folder.path());
        platform::Prefs::Open(folder / "prefs.sqlite");
        platform::AppOptions options;
        options.headless = true;
        compendium::ApplyServiceOptions(options);
    }
    // The engine is local to the test's loop and already gone by now, while the folder, a member,
    // is destroyed only after this returns. So Prefs is closed while its folder object still
    // exists. The device reset keeps the last screen size from reaching the next test.
    void TearDown() override {
        platform::Prefs::Close();
        platform::PersistentData::ResetFolderForTesting();
        platform::ads::ResetAdSimulation();
        platform::ResetDevice();
    }

    // Controls a tap at their centre reaches: those under a modal panel are out of play.
    static std::vector<Control> InteractableControls(platform::Engine& engine) {
        const platform::UiSystem& ui = engine.System<platform::UiSystem>();
        std::vector<Control> controls;
        engine.ForEachObject([&](platform::SceneObject& object) {
            const auto* selectable = object.GetBehaviour<platform::UiSelectable>();
            const auto* rect = object.GetBehaviour<platform::RectTransform>();
            if (selectable && rect && object.activeInHierarchy() && selectable->enabled() &&
                selectable->IsInteractable()) {
                const platform::ScreenRect r = rect->screenRect();
                const platform::UiGraphic* hit = ui.Raycast(r.center());
                // The topmost graphic is often a label or icon inside the button, so a hit on a
                // descendant counts as a hit on the control. A hit on anything else, such as a
                // panel's backdrop, means the control is covered and it is left out.
                if (hit && (&hit->object() == &object || hit->object().IsChildOf(&object))) {
                    controls.push_back({object.path(), &object, r});
                }
            }
        });
        return controls;
    }

    static void StartAds(platform::Engine& engine) {
        platform::SceneObject* services = engine.CreateObject("Services");
        // The manager is made before the scene under test is loaded, so its object has to be kept
        // across that load.
        engine.DontDestroyOnLoad(services);
        services->AddBehaviour<MyAdsManager>();
        // Waits for the simulated load delay plus a second of margin, reading the delay from the
        // simulation so that the two stay in step.
        engine.StepSeconds(1.0 + platform::ads::AdSimulation().loadDelaySeconds);
    }

    platform::testing::TempFolder folder;
};

// Width by height, upright: 9:16, then 9:20 at two resolutions, then a 3:4 tablet. The repeated
// shape catches layouts that depend on pixel count and not on proportion.
constexpr glm::ivec2 kScreens[] = {{540, 960}, {720, 1600}, {1080, 2400}, {1536, 2048}};

TEST_P(ScreenLayout, ControlsLieInsideTheScreenAndApart) {
    for (const glm::ivec2 size : kScreens) {
        SCOPED_TRACE(std::to_string(size.x) + "x" + std::to_string(size.y));
        // Set before the engine exists, so the scene is laid out at this size from the start and
        // not resized into it.
        platform::Device().screenWidth = size.x;
        platform::Device().screenHeight = size.y;
        platform::Engine engine;
        engine.System<platform::InputSystem>();
        engine.System<platform::UiSystem>();
        engine.System<platform::RenderSystem>();
        engine.AddSystem(
            std::make_unique<platform::AudioSystem>(std::make_unique<platform::SilentOutput>()));
        compendium::RegisterAllScenes(engine);
        const SceneCase& c = GetParam();
        // A case's own progress wins; a case that only opens a panel gets the seasoned player; a
        // case with neither has nothing written for it. The test is for a null pointer, so an
        // empty list of clicks still counts as one.
        if (c.progress) {
            c.progress();
        } else if (c.opens) {
            WriteSeasonedProgress();
        }
        if (c.ads) {
            StartAds(engine);
        }
        ASSERT_TRUE(engine.LoadSceneNow(c.scene));
        engine.StepSeconds(2.0);  // entry animations settle
        if (c.play) {
            c.play(engine);
        }
        if (c.opens) {
            ClickThrough(engine, c.opens);
        }
        // Guards against a pass for the wrong reason: if the panel never came up, the checks below
        // would merely examine the scene behind it.
        if (c.shows) {
            ASSERT_NE(engine.Find(c.shows), nullptr) << c.shows << " is not up";
        }
        const std::vector<Control> controls = InteractableControls(engine);
        // Checked in both directions. A scene marked as having controls fails when none is found,
        // where the loops below would pass without comparing anything, and one marked as having
        // none fails when a control turns up.
        EXPECT_EQ(!controls.empty(), GetParam().hasControls) << "controls a tap reaches";
        const glm::vec2 screen(size);
        for (std::size_t i = 0; i < controls.size(); ++i) {
            const Control& a = controls[i];
            EXPECT_TRUE(InsideScreen(a.rect, screen))
                << a.path << " at " << a.rect.x << "," << a.rect.y << " size " << a.rect.width
                << "x" << a.rect.height;
            // Starting at i + 1 visits each pair once: four controls make six comparisons.
            for (std::size_t j = i + 1; j < controls.size(); ++j) {
                const Control& b = controls[j];
                // A control nested in another shares its area by design, so only unrelated
                // controls are compared.
                if (a.object->IsChildOf(b.object) || b.object->IsChildOf(a.object)) {
                    continue;
                }
                EXPECT_FALSE(Overlap(a.rect, b.rect)) << a.path << " overlaps " << b.path;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Scenes, ScreenLayout,
    ::testing::Values(
        SceneCase{"Consent", false}, SceneCase{"ConsentDialog", true},
        SceneCase{"SplashScreen", false}, SceneCase{"MainMenu", true},
        SceneCase{"MainMenu_WaterSort", true}, SceneCase{"Game_WaterSort", true},
        SceneCase{"Shop_WaterSort", true}, SceneCase{"gameplay", true}, SceneCase{"menu", true},
        SceneCase{"Menu", true}, SceneCase{"Play", true}, SceneCase{"LotManagementAStar", true},
        SceneCase{"TileBar", true}, SceneCase{"ParkingJam", true},
        SceneCase{"MainMenu", true, "", "HubMenu"},
        SceneCase{"MainMenu", true, "Canvas/ParkingJamMenu/Entries/StoreButton",
                  "HubStoreVehicles"},
        SceneCase{"MainMenu", true,
                  "Canvas/ParkingJamMenu/Entries/StoreButton;Panels/StorePanel/Card/TrailsTab",
                  "HubStoreTrails"},
        SceneCase{"MainMenu", true,
                  "Canvas/ParkingJamMenu/Entries/StoreButton;Panels/StorePanel/Card/CashTab",
                  "HubStoreCash"},
        SceneCase{"MainMenu", true, "Canvas/ParkingJamMenu/Entries/TasksButton", "HubTasks"},
        SceneCase{"MainMenu", true, "Canvas/ParkingJamMenu/Entries/ChallengesButton",
                  "HubChallenges"},
        SceneCase{"MainMenu", true, "Canvas/TopBar/SettingsButton", "HubSettings"},
        SceneCase{"MainMenu", true,
                  "Canvas/TopBar/SettingsButton;Panels/SettingsPanel/Card/ResetButton",
                  "HubResetDialogue"},
        SceneCase{"MainMenu", true, "Canvas/TopBar/ExitButton", "HubExitDialogue"},
        SceneCase{.scene = "ParkingJam",
                  .hasControls = true,
                  .label = "ParkingJamPowerUps",
                  .progress = PowerUpsInHand,
                  .shows = "Canvas/HUD/SkipLevelButton",
                  .ads = true},
        SceneCase{.scene = "ParkingJam",
                  .hasControls = true,
                  .opens = "Canvas/HUD/HammerPowerUp/Button",
                  .label = "ParkingJamPowerUpOffer",
                  .progress = NoPowerUps,
                  .shows = "Canvas/PowerUpOffer"},
        SceneCase{.scene = "ParkingJam",
                  .hasControls = true,
                  .label = "ParkingJamHammerTutorial",
                  .progress = HammerNotYetShown,
                  .play = WaitForTutorial,
                  .shows = "Canvas/HUD/HammerTutorialPanel"},
        SceneCase{.scene = "ParkingJam",
                  .hasControls = true,
                  .opens = "Canvas/HUD/ChallengesButtonHolder/ChallengesButton",
                  .label = "ParkingJamChallenges",
                  .shows = "Canvas/ChallengePanel"},
        SceneCase{.scene = "ParkingJam",
                  .hasControls = true,
                  .opens = "Canvas/BossLevelPopup/Card/OkButton",
                  .label = "ParkingJamBoss",
                  .progress = BossLevel,
                  .shows = "Canvas/HUD/MovesBadge"},
        SceneCase{.scene = "ParkingJam",
                  .hasControls = true,
                  .label = "ParkingJamComplete",
                  .play = WinParkingJamLevel,
                  .shows = "Canvas/CompletePanel/Card/Buttons/LevelCompleteButtons/NextButton",
                  .ads = true},
        SceneCase{.scene = "ParkingJam",
                  .hasControls = true,
                  .label = "ParkingJamNewPlace",
                  .progress = NewPlaceNearlyThere,
                  .play = WinParkingJamLevel,
                  .shows = "Canvas/CompletePanel/EnvUnlockedCard"},
        SceneCase{.scene = "ParkingJam",
                  .hasControls = true,
                  .label = "ParkingJamRevive",
                  .play = CrashInParkingJam,
                  .shows = "Canvas/RevivePanel",
                  .ads = true},
        SceneCase{.scene = "ParkingJam",
                  .hasControls = true,
                  .opens = "Canvas/HUD/TopBar/PauseButton",
                  .label = "ParkingJamPause",
                  .shows = "Canvas/PausePanel"},
        SceneCase{.scene = "ParkingJam",
                  .hasControls = true,
                  .label = "ParkingJamPauseAd",
                  .play = ShowAdOnPause,
                  .shows = "Simulated Interstitial/Skip",
                  .ads = true},
        SceneCase{.scene = "Game_WaterSort",
                  .hasControls = true,
                  .opens = "Canvas/BottomBar/PauseButton",
                  .label = "WaterSortPause",
                  .shows = "Canvas/PausePanel/Card/ColourBlindButton"},
        SceneCase{.scene = "gameplay",
                  .hasControls = true,
                  .opens = "Canvas/TopBar/BtnPause",
                  .label = "ParkingOrderPause",
                  .shows = "Canvas/PausePanel/Card/ColourBlindToggle"},
        SceneCase{.scene = "Menu",
                  .hasControls = true,
                  .opens = "Canvas/BtnSettingGroup/BtnSetting",
                  .label = "TileMatchSettings",
                  .shows = "Canvas/SettingPopup/SettingPanel/BtnColourBlindGroup/BtnColourBlind"},
        SceneCase{.scene = "Play",
                  .hasControls = true,
                  .opens = "Canvas/BtnHint",
                  .label = "TileMatchHint",
                  .progress = TileMatchLevelFive,
                  .shows = "HintMarker"}),
    [](const auto& info) {
        // Googletest accepts only letters, digits and underscores here, so a label can't hold
        // spaces or slashes. Names differing only in case, such as menu and Menu, count as
        // distinct.
        return std::string(info.param.label ? info.param.label : info.param.scene);
    });

}  // namespace
