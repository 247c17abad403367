// The program's own scenes, built headless in this process the way the program runs: every
// clip a scene plays or holds is ready when the scene starts, so no frame that builds a scene
// synthesizes sound.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/compendium_scenes.h"
#include "platform/app/app_options.h"
#include "platform/audio/audio_clips.h"
#include "platform/audio/audio_output.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/audio_system.h"
#include "platform/core/key_value_store.h"
#include "platform/core/persistent_data.h"
#include "platform/input/input_system.h"
#include "platform/render/render_system.h"
#include "platform/scene/engine.h"
#include "platform/ui/ui_system.h"
#include "tests/platform/core/temp_folder.h"

namespace {

using platform::AudioClips;

class SceneSounds : public ::testing::Test {
  protected:
    void SetUp() override {
        platform::PersistentData::SetFolder(folder.path());
        platform::Prefs::Open(folder / "prefs.sqlite");
        platform::AppOptions options;
        options.headless = true;
        compendium::ApplyServiceOptions(options);
        engine.System<platform::InputSystem>();
        engine.System<platform::UiSystem>();
        engine.System<platform::RenderSystem>();
        engine.AddSystem(
            std::make_unique<platform::AudioSystem>(std::make_unique<platform::SilentOutput>()));
        AudioClips::PreloadInBackground();
        compendium::RegisterAllScenes(engine);
        ASSERT_TRUE(engine.LoadSceneNow(compendium::FirstScene(options)));
    }
    void TearDown() override {
        platform::Prefs::Close();
        platform::PersistentData::ResetFolderForTesting();
    }

    // Paths of sources in the scene holding a clip that is not ready. Clips kept elsewhere (a
    // behaviour's one-shot sounds) are asked for while building, so requestsThatWaited covers them.
    std::vector<std::string> SourcesWithAClipNotReady() {
        std::vector<std::string> missing;
        engine.ForEachObject([&](platform::SceneObject& object) {
            for (auto* source : object.GetBehaviours<platform::AudioSource>()) {
                if (source->clip() && !AudioClips::IsReady(source->clip()->name())) {
                    missing.push_back(object.path());
                }
            }
        });
        return missing;
    }

    platform::testing::TempFolder folder;
    platform::Engine engine;
};

TEST_F(SceneSounds, EveryClipASceneNeedsIsReadyWhenItStarts) {
    engine.StepSeconds(7.5);  // consent and splash
    ASSERT_EQ(engine.activeSceneName(), "MainMenu");
    for (const char* scene : {"MainMenu_WaterSort", "Game_WaterSort", "MainMenu", "gameplay"}) {
        engine.LoadScene(scene);
        engine.StepFrames(1);
        ASSERT_EQ(engine.activeSceneName(), scene);
        EXPECT_EQ(SourcesWithAClipNotReady(), std::vector<std::string>{}) << scene;
        engine.StepSeconds(1.0);
        EXPECT_EQ(AudioClips::requestsThatWaited(), 0u) << "a clip was synthesized for " << scene;
    }
    std::size_t played = 0;
    for (const platform::PlayRecord& record : engine.System<platform::AudioSystem>().playLog()) {
        EXPECT_TRUE(AudioClips::IsReady(record.clip)) << record.clip;
        ++played;
    }
    EXPECT_GT(played, 0u) << "the games' music started";
}

}  // namespace
