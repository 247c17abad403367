#pragma once

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <glm/vec2.hpp>

#include "parkingjam/gameplay_handler.h"
#include "parkingjam/level_functionality.h"
#include "parkingjam/model/level_data.h"
#include "parkingjam/movement_script.h"
#include "parkingjam/parkingjam_scenes.h"
#include "parkingjam/snapshot_camera.h"
#include "platform/audio/audio_output.h"
#include "platform/audio/audio_system.h"
#include "platform/core/key_value_store.h"
#include "platform/core/persistent_data.h"
#include "platform/core/resources.h"
#include "platform/haptics/haptics.h"
#include "platform/input/input_system.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/camera.h"
#include "platform/render/render_system.h"
#include "platform/scene/engine.h"
#include "platform/scene/time.h"
#include "platform/tween/tween_system.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_system.h"
#include "shell/progress/game_manager.h"
#include "shell/progress/save_data.h"
#include "shell/progress/tarn_save_load.h"
#include "tests/platform/core/temp_folder.h"

namespace parkingjam::testing {

// The "ParkingJam" scene on a headless engine with silent audio, fresh progress and
// preferences in a folder of its own, and level files of the test's choice (or the shipped
// ones). Stepped at 60 frames per second of simulated time.
class SceneTest : public ::testing::Test {
  protected:
    SceneTest() {
        platform::PersistentData::SetFolder(folder_.path());
        platform::Prefs::Open(folder_ / "prefs.sqlite");
        platform::Haptics::ResetForTesting();
        platform::Haptics::SetDevice(nullptr);
        SnapshotCamera::ForgetLastPicture();
        ResetAppState();
        engine.AddSystem(
            std::make_unique<platform::AudioSystem>(std::make_unique<platform::SilentOutput>()));
        engine.AddSystem(std::make_unique<platform::UiSystem>(engine));
        engine.AddSystem(std::make_unique<platform::RenderSystem>());
        platform::Resources::SetRoot(ShippedData());
        RegisterParkingJamScenes(engine);
        engine.scenes().Register("MainMenu", -1, nullptr);
    }
    ~SceneTest() override {
        platform::Time::setTimeScale(1.0f);
        platform::Prefs::Close();
        platform::Resources::ResetRootForTesting();
        platform::PersistentData::ResetFolderForTesting();
        ResetAppState();
    }

    static void ResetAppState() {
        GameManager& app = GameManager::Instance();
        app.Initialized = false;
        app.isChallangeLevel = false;
        app.CurrentChallangeLevel = 0;
        SaveData::Instance.reset();
    }

    static std::filesystem::path ShippedData() { return PARKINGJAM_DATA_DIR; }

    // Level asset `index` written for this test only; the data root moves to the test's own.
    void UseLevel(int index, const LevelData& level) { UseLevelText(index, WriteLevelData(level)); }
    void UseLevelText(int index, const std::string& text) {
        const auto data = folder_ / "data";
        std::filesystem::create_directories(data / "ParkingJam");
        std::ofstream(data / "ParkingJam" / ("LevelData" + std::to_string(index) + ".json"))
            << text;
        platform::Resources::SetRoot(data);
    }

    // The progress record as a player would have it before opening the scene.
    void SetProgress(int parkingLevel, int coins = 0) {
        Tarn_SaveLoad::EnsureProgressLoaded();
        SaveData::Instance->ParkingLevel = parkingLevel;
        SaveData::Instance->Coins = coins;
        Tarn_SaveLoad::SaveProgress();
    }

    // Opens the scene and steps until the level is built and swipes are taken (at most 3 s).
    void OpenScene() {
        ASSERT_TRUE(engine.LoadSceneNow("ParkingJam"));
        for (int frame = 0; frame < 180 && !Ready(); ++frame) {
            engine.StepFrames(1);
        }
        engine.StepFrames(2);  // the vehicles' set-up after their activation
    }
    bool Ready() const {
        const GameplayHandler* h = GameplayHandler::instance;
        return h && h->swipingEnabled;
    }

    GameplayHandler& handler() { return *GameplayHandler::instance; }
    LevelFunctionality* level() { return LevelFunctionality::instance; }

    // The vehicles still in the scene, in spawn order.
    std::vector<MovementScript*> Vehicles() {
        std::vector<MovementScript*> found;
        if (platform::SceneObject* container = engine.Find("Level/Vehicles")) {
            for (const auto& child : container->children()) {
                if (auto* script = child->GetBehaviour<MovementScript>();
                    script && !child->isDestroyed()) {
                    found.push_back(script);
                }
            }
        }
        return found;
    }

