/*
 * Checks the way from start-up to a running game: the splash screen that loads progress and moves
 * to the menu, the timed loading screens, the choice of a game in the hub and the scene loader
 * with its progress display. Each test starts in the "Boot" scene, builds the few objects it needs
 * by hand, steps the engine by frames or seconds and then reads the active scene. Much of it turns
 * on the difference between scaled time, which stops at time scale 0, and real time.
 */
#include <gtest/gtest.h>

#include "platform/audio/audio_clips.h"
#include "platform/core/key_value_store.h"
#include "platform/core/persistent_data.h"
#include "platform/scene/time.h"
#include "platform/tween/tween_system.h"
#include "platform/ui/slider.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_text.h"
#include "shell/loading_wait.h"
#include "shell/progress/game_manager.h"
#include "shell/progress/save_data.h"
#include "shell/progress/tarn_save_load.h"
#include "shell/scean_loader.h"
#include "shell/select_mode.h"
#include "shell/tarn_splash_screen.h"
#include "tests/platform/core/temp_folder.h"
#include "tests/support/engine_fixture.h"

namespace {

using platform::SceneObject;

class BootFlowTest : public platform::testing::EngineTest {
  protected:
    // The save file and preferences go to a temporary folder, and clearing Initialized makes the
    // splash load progress as in a new process. Scenes get index -1 here because these tests reach
    // them by name; the loader test registers its own with an index.
    void SetUp() override {
        platform::PersistentData::SetFolder(folder.path());
        platform::Prefs::Open(folder / "prefs.sqlite");
        GameManager::Instance().Initialized = false;
        engine.System<platform::TweenSystem>();
        for (const char* name : {"Boot", "MainMenu", "Next", "ParkingJam", "gameplay", "Loading",
                                 "MainMenu_WaterSort"}) {
            engine.scenes().Register(name, -1, nullptr);
        }
        ASSERT_TRUE(engine.LoadSceneNow("Boot"));
    }
    // Runs while the folder member still exists, so the preferences are closed before their
    // directory goes.
    void TearDown() override {
        platform::Prefs::Close();
        platform::PersistentData::ResetFolderForTesting();
    }

    // WaitTime and fillBar are set after the behaviour is added, which works because no frame runs
    // until the caller steps the engine.
    Tarn_SplashScreen* MakeSplash(float waitTime) {
        auto* splash = Make("Splash")->AddBehaviour<Tarn_SplashScreen>();
        splash->WaitTime = waitTime;
        auto* bar = Make("Bar")->AddBehaviour<platform::UiImage>();
        bar->fillMethod = platform::UiFillMethod::Horizontal;
        splash->fillBar = bar;
        return splash;
    }

