/*
 * Builds a fresh, headless game engine around each screen test and gives the test helpers to load
 * scenes, let time pass, tap, and read what is shown. The constructor resets shared global state,
 * opens preferences in a temporary folder and registers the scenes; the destructor undoes the
 * global part. A test typically calls Load, then Click, which finds an object by name, takes the
 * centre of its frame and queues a press and a release that the engine's frames deliver. Device,
 * ad, preference and Config state is global, so tests rely on this reset to stay independent.
 */
#pragma once

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "platform/ads/ad_simulation.h"
#include "platform/audio/audio_output.h"
#include "platform/audio/audio_system.h"
#include "platform/core/device.h"
#include "platform/core/key_value_store.h"
#include "platform/core/log.h"
#include "platform/input/input_system.h"
#include "platform/render/render_system.h"
#include "platform/scene/engine.h"
#include "platform/scene/time.h"
#include "platform/tween/tween_system.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_kit.h"
#include "platform/ui/ui_system.h"
#include "platform/ui/ui_text.h"
#include "services/my_ads_manager.h"
#include "tests/platform/core/temp_folder.h"
#include "tilematch/config.h"
#include "tilematch/notification_popup.h"
#include "tilematch/register_scenes.h"
#include "tilematch/screens/level_end_screens.h"
#include "tilematch/screens/tile_match_style.h"

namespace tilematch::testing {

// 12:00 UTC on 1 June 2026, in seconds since 1970: the wall clock of every test.
inline constexpr std::int64_t kNoon = 1780315200;

// An engine with the systems the screens use (silent audio, no display), fresh preferences and
// Config, the Tile Match scenes, a hub stand-in and, in "EndScreens", the level-end screens on
// a bare canvas. Taps go through the real input and interface systems.
class ScreensTest : public ::testing::Test {
  protected:
    ScreensTest() {
        platform::ResetDevice();
        platform::ads::ResetAdSimulation();
        platform::Log::SetEcho(false);
        MyAdsManager::onRewardedVideoCompleteEvent = nullptr;
        engine.AddSystem(
            std::make_unique<platform::AudioSystem>(std::make_unique<platform::SilentOutput>()));
        engine.AddSystem(std::make_unique<platform::RenderSystem>());
        platform::Prefs::Open(folder / "prefs.sqlite");
        platform::Prefs::DeleteAll();
        Config::ResetForTesting();
        // Config reads the time through this member, so a test moves the wall clock by assigning
        // to now. Stepping frames does not change it.
        Config::clockForTesting = [this] { return now; };
        RegisterTileMatchScenes(engine);
        engine.scenes().Register("MainMenu", -1, [](platform::Engine&) {});
        // The builder runs when the scene is loaded, not here, so screens holds nothing useful
        // until a test has loaded "EndScreens".
        engine.scenes().Register("EndScreens", -1, [this](platform::Engine& e) {
            platform::SceneObject* canvas =
                platform::MakeCanvas(e, "Canvas", 0, TileMatchUiStyle());
            screens = BuildLevelEndScreens(e, canvas);
            AddNotificationLayer(e, canvas);
        });
    }
    // The clock function captures this fixture and the preferences file lies in its folder, so
    // both are let go here, before the members are destroyed.
    ~ScreensTest() override {
        Config::ResetForTesting();
        platform::Prefs::Close();
        platform::ads::ResetAdSimulation();
        MyAdsManager::onRewardedVideoCompleteEvent = nullptr;
        platform::Time::setTimeScale(1.0f);
    }

    void Seconds(double seconds) { engine.StepSeconds(seconds); }
    // The two extra frames let the new scene's objects start and be laid out before a test looks
    // for them.
    void Load(std::string_view scene) {
        ASSERT_TRUE(engine.LoadSceneNow(scene));
        engine.StepFrames(2);
    }

    // The ad service on a persistent object, in the given mode, with its first ads loaded.
    void StartAds(platform::ads::AdSimulationMode mode) {
        platform::ads::AdSimulation().mode = mode;
        platform::SceneObject* ads = engine.CreateObject("Ads");
        engine.DontDestroyOnLoad(ads);
        ads->AddBehaviour<MyAdsManager>();
        // Waits out two seconds and the simulated loading delay, with 0.2 seconds to spare.
        Seconds(2.0 + platform::ads::AdSimulation().loadDelaySeconds + 0.2);
    }

    // Press and release are given a frame each, so the input system sees a finger go down and then
    // come up.
    void TapScreen(glm::vec2 point) {
        input.QueuePointerDown(point);
        engine.StepFrames(1);
        input.QueuePointerUp(point);
        engine.StepFrames(1);
    }
    // The object named name, or whose path ends with name ("Panel/Button"); active ones only
    // unless asked.
    [[nodiscard]] platform::SceneObject* Locate(const std::string& name,
                                                bool includeInactive = false) const {
        if (name.find('/') == std::string::npos) {
            return engine.Find(name, includeInactive);
        }
        platform::SceneObject* found = nullptr;
        engine.ForEachObject([&](platform::SceneObject& o) {
            const std::string path = o.path();
            // The match must begin at a path separator: "Panel/Button" finds "Canvas/Panel/Button"
            // but not "Canvas/MyPanel/Button". If several paths fit, the first one visited is
            // kept.
            const bool tail =
                path.size() >= name.size() &&
                path.compare(path.size() - name.size(), name.size(), name) == 0 &&
                (path.size() == name.size() || path[path.size() - name.size() - 1] == '/');
            if (!found && tail && (includeInactive || o.activeInHierarchy())) {
                found = &o;
            }
        });
        return found;
    }
    // Taps the middle of a live interface element found by name.
    void Click(const std::string& name) {
        platform::SceneObject* object = Locate(name);
        ASSERT_NE(object, nullptr) << name << " is not on screen";
        auto* rect = object->GetBehaviour<platform::RectTransform>();
        ASSERT_NE(rect, nullptr) << name;
        TapScreen(rect->frame().Box().center);
    }
    [[nodiscard]] bool IsShown(const std::string& name) const {
        platform::SceneObject* object = Locate(name);
        return object != nullptr;
    }
    [[nodiscard]] bool IsInteractable(const std::string& name) const {
        // Inactive objects are searched too. The answer is false both for a disabled button and
        // for a name that is missing or has no button.
        platform::SceneObject* object = Locate(name, true);
        auto* button = object ? object->GetBehaviour<platform::Button>() : nullptr;
        return button && button->IsInteractable();
    }
    [[nodiscard]] std::string TextOf(const std::string& name) const {
        platform::SceneObject* object = Locate(name, true);
        auto* text = object ? object->GetBehaviourInChildren<platform::UiText>(true) : nullptr;
        // The marker lets a failed check tell a missing text from an empty one.
        return text ? text->text : "<none>";
    }

    // Member order matters: the folder comes first so that it is destroyed last, after the engine,
    // and the engine comes before the references that are initialised from it.
    platform::testing::TempFolder folder;
    std::int64_t now = kNoon;
    platform::Engine engine;
    platform::InputSystem& input = engine.System<platform::InputSystem>();
    platform::UiSystem& uiSystem = engine.System<platform::UiSystem>();
    platform::TweenSystem& tweens = engine.System<platform::TweenSystem>();
    LevelEndScreens screens;
};

}  // namespace tilematch::testing