    glm::vec2 ScreenPointOf(const platform::SceneObject& o, float along = 0.0f) {
        const glm::vec3 at = o.position() + glm::vec3{0.0f, 0.6f, 0.0f} + o.forward() * along;
        const glm::vec3 screen = platform::Camera::main()->WorldToScreenPoint(at);
        return {screen.x, screen.y};
    }
    // A point of the vehicle's roof that no pedestrian or taller vehicle hides from the camera,
    // as a player would press it; its centre when every point is hidden.
    glm::vec2 PressPointOf(const platform::SceneObject& vehicle) {
        for (const float along : {0.0f, 0.5f, -0.5f, 0.9f, -0.9f}) {
            const glm::vec2 at = ScreenPointOf(vehicle, along);
            const auto hit = platform::Physics::Raycast(
                platform::Camera::main()->ScreenPointToRay(at), platform::kUnlimitedDistance,
                platform::kDefaultRaycastLayers, platform::QueryTriggers::Ignore);
            if (hit && hit->rigidBody && hit->rigidBody->gameObject() == &vehicle) {
                return at;
            }
        }
        return ScreenPointOf(vehicle);
    }

    // Presses on the vehicle and drags by delta screen pixels (y down) over a few frames.
    void SwipeOn(const platform::SceneObject& vehicle, glm::vec2 delta) {
        const glm::vec2 from = PressPointOf(vehicle);
        input.QueuePointerDown(from);
        engine.StepFrames(1);
        for (int k = 1; k <= 3; ++k) {
            input.QueuePointerMove(from + delta * (static_cast<float>(k) / 3.0f));
            engine.StepFrames(1);
        }
        input.QueuePointerUp(from + delta);
        engine.StepFrames(1);
    }
    // A swipe that drives the vehicle forward or backward along its own axis.
    void Drive(const MovementScript& vehicle, bool forward, float pixels = 60.0f) {
        glm::vec2 d{0.0f, 0.0f};
        if (vehicle.forwardAlongPositiveX || vehicle.forwardAlongNegativeX) {
            d.x = vehicle.forwardAlongPositiveX == forward ? pixels : -pixels;
        } else {
            d.y = vehicle.forwardAlongPositiveZ == forward ? -pixels : pixels;  // screen y down
        }
        SwipeOn(vehicle.object(), d);
    }

    void Click(const std::string& path) {
        platform::SceneObject* object = engine.Find(path);
        ASSERT_NE(object, nullptr) << path;
        auto* rect = object->GetBehaviour<platform::RectTransform>();
        ASSERT_NE(rect, nullptr) << path;
        const glm::vec2 at = rect->frame().Box().center;
        input.QueuePointerDown(at);
        engine.StepFrames(1);
        input.QueuePointerUp(at);
        engine.StepFrames(1);
    }
    bool IsShown(const std::string& path) {
        platform::SceneObject* object = engine.Find(path, true);
        return object && object->activeInHierarchy();
    }
    void Seconds(double s) { engine.StepSeconds(s); }
    // Steps frame by frame until `pred` holds or `seconds` have passed; answers `pred`.
    template <class Pred>
    bool StepUntil(Pred pred, double seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60) && !pred(); ++frame) {
            engine.StepFrames(1);
        }
        return pred();
    }
    // Closes the intro pop-up a boss, pedestrian or challenge level opens with.
    void CloseIntro() {
        for (const char* ok :
             {"Canvas/BossLevelPopup/Card/OkButton", "Canvas/GrannyPanel/Card/OkButton",
              "Canvas/ChallengeIntro/Card/IntroOkButton"}) {
            if (IsShown(ok)) {
                Click(ok);
            }
        }
    }
    // A vehicle driving towards -z crosses the walkway: as a player would, wait until nobody
    // walks near its way.
    bool WalkwayClearFor(const MovementScript& vehicle, bool forward) {
        const bool towardsNearEdge =
            !vehicle.facesX() && (vehicle.forwardAlongNegativeZ == forward);
        platform::SceneObject* walkers = engine.Find("Level/Characters");
        if (!towardsNearEdge || !walkers) {
            return true;
        }
        for (const auto& walker : walkers->children()) {
            const platform::SceneObject* body = walker->child(0);
            if (body && std::abs(body->position().x - vehicle.object().position().x) < 2.2f) {
                return false;
            }
        }
        return true;
    }

    platform::testing::TempFolder folder_;
    platform::Engine engine;
    platform::InputSystem& input = engine.System<platform::InputSystem>();
    platform::TweenSystem& tweens = engine.System<platform::TweenSystem>();
};

// A level asset in patch 1 with the vehicles given as (template, x, z, yaw).
struct VehiclePlace {
    int templateIndex;
    float x;
    float z;
    float yaw;
};
inline LevelData LevelOf(std::initializer_list<VehiclePlace> vehicles) {
    LevelData level;
    level.dataAlreadyStored = true;
    level.envPatchIndex = 1;
    for (const VehiclePlace& v : vehicles) {
        level.vehicleTemplateIndexArr.push_back(v.templateIndex);
        level.vehiclePOSArr.push_back({v.x, 0.0f, v.z});
        level.vehicleROTArr.push_back({0.0f, v.yaw, 0.0f});
    }
    return level;
}

}  // namespace parkingjam::testing