    platform::testing::TempFolder folder;
};

TEST_F(BootFlowTest, SplashRestoresTimeScaleLoadsProgressOnceAndMovesOn) {
    // Stands for a game left paused. The splash has to undo it, since its own wait counts scaled
    // time and would otherwise never end.
    platform::Time::setTimeScale(0.0f);
    Tarn_SplashScreen* splash = MakeSplash(1.0f);
    // The bar goes away with the Boot scene, so it is held by a Ref that can be tested before use.
    platform::Ref<platform::UiImage> bar = splash->fillBar;
    Seconds(0.2);
    EXPECT_FLOAT_EQ(platform::Time::timeScale(), 1.0f);
    EXPECT_TRUE(GameManager::Instance().Initialized);
    EXPECT_TRUE(platform::FileExists(Tarn_SaveLoad::GetSavePath()));
    Seconds(0.5);
    ASSERT_TRUE(bar);
    // About 0.7 s of the 1 s wait have passed; the wide bounds leave room for the frames the start
    // takes.
    EXPECT_GT(bar->fillAmount, 0.2f);
    EXPECT_LT(bar->fillAmount, 0.9f);
    Seconds(1.0);
    EXPECT_EQ(engine.activeSceneName(), "MainMenu");
}

TEST_F(BootFlowTest, SplashMovesOnOnlyWithEverySoundReady) {
    MakeSplash(0.5f);
    Seconds(0.5);
    EXPECT_EQ(engine.activeSceneName(), "Boot");
    Seconds(0.5);
    // The scene is asserted first, so the clips are judged only after the splash has let the
    // player through.
    ASSERT_EQ(engine.activeSceneName(), "MainMenu");
    for (std::string_view clip : platform::AudioClips::Names()) {
        EXPECT_TRUE(platform::AudioClips::IsReady(clip)) << clip;
    }
}

TEST_F(BootFlowTest, SplashInAnInitializedProcessKeepsTheRecord) {
    // With the flag set the splash must skip loading: the same record object stays, and no save
    // file appears, as a first load would have written one.
    GameManager::Instance().Initialized = true;
    auto record = std::make_shared<SaveData>();
    record->Coins = 777;
    SaveData::Instance = record;
    MakeSplash(0.5f);
    Seconds(1.0);
    EXPECT_EQ(SaveData::Instance, record);
    EXPECT_EQ(SaveData::Instance->Coins, 777);
    EXPECT_FALSE(platform::FileExists(Tarn_SaveLoad::GetSavePath()));
}

TEST_F(BootFlowTest, LoadingWaitSwapsToItsNextObjectOrLoadsItsScene) {
    // With moveScene the wait ends in NextScene and nextObject stays hidden. Otherwise the screen
    // hides itself, Boot stays active and nextObject, if there is one, is shown.
    struct Case {
        bool moveScene;
        bool newVariant;
        bool hasNext;
        const char* sceneAfter;
        bool nextActive;
    };
    const Case cases[] = {
        {true, false, true, "Next", false},
        {false, false, true, "Boot", true},
        {false, true, true, "Boot", true},
        {false, true, false, "Boot", false},  // only hides itself
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.newVariant ? "new " : "") + (c.moveScene ? "move" : "swap") +
                     (c.hasNext ? " with next" : " without next"));
        // Brings every case back to Boot, which the moving case has left.
        ASSERT_TRUE(engine.LoadSceneNow("Boot"));
        SceneObject* next = Make("NextObject");
        next->SetActive(false);
        SceneObject* screen = Make("Screen");
        // Kept inactive until all fields are set, because activation starts the wait.
        screen->SetActive(false);
        LoadingWait* wait = c.newVariant ? screen->AddBehaviour<LoadingWait_New>()
                                         : screen->AddBehaviour<LoadingWait>();
        wait->WaitTime = 0.5f;
        wait->moveScene = c.moveScene;
        wait->NextScene = "Next";
        if (c.hasNext) {
            wait->nextObject = next;
        }
        auto* fill = Make("Fill")->AddBehaviour<platform::UiImage>();
        fill->fillAmount = 0.0f;
        wait->fillImage = fill;
        platform::Time::setTimeScale(0.0f);
        screen->SetActive(true);  // becomes live: restores the time scale
        Seconds(0.3);
        // 0.3 s of a 0.5 s wait fill about 0.6, so 0.4 leaves a margin for the first frames.
        EXPECT_GT(fill->fillAmount, 0.4f);
        Seconds(0.3);
        EXPECT_EQ(engine.activeSceneName(), c.sceneAfter);
        // Both objects belong to Boot, so they are read only when that scene is still active.
        if (!c.moveScene) {
            EXPECT_FALSE(screen->activeSelf());
            EXPECT_EQ(next->activeSelf(), c.nextActive);
        }
    }
}

TEST_F(BootFlowTest, LoadingWaitFillGrowsByScaledFrameTimeOverItsWait) {
    SceneObject* screen = Make("Screen");
    screen->SetActive(false);
    auto* wait = screen->AddBehaviour<LoadingWait_New>();
    wait->WaitTime = 2.0f;
    wait->moveScene = false;
    auto* fill = Make("Fill")->AddBehaviour<platform::UiImage>();
    fill->fillAmount = 0.0f;
    wait->fillImage = fill;
    screen->SetActive(true);
    struct Step {
        float timeScale;
        int frames;
        float fillAfter;  // each frame adds its scaled time / WaitTime
    };
    // A frame lasts 1/60 s, so 30 frames at scale 1 are 0.5 s, or 0.25 of the 2 s wait. 60 frames
    // at half scale add another 0.25, and frames at scale 0 add nothing.
    const Step steps[] = {{1.0f, 30, 0.25f}, {0.5f, 60, 0.5f}, {0.0f, 60, 0.5f}, {1.0f, 30, 0.75f}};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.fillAfter);
        platform::Time::setTimeScale(s.timeScale);
        Frames(s.frames);
        EXPECT_NEAR(fill->fillAmount, s.fillAfter, 1e-3f);
    }
    EXPECT_TRUE(screen->activeSelf());  // 1.5 s of scaled time have passed out of 2
    Seconds(0.6);
    EXPECT_FALSE(screen->activeSelf());
}

