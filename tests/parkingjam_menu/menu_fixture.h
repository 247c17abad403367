/*
 * Drives the hub menu without a display: a test writes progress, opens the scene, taps objects by
 * path and reads back what is shown or saved. Each test has its own folder and engine, but the
 * save data, app state, device and render quality are process-wide and must be reset by hand. The
 * usual order is SetProgress, Open, then taps, with Seconds wherever a panel has to animate.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "parkingjam_menu/menu_scene.h"
#include "parkingjam_menu/tarn_main_menu.h"
#include "platform/audio/audio_output.h"
#include "platform/audio/audio_system.h"
#include "platform/core/device.h"
#include "platform/core/key_value_store.h"
#include "platform/core/persistent_data.h"
#include "platform/input/input_system.h"
#include "platform/render/render_quality.h"
#include "platform/render/render_system.h"
#include "platform/scene/engine.h"
#include "platform/scene/time.h"
#include "platform/tween/tween_system.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_system.h"
#include "platform/ui/ui_text.h"
#include "shell/progress/game_manager.h"
#include "shell/progress/save_data.h"
#include "shell/progress/tarn_save_load.h"
#include "tests/platform/core/temp_folder.h"

namespace menu_testing {

// The hub "MainMenu" with the Parking Jam menu on a headless engine, with progress and
// preferences in a folder of the test's own. Restart() is a new program on the same files.
class MenuTest : public ::testing::Test {
  protected:
    MenuTest() {
        platform::PersistentData::SetFolder(folder.path());
        platform::Prefs::Open(folder / "prefs.sqlite");
        ResetProcess();
        MakeEngine();
    }
    // The engine goes first, so whatever its objects do with preferences or files while being
    // destroyed still finds them open and in this folder.
    ~MenuTest() override {
        engine.reset();
        platform::Prefs::Close();
        platform::PersistentData::ResetFolderForTesting();
        ResetProcess();
    }

    // Clears what lives outside the engine and would otherwise carry over to the next test in the
    // same process. SaveData::Instance is null afterwards, so save() has nothing to return until
    // SetProgress or Open has run.
    static void ResetProcess() {
        GameManager& app = GameManager::Instance();
        app.Initialized = false;
        app.isChallangeLevel = false;
        app.CurrentChallangeLevel = 0;
        SaveData::Instance.reset();
        platform::ResetDevice();
        platform::ResetRenderQuality();
    }

    void MakeEngine() {
        engine = std::make_unique<platform::Engine>();
        engine->AddSystem(
            std::make_unique<platform::AudioSystem>(std::make_unique<platform::SilentOutput>()));
        engine->AddSystem(std::make_unique<platform::UiSystem>(*engine));
        engine->AddSystem(std::make_unique<platform::RenderSystem>());
        engine->System<platform::TweenSystem>();
        // Points into the engine, so it has to be fetched again for each new one, as after
        // Restart().
        input = &engine->System<platform::InputSystem>();
        RegisterParkingJamMenuScenes(*engine);
        // Scenes that build nothing: leaving the menu has a target to load, and a test can check
        // activeSceneName() without the game behind it.
        for (const char* name :
             {"ParkingJam", "gameplay", "LotManagementAStar", "Loading", "MainMenu_WaterSort"}) {
            engine->scenes().Register(name, -1, [](platform::Engine&) {});
        }
    }

    // The progress file as a player would have it before opening the menu.
    void SetProgress(const std::function<void(SaveData&)>& edit) {
        // Starts from a default SaveData, so fields the edit leaves alone keep nothing from an
        // earlier call.
        SaveData::Instance = std::make_shared<SaveData>();
        edit(*SaveData::Instance);
        Tarn_SaveLoad::SaveProgress();
    }

    // Opens the menu and lets its start-up run.
    void Open() {
        ASSERT_TRUE(engine->LoadSceneNow("MainMenu"));
        Seconds(1.1);
    }
    // The same files read by a new program.
    void Restart() {
        engine.reset();
        platform::Prefs::Close();
        platform::Prefs::Open(folder / "prefs.sqlite");
        ResetProcess();
        MakeEngine();
        Open();
    }

    Tarn_MainMenu& menu() { return *Tarn_MainMenu::instance; }
    SaveData& save() { return *SaveData::Instance; }

    void Tap(const std::string& path) {
        platform::SceneObject* object = engine->Find(path, true);
        ASSERT_NE(object, nullptr) << path;
        const auto* rect = object->GetBehaviour<platform::RectTransform>();
        ASSERT_NE(rect, nullptr) << path;
        const glm::vec2 at = rect->screenRect().center();
        // Move, press and release get a frame each, so they arrive as separate steps. Only a
        // screen position is queued; the object is not called directly.
        input->QueuePointerMove(at);
        engine->StepFrames(1);
        input->QueuePointerDown(at);
        engine->StepFrames(1);
        input->QueuePointerUp(at);
        engine->StepFrames(1);
    }
    // Opens a panel through its entry on the menu and lets it animate in.
    void OpenThrough(const std::string& entry) {
        Tap(entry);
        Seconds(0.5);
    }
    bool IsShown(const std::string& path) {
        platform::SceneObject* object = engine->Find(path, true);
        return object && object->activeInHierarchy();
    }
    std::string TextOf(const std::string& path) {
        platform::SceneObject* object = engine->Find(path, true);
        auto* text = object ? object->GetBehaviour<platform::UiText>() : nullptr;
        return text ? text->text : "<none>";
    }
    void Seconds(double s) { engine->StepSeconds(s); }

    platform::testing::TempFolder folder;
    std::unique_ptr<platform::Engine> engine;
    platform::InputSystem* input = nullptr;
};

}  // namespace menu_testing
