/*
 * Checks how scenes are registered, loaded at once, queued for the end of the frame or loaded over
 * several frames. Each scene is a builder callback that creates its objects, and a counter on the
 * root object journals creation and destruction, so the tests can tell which scenes were built,
 * how often and in what order. The async tests also follow the returned operation through its
 * progress, done and failed fields.
 */
#include <string>

#include "platform/scene/behaviour.h"
#include "tests/support/engine_fixture.h"

namespace platform::testing {
namespace {

class Counter : public Behaviour {
  public:
    // Inside the parentheses the name means the parameter, which hides the member being
    // initialized.
    explicit Counter(Journal& j, std::string label) : journal(j), label(std::move(label)) {}
    Journal& journal;
    std::string label;

  protected:
    void OnCreate() override { journal.push_back(label + ":create"); }
    void OnDestroy() override { journal.push_back(label + ":destroy"); }
};

class SceneLoadingTest : public EngineTest {
  protected:
    // Gives each test two scenes, reachable by name or by index 0 and 1. The builders run when a
    // scene is loaded, once per load.
    void SetUp() override {
        engine.scenes().Register("Menu", 0, [this](Engine& e) {
            e.CreateObject("MenuRoot")->AddBehaviour<Counter>(journal, "menu");
        });
        engine.scenes().Register("Game", 1, [this](Engine& e) {
            e.CreateObject("GameRoot")->AddBehaviour<Counter>(journal, "game");
        });
    }
};

TEST_F(SceneLoadingTest, LoadDestroysEverythingButPersistentObjects) {
    ASSERT_TRUE(engine.LoadSceneNow("Menu"));
    SceneObject* keeper = Make("Keeper");
    keeper->AddBehaviour<Counter>(journal, "keeper");
    // Only the root is marked persistent below; this child has to survive with it.
    Make("Child", keeper);
    engine.DontDestroyOnLoad(keeper);
    Frames(1);
    engine.LoadScene(1);
    EXPECT_EQ(engine.activeSceneName(), "Menu");  // takes effect at the end of the frame
    Frames(1);
    EXPECT_EQ(engine.activeSceneName(), "Game");
    EXPECT_EQ(engine.activeSceneIndex(), 1);
    EXPECT_EQ(engine.Find("MenuRoot", true), nullptr);
    EXPECT_NE(engine.Find("Keeper/Child"), nullptr);
    EXPECT_NE(engine.Find("GameRoot"), nullptr);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "keeper:destroy"), 0);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "menu:destroy"), 1);

    engine.ReloadScene();
    Frames(1);
    // One creation from the load and one from the reload. Only the first root has been destroyed,
    // as the second is still in the scene.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "game:create"), 2);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "game:destroy"), 1);
}

TEST_F(SceneLoadingTest, AsyncLoadReportsProgressThenActivates) {
    ASSERT_TRUE(engine.LoadSceneNow("Menu"));
    auto op = engine.LoadSceneAsync("Game");
    // Below any real progress, so the first comparison passes even at zero.
    float last = -1.0f;
    int frames = 0;
    // The cap turns a load that never finishes into a failed check instead of an endless loop.
    while (!op->isDone && frames < 60) {
        Frames(1);
        ++frames;
        if (!op->isDone) {
            EXPECT_GE(op->progress, last);
            // Before activation, progress never falls and stays at or below 0.9; the jump to 1.0
            // comes with completion.
            EXPECT_LE(op->progress, 0.9f);
            EXPECT_EQ(engine.activeSceneName(), "Menu");
        }
        last = op->progress;
    }
    EXPECT_TRUE(op->isDone);
    EXPECT_GT(frames, 1);
    EXPECT_FLOAT_EQ(op->progress, 1.0f);
    EXPECT_EQ(engine.activeSceneName(), "Game");
}

