#pragma once

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <unistd.h>

#include <gtest/gtest.h>

#include "parkingorder/car_controller.h"
#include "parkingorder/game_manager_parking_order.h"
#include "parkingorder/parking_order_progress.h"
#include "parkingorder/parking_order_scenes.h"
#include "parkingorder/save_data_new.h"
#include "parkingorder/ui_controller.h"
#include "platform/audio/audio_output.h"
#include "platform/audio/audio_system.h"
#include "platform/core/device.h"
#include "platform/core/key_value_store.h"
#include "platform/core/resources.h"
#include "platform/input/input_system.h"
#include "platform/render/camera.h"
#include "platform/render/render_system.h"
#include "platform/scene/engine.h"
#include "platform/tween/tween_system.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_system.h"
#include "platform/ui/ui_text.h"

namespace parkingorder::testing {

// An engine with the systems the game uses (silent audio, no display), fresh preferences, the
// Parking Order scenes registered and the level files of a folder of the test's choice.
class GameplayTest : public ::testing::Test {
  private:
    static std::filesystem::path FreshFolder() {
        std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        for (char& c : name) {
            c = c == '/' ? '_' : c;
        }
        // The process id too: other build folders run these same tests at the same time.
        const auto folder = std::filesystem::path(::testing::TempDir()) /
                            ("po_" + std::to_string(::getpid()) + "_" + name);
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        return folder;
    }
    std::filesystem::path folder_ = FreshFolder();

  protected:
    GameplayTest() {
        platform::ResetDevice();
        engine.AddSystem(
            std::make_unique<platform::AudioSystem>(std::make_unique<platform::SilentOutput>()));
        engine.AddSystem(std::make_unique<platform::RenderSystem>());
        platform::Prefs::Open(folder_ / "prefs.sqlite");
        platform::Prefs::DeleteAll();
        platform::Resources::SetRoot(ShippedLevels());
        RegisterParkingOrderScenes(engine);
    }
    ~GameplayTest() override {
        platform::Prefs::Close();
        platform::Resources::ResetRootForTesting();
        std::filesystem::remove_all(folder_);
    }

    static std::filesystem::path ShippedLevels() { return PARKINGORDER_LEVEL_DIR; }

    // Level files written for this test only, in a folder of their own.
    void UseLevelFile(int level, const std::string& text) {
        const auto data = folder_ / "data";
        std::filesystem::create_directories(data);
        std::ofstream(data / ("Data" + std::to_string(level) + ".json")) << text;
        platform::Resources::SetRoot(data);
    }

    // Loads "gameplay" at the level and lets it settle for a few frames.
    void StartLevel(int level) {
        platform::Prefs::SetInt(kLevelKey, level);
        ASSERT_TRUE(engine.LoadSceneNow("gameplay"));
        engine.StepFrames(3);
    }

    GameManager_ParkingOrder& manager() { return *GameManager_ParkingOrder::Instance(); }
    UIController& ui() { return *UIController::Instance(); }

    CarController* CarAt(int zone) {
        const auto& cars = manager().CarZone;
        platform::SceneObject* car =
            zone >= 0 && zone < static_cast<int>(cars.size()) ? cars[zone].get() : nullptr;
        return car ? car->GetBehaviour<CarController>() : nullptr;
    }

    glm::vec2 ScreenPointOf(const glm::vec3& world) {
        const glm::vec3 screen = platform::Camera::main()->WorldToScreenPoint(world);
        return {screen.x, screen.y};
    }

    void TapScreen(glm::vec2 point) {
        input.QueuePointerDown(point);
        engine.StepFrames(1);
        input.QueuePointerUp(point);
        engine.StepFrames(1);
    }
    // Taps the middle of zone's place on screen, where its car stands.
    void TapZone(int zone) { TapScreen(ScreenPointOf(manager().ZonePosition(zone))); }

    // Taps the middle of a live interface element found by name.
    void Click(const std::string& name) {
        platform::SceneObject* object = engine.Find(name);
        ASSERT_NE(object, nullptr) << name;
        auto* rect = object->GetBehaviour<platform::RectTransform>();
        ASSERT_NE(rect, nullptr) << name;
        TapScreen(rect->frame().Box().center);
    }

    bool IsShown(const std::string& name) {
        platform::SceneObject* object = engine.Find(name, true);
        return object && object->activeInHierarchy();
    }

    std::string TextOf(const platform::Ref<platform::UiText>& text) {
        return text ? text->text : "<none>";
    }

    platform::Engine engine;
    platform::InputSystem& input = engine.System<platform::InputSystem>();
    platform::UiSystem& uiSystem = engine.System<platform::UiSystem>();
    platform::TweenSystem& tweens = engine.System<platform::TweenSystem>();
};

}  // namespace parkingorder::testing