TEST_F(BootFlowTest, SelectModeOpensEachGameAndIgnoresOtherIndexes) {
    // Indexes 0 and 5 lie just outside the valid range 1 to 4 and must leave Boot active.
    const std::pair<int, const char*> cases[] = {{1, "ParkingJam"}, {2, "gameplay"},
                                                 {3, "Loading"},    {4, "MainMenu_WaterSort"},
                                                 {0, "Boot"},       {5, "Boot"}};
    for (const auto& [index, scene] : cases) {
        SCOPED_TRACE(index);
        ASSERT_TRUE(engine.LoadSceneNow("Boot"));
        Make("Hub")->AddBehaviour<SelectMode>()->Select_Mode(index);
        Seconds(0.5);
        EXPECT_EQ(engine.activeSceneName(), scene);
    }
}

TEST_F(BootFlowTest, OnlyTheFirstSceanLoaderStays) {
    SceneObject* first = Make("LoaderA");
    first->AddBehaviour<SceanLoader>();
    SceneObject* second = Make("LoaderB");
    second->AddBehaviour<SceanLoader>();
    // Taken before the frame that destroys the second loader; the raw pointer must not be used
    // after it.
    platform::Ref<SceneObject> secondRef(second);
    Frames(1);
    EXPECT_FALSE(secondRef);
    EXPECT_EQ(SceanLoader::instance->gameObject(), first);
}

TEST_F(BootFlowTest, SplashBarFillsOnRealTimeWhileItsWaitIsScaled) {
    Tarn_SplashScreen* splash = MakeSplash(1.0f);
    platform::Ref<platform::UiImage> bar = splash->fillBar;
    // The splash sets the time scale to 1 when it starts, so a freeze applied earlier would be
    // undone.
    Seconds(0.15);  // the splash has started
    platform::Time::setTimeScale(0.0f);
    Seconds(1.5);
    ASSERT_TRUE(bar);
    EXPECT_FLOAT_EQ(bar->fillAmount, 1.0f);
    EXPECT_EQ(engine.activeSceneName(), "Boot");  // the scaled wait is frozen
    platform::Time::setTimeScale(1.0f);
    // About 0.85 s of scaled wait are left, and 1.2 s cover them.
    Seconds(1.2);
    EXPECT_EQ(engine.activeSceneName(), "MainMenu");
}

TEST_F(BootFlowTest, SceanLoaderShowsItsScreenAndTheLoadFraction) {
    engine.scenes().Register("Indexed", 9, nullptr);
    SceneObject* screen = Make("LoadingScreen");
    auto* loader = Make("Loader")->AddBehaviour<SceanLoader>();
    loader->loadingScreen = screen;
    auto* slider = Make("Slider")->AddBehaviour<platform::Slider>();
    loader->slider = slider;
    auto* text = Make("Percent")->AddBehaviour<platform::UiText>();
    loader->sliderPrecentage = text;
    // One frame lets the loader start and hide its screen, which LoadScean then shows at once.
    Frames(1);
    EXPECT_FALSE(screen->activeSelf());

    loader->LoadScean(9);
    EXPECT_TRUE(screen->activeSelf());
    EXPECT_FLOAT_EQ(slider->value(), 0.0f);
    EXPECT_EQ(text->text, "0%");
    // The engine advances the load by 0.15 at the end of each of six frames and then switches;
    // the slider shows the progress of the frame before, as a fraction of 0.9.
    float last = 0.0f;
    for (int frame = 1; frame <= 6; ++frame) {
        SCOPED_TRACE(frame);
        Frames(1);
        ASSERT_EQ(engine.activeSceneName(), "Boot");
        // In frame 3 two steps are visible: 0.30 / 0.9 = 1/3, which is 2 / 6.
        const float expected = static_cast<float>(frame - 1) / 6.0f;
        EXPECT_NEAR(slider->value(), expected, 1e-4f);
        EXPECT_GE(slider->value(), last);
        last = slider->value();
        const int percent = std::stoi(text->text);
        // stoi stops at the first non-digit, so rebuilding the text proves that it holds a whole
        // number and a percent sign and nothing else.
        EXPECT_EQ(text->text, std::to_string(percent) + "%");
        EXPECT_NEAR(static_cast<float>(percent), expected * 100.0f, 1.0f);
    }
    EXPECT_EQ(text->text, "83%");
    Frames(1);
    EXPECT_EQ(engine.activeSceneName(), "Indexed");
}

}  // namespace
