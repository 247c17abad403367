/*
 * Exercises a persistent singleton through a small behaviour that counts its creation hook. One
 * test lets Instance create the object and follows it across a scene load, the other adds two by
 * hand and expects the newer to win.
 */
#include "shell/singleton_persistent.h"

#include "tests/support/engine_fixture.h"

namespace {

class Music : public SingletonPersistent<Music> {
  public:
    int created = 0;

  protected:
    void OnSingletonCreate() override { ++created; }
};

using SingletonPersistentTest = platform::testing::EngineTest;

TEST_F(SingletonPersistentTest, InstanceFindsOrCreatesOneThatSurvivesSceneLoads) {
    engine.scenes().Register("A", 0, nullptr);
    engine.scenes().Register("B", 1, nullptr);
    ASSERT_TRUE(engine.LoadSceneNow("A"));
    Music* made = Music::Instance();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->object().name(), "Music (Singleton)");
    EXPECT_EQ(Music::Instance(), made);
    engine.LoadScene("B");
    Frames(1);
    EXPECT_EQ(Music::Instance(), made);
    EXPECT_EQ(made->created, 1);
}

TEST_F(SingletonPersistentTest, ANewerInstanceReplacesTheOlderOne) {
    Music* first = Make("FirstMusic")->AddBehaviour<Music>();
    // The Ref is taken while the first object is alive, since the raw pointer must not be used
    // after the replacement.
    platform::Ref<platform::SceneObject> firstObject(&first->object());
    EXPECT_TRUE(engine.IsPersistent(&first->object()));
    Music* second = Make("SecondMusic")->AddBehaviour<Music>();
    Frames(1);
    EXPECT_FALSE(firstObject);
    // Compared with the second pointer and not just with null, because Instance creates an object
    // when it finds none.
    EXPECT_EQ(Music::Instance(), second);
    EXPECT_TRUE(engine.IsPersistent(&second->object()));
}

}  // namespace