TEST_F(SceneLoadingTest, AsyncLoadHoldsUntilActivationIsAllowed) {
    ASSERT_TRUE(engine.LoadSceneNow("Menu"));
    auto op = engine.LoadSceneAsync(1);
    // Set before any frame runs, so the load cannot activate first.
    op->allowSceneActivation = false;
    Frames(30);
    // Thirty frames are ample for loading, so it is only the flag that holds the operation at 0.9
    // with the old scene active.
    EXPECT_FLOAT_EQ(op->progress, 0.9f);
    EXPECT_EQ(engine.activeSceneName(), "Menu");
    op->allowSceneActivation = true;
    Frames(1);
    EXPECT_TRUE(op->isDone);
    EXPECT_EQ(engine.activeSceneName(), "Game");
}

TEST_F(SceneLoadingTest, UnknownScenesAreReportedAndIgnored) {
    ASSERT_TRUE(engine.LoadSceneNow("Menu"));
    EXPECT_FALSE(engine.LoadSceneNow("Nowhere"));
    auto op = engine.LoadSceneAsync("Nowhere");
    // An unknown name still yields an operation to inspect, already marked as failed without a
    // frame.
    EXPECT_TRUE(op->failed);
    engine.LoadScene(42);
    Frames(2);
    EXPECT_EQ(engine.activeSceneName(), "Menu");
}

TEST_F(SceneLoadingTest, AQueuedLoadKeepsItsSceneWhileTheBuildListChanges) {
    struct Case {
        const char* name;
        bool async;
    };
    for (const Case& c : {Case{"sync", false}, Case{"async", true}}) {
        SCOPED_TRACE(c.name);
        engine.scenes().Register("Intro", 5, nullptr);
        // A scene that registers more scenes while it is built, which moves the build list.
        engine.scenes().Register("Level", 6, [this](Engine& e) {
            // Adds 16 entries at indices 10 to 25 while this builder is running.
            for (int i = 0; i < 16; ++i) {
                e.scenes().Register("Extra" + std::to_string(i), 10 + i, nullptr);
            }
            // Reads the captured pointer after the list has grown, which works only if the running
            // builder outlives that growth.
            journal.push_back("level:build");
            e.CreateObject("LevelRoot")->AddBehaviour<Counter>(journal, "level");
        });
        ASSERT_TRUE(engine.LoadSceneNow("Game"));
        // Drops the entries of the setup load and, in the second case, of the level left by the
        // first, so only the queued load is compared.
        journal.clear();
        if (c.async) {
            (void)engine.LoadSceneAsync("Level");
        } else {
            engine.LoadScene("Level");
        }
        engine.scenes().Register("Intro", 5, nullptr);  // moves the entries after it
        Frames(10);
        EXPECT_EQ(engine.activeSceneName(), "Level");
        EXPECT_EQ(engine.activeSceneIndex(), 6);
        // The old scene is torn down before the new one is built, and the exact match shows that
        // the level was built once.
        EXPECT_EQ(journal, (Journal{"game:destroy", "level:build", "level:create"}));
    }
}

TEST_F(SceneLoadingTest, ALoadReplacedByALaterRequestReportsThatItWillNotFinish) {
    struct Case {
        const char* name;
        bool laterAsync;
    };
    for (const Case& c : {Case{"later sync", false}, Case{"later async", true}}) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(engine.LoadSceneNow("Menu"));
        auto first = engine.LoadSceneAsync("Game");
        // Long enough for the load to be under way, short enough that it has not activated.
        Frames(2);
        ASSERT_FALSE(first->failed);
        // Stays null in the sync case, which returns no operation to check.
        std::shared_ptr<AsyncSceneLoad> later;
        if (c.laterAsync) {
            later = engine.LoadSceneAsync("Menu");
        } else {
            engine.LoadScene("Menu");
        }
        // The later request marks the first as failed immediately, before another frame runs, so
        // code polling it need not wait for a completion that will not come.
        EXPECT_TRUE(first->failed);
        EXPECT_FALSE(first->isDone);
        Frames(10);
        EXPECT_EQ(engine.activeSceneName(), "Menu");
        EXPECT_FALSE(first->isDone);
        if (later) {
            EXPECT_TRUE(later->isDone);
            EXPECT_FALSE(later->failed);
        }
    }
}

}  // namespace
}  // namespace platform::testing
