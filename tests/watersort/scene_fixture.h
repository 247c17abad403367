#pragma once

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/audio/audio_output.h"
#include "platform/audio/audio_system.h"
#include "platform/core/device.h"
#include "platform/core/key_value_store.h"
#include "platform/core/log.h"
#include "platform/core/persistent_data.h"
#include "platform/core/random.h"
#include "platform/input/input_system.h"
#include "platform/render/camera.h"
#include "platform/scene/engine.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_system.h"
#include "services/firebase_analytics.h"
#include "services/open_url.h"
#include "watersort/bottle_controller.h"
#include "watersort/keys.h"
#include "watersort/levle_geneartor.h"
#include "watersort/register_scenes.h"

namespace watersort::testing {

// A fresh engine with the Water Sort scenes, a key-value store of its own in a temporary
// folder, a seeded random source and a 540 x 960 screen; input goes in as pointer events and
// time advances only by frames of 1/60 s.
class WaterSortSceneTest : public ::testing::Test {
  protected:
    WaterSortSceneTest() {
        platform::Device().screenWidth = 540;
        platform::Device().screenHeight = 960;
        folder_ = std::filesystem::temp_directory_path() /
                  ("watersort_test_" + std::to_string(::getpid()) + "_" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        platform::PersistentData::SetFolder(folder_);
        platform::Prefs::Open(folder_ / "prefs.sqlite");
        platform::Prefs::DeleteAll();
        platform::Random::Seed(20240601);
        engine.AddSystem(
            std::make_unique<platform::AudioSystem>(std::make_unique<platform::SilentOutput>()));
        RegisterWaterSortScenes(engine);
        // The boot scene's persistent analytics wrapper, so events are reported.
        platform::SceneObject* analytics = engine.CreateObject("Analytics");
        analytics->AddBehaviour<FirebaseAnalytics>();
        engine.DontDestroyOnLoad(analytics);
        ClearOpenedUrlsForTesting();
    }
    ~WaterSortSceneTest() override {
        platform::Prefs::Close();
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
        platform::ResetDevice();
    }

    void Frames(int count = 1) { engine.StepFrames(count); }
    void Seconds(double seconds) { engine.StepSeconds(seconds); }

    void Open(std::string_view scene) {
        ASSERT_TRUE(engine.LoadSceneNow(scene)) << scene;
        Frames(3);
    }
    // Chooses a level the way the level list does, then opens the game scene.
    void StartLevel(LevelsCategories category, int index) {
        platform::Prefs::SetString(kKeySelectedCategory, CategoryName(category));
        platform::Prefs::SetInt(kKeyCurrentLevelIndex, index);
        Open(kSceneGame);
    }

    void Tap(glm::vec2 screen) {
        input.QueuePointerDown(screen);
        Frames(1);
        input.QueuePointerUp(screen);
        Frames(1);
    }
    [[nodiscard]] glm::vec2 ScreenOf(const glm::vec3& world) const {
        const glm::vec3 s = platform::Camera::main()->WorldToScreenPoint(world);
        return {s.x, s.y};
    }
    // Taps the middle of a bottle's glass where it stands now.
    void TapBottle(const BottleController& bottle) { Tap(ScreenOf(bottle.object().position())); }
    void TapBottle(int index) { TapBottle(*Bottles().at(static_cast<size_t>(index))); }
    // Taps the centre of an interface object found by path or name.
    void TapUi(std::string_view pathOrName) {
        platform::SceneObject* o = engine.Find(pathOrName);
        ASSERT_NE(o, nullptr) << pathOrName;
        Tap(o->GetBehaviour<platform::RectTransform>()->screenRect().center());
    }
    [[nodiscard]] bool Shown(std::string_view pathOrName) const {
        platform::SceneObject* o = engine.Find(pathOrName, true);
        return o && o->activeInHierarchy();
    }

    [[nodiscard]] std::vector<BottleController*> Bottles() const {
        return LevleGeneartor::instance ? LevleGeneartor::instance->bottles()
                                        : std::vector<BottleController*>{};
    }
    [[nodiscard]] bool AnyBottleBusy() const {
        for (BottleController* b : Bottles()) {
            if (b->isBusy()) {
                return true;
            }
        }
        return false;
    }
    // Steps until every pour is home (at most `limit` frames).
    void WaitForPours(int limit = 600) {
        for (int i = 0; i < limit && AnyBottleBusy(); ++i) {
            Frames(1);
        }
        ASSERT_FALSE(AnyBottleBusy());
    }
    // Makes bottle i hold `layers` (colour letters, bottom first), as a level would.
    void SetBottle(int index, const std::string& layers) {
        BottleController& b = *Bottles().at(static_cast<size_t>(index));
        for (size_t i = 0; i < layers.size(); ++i) {
            b.bottleColors[i] = ColourOf(layers[i]);
        }
        b.numberOfColorsInBottle = static_cast<int>(layers.size());
        b.setBottlemaskr();
        b.UpdateColorsOnShader();
        b.UpadateTopColorValues();
    }
    [[nodiscard]] static platform::Color ColourOf(char letter) {
        const float k = static_cast<float>(letter - 'A' + 1) / 16.0f;
        return {k, 1.0f - k, 0.5f, 1.0f};
    }
    [[nodiscard]] static int Coins() { return platform::Prefs::GetInt(kKeyCoins, 0); }

    std::filesystem::path folder_;
    platform::Engine engine;
    platform::InputSystem& input = engine.System<platform::InputSystem>();
};

}  // namespace watersort::testing
