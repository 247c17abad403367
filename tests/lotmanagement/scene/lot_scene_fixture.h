/*
 * Gives every scene test its own engine, save folder and clean global state, plus helpers that act
 * through screen taps. The constructor resets the process-wide singletons, opens storage in the
 * fresh folder and registers the scenes; the destructor undoes this, so tests can share one
 * process. A test first sets the ad or device state it wants, then calls AddServices if it needs
 * ads, then Start; the accessors for the controller, stands and points dereference scene objects
 * and work only after Start.
 */
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include <unistd.h>

#include <gtest/gtest.h>

#include "lotmanagement/car_handler.h"
#include "lotmanagement/destination_handler.h"
#include "lotmanagement/game_controller.h"
#include "lotmanagement/input_touch_manager.h"
#include "lotmanagement/lot_scene.h"
#include "lotmanagement/next_level_purchase.h"
#include "lotmanagement/price_tag.h"
#include "lotmanagement/start_point.h"
#include "lotmanagement/start_stand_handler.h"
#include "platform/ads/ad_simulation.h"
#include "platform/audio/audio_output.h"
#include "platform/audio/audio_system.h"
#include "platform/core/device.h"
#include "platform/core/key_value_store.h"
#include "platform/core/persistent_data.h"
#include "platform/input/input_system.h"
#include "platform/render/camera.h"
#include "platform/render/render_system.h"
#include "platform/scene/engine.h"
#include "platform/scene/time.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_text.h"
#include "services/firebase_analytics.h"
#include "services/my_ads_manager.h"
#include "shell/progress/save_data.h"
#include "shell/progress/tarn_save_load.h"

namespace lotmanagement::testing {

// An engine with the systems the game uses (silent audio, no display), a fresh data folder, the
// Lot Management scene and a stand-in "MainMenu"; helpers tap the lot as a player does.
class LotSceneTest : public ::testing::Test {
  private:
    // Builds a folder name from the process id and the test name, so that test processes running
    // side by side do not share files. Parameterised test names contain '/', which would otherwise
    // create nested folders. Removing the folder first clears whatever an aborted run with the
    // same name left.
    static std::filesystem::path FreshFolder() {
        std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        for (char& c : name) {
            c = c == '/' ? '_' : c;
        }
        const auto folder = std::filesystem::path(::testing::TempDir()) /
                            ("lm_" + std::to_string(::getpid()) + "_" + name);
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        return folder;
    }
    // Initialised before the constructor body runs, which needs the folder to exist when it opens
    // the preferences there.
    std::filesystem::path folder_ = FreshFolder();

  protected:
    LotSceneTest() {
        platform::ResetDevice();
        platform::ads::ResetAdSimulation();
        engine.AddSystem(
            std::make_unique<platform::AudioSystem>(std::make_unique<platform::SilentOutput>()));
        engine.AddSystem(std::make_unique<platform::RenderSystem>());
        platform::Prefs::Open(folder_ / "prefs.sqlite");
        platform::PersistentData::SetFolder(folder_);
        // The record is a static that outlives a test; dropping it keeps one test's cash and
        // progress out of the next.
        SaveData::Instance.reset();
        RegisterLotManagementScenes(engine);
        // The builder is empty: the scene exists only so that a switch to the main menu has
        // somewhere to go.
        engine.scenes().Register("MainMenu", 6, [](platform::Engine&) {});
    }
    // Statics have to be cleared by hand, because callbacks left in them could refer to objects of
    // this test's engine. The time scale goes back to 1 in case a test ended during a pause, and
    // the preferences are closed before their folder is deleted.
    ~LotSceneTest() override {
        SaveData::Instance.reset();
        CashListener::Event().Clear();
        MyAdsManager::onRewardedVideoCompleteEvent = nullptr;
        platform::Time::setTimeScale(1.0f);
        platform::ads::ResetAdSimulation();
        platform::PersistentData::ResetFolderForTesting();
        platform::Prefs::Close();
        std::filesystem::remove_all(folder_);
    }

    // The services that live across scenes, as the boot scenes make them; the ad networks
    // have loaded once this returns.
    void AddServices() {
        platform::SceneObject* services = engine.CreateObject("Services");
        // Start loads another scene afterwards, which would otherwise destroy the services.
        engine.DontDestroyOnLoad(services);
        services->AddBehaviour<MyAdsManager>();
        services->AddBehaviour<FirebaseAnalytics>();
        // The wait follows the simulated load delay, so a test that changes the delay has to do so
        // before this call.
        engine.StepSeconds(2.0 + platform::ads::AdSimulation().loadDelaySeconds + 0.2);
    }

    void Start() {
        ASSERT_TRUE(engine.LoadSceneNow("LotManagementAStar"));
        engine.StepFrames(2);
    }

    GameController& controller() { return *GameController::Instance(); }
    InputTouchManager& touch() {
        return *engine.Find("InputTouchManager")->GetBehaviour<InputTouchManager>();
    }
    SaveData& record() { return *SaveData::Instance; }
    const SceneLevelInfo& level() { return *controller().current(); }
    StartPoint& Stand(int k) { return *level().standObjs.at(static_cast<size_t>(k)); }
    DestinationHandler& Point(int k) { return *level().parkObjs.at(static_cast<size_t>(k)); }
    CarHandler* CarOn(int stand) { return Stand(stand).CurrentCar.get(); }

    // Steps frames until `done` holds, for at most `seconds`; answers whether it held.
    bool StepUntil(const std::function<bool()>& done, double seconds) {
        // Time is counted in frames of 1/60 s, not read from the game clock, so the limit still
        // works while the time scale is 0. The condition is tested before each step and once more
        // after the last; with `seconds` at 0 it is simply tested once.
        for (double t = 0.0; t < seconds; t += 1.0 / 60.0) {
            if (done()) {
                return true;
            }
            engine.StepFrames(1);
        }
        return done();
    }
    bool CarWaitsOn(int stand) {
        // An empty stand has a null car and counts as not waiting.
        const CarHandler* car = CarOn(stand);
        return car && car->CarSituationState == CarSituationStates::CanMove;
    }

    glm::vec2 ScreenOf(const glm::vec3& world) {
        const glm::vec3 screen = platform::Camera::main()->WorldToScreenPoint(world);
        return {screen.x, screen.y};
    }
    // Press and release are queued in separate frames, so the game sees the pointer held for one
    // frame as in a real tap.
    void TapScreen(glm::vec2 point) {
        inputSystem.QueuePointerDown(point);
        engine.StepFrames(1);
        inputSystem.QueuePointerUp(point);
        engine.StepFrames(1);
    }
    void TapStand(int k) { TapScreen(ScreenOf(Stand(k).object().position())); }
    void TapPoint(int k) { TapScreen(ScreenOf(Point(k).object().position())); }
    // Taps the middle of a price tag's board.
    void TapTag(const platform::SceneObject& tag) {
        // A tag without a "Board" child is tapped at its own position.
        const platform::SceneObject* board = tag.FindInChildren("Board");
        TapScreen(ScreenOf((board ? board : &tag)->position()));
    }
    void Click(const std::string& name) {
        platform::SceneObject* object = engine.Find(name);
        // Stops a missing button from being dereferenced. The assertion leaves only this helper,
        // so the calling test goes on.
        ASSERT_NE(object, nullptr) << name;
        TapScreen(object->GetBehaviour<platform::RectTransform>()->frame().Box().center);
    }
    bool IsShown(const std::string& name) {
        // A name that is not found counts as not shown, so a misspelt name makes a negative check
        // pass.
        platform::SceneObject* object = engine.Find(name, true);
        return object && object->activeInHierarchy();
    }

    // Must stay declared before `inputSystem`, whose initialiser asks this engine for the system.
    platform::Engine engine;
    platform::InputSystem& inputSystem = engine.System<platform::InputSystem>();
};

}  // namespace lotmanagement::testing
