/*
 * Drives ClipCache with three tiny counting recipes, so a test can tell how often each clip was
 * made and not only what came back. The recipes add to one global array of counters, which the
 * fixture clears before each test. Requests, preloads and the cache's destruction are then played
 * against each other, partly from several threads, hence the atomic counters. The last two tests
 * turn to stopping: a worker's endless recipe, and an arrangement rendered with the stop flag
 * already set.
 */
#include "platform/audio/clip_cache.h"

#include "platform/audio/synth/arrangement.h"
#include "platform/audio/synth/instruments.h"
#include "platform/audio/synth/stop_flag.h"

#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <string>
#include <thread>
#include <vector>

namespace platform {
namespace {

// Fake recipes that count how often each was made; each clip is a few frames long.
std::array<std::atomic<int>, 3> g_made;

// The recipe's index is a template argument because ClipRecipe takes a plain function pointer,
// which cannot capture one. The clip's own name differs from the recipe's: asking for "b" yields a
// clip named "fake1".
template <int Index>
AudioClip MakeFake() {
    g_made[Index].fetch_add(1);
    return AudioClip("fake" + std::to_string(Index), 1, std::vector<std::int16_t>(8, Index));
}

constexpr std::array kFakes{
    clips::ClipRecipe{"a", &MakeFake<0>},
    clips::ClipRecipe{"b", &MakeFake<1>},
    clips::ClipRecipe{"c", &MakeFake<2>},
};

void ResetMadeCounts() {
    for (auto& count : g_made) {
        count = 0;
    }
}

class ClipCacheTest : public ::testing::Test {
  protected:
    void SetUp() override { ResetMadeCounts(); }
    static std::vector<int> MadeCounts() {
        return {g_made[0].load(), g_made[1].load(), g_made[2].load()};
    }
};

TEST_F(ClipCacheTest, AFirstRequestWaitsForItsClipAndALaterOneDoesNot) {
    ClipCache cache(kFakes);
    EXPECT_FALSE(cache.IsReady("b"));
    const auto first = cache.Get("b");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->name(), "fake1");
    EXPECT_TRUE(cache.IsReady("b"));
    EXPECT_FALSE(cache.IsReady("a")) << "only the clip asked for is made";
    EXPECT_EQ(cache.Get("b"), first);
    // Just the first Get counts as having waited; the IsReady calls and the second Get leave the
    // number at 1.
    EXPECT_EQ(cache.requestsThatWaited(), 1u);
    EXPECT_EQ(MadeCounts(), (std::vector<int>{0, 1, 0}));
}

TEST_F(ClipCacheTest, UnknownNamesAnswerNullAndAreNeverReady) {
    ClipCache cache(kFakes);
    EXPECT_EQ(cache.Get("kazoo"), nullptr);
    EXPECT_FALSE(cache.Has("kazoo"));
    EXPECT_FALSE(cache.IsReady("kazoo"));
    EXPECT_EQ(cache.requestsThatWaited(), 0u);
}

// Many threads asking at once, with and without a preload under way, still make each clip once
// and all get the same one.
TEST_F(ClipCacheTest, ConcurrentRequestsAndAPreloadMakeEachClipOnce) {
    for (const int workers : {0, 1, 3, 8}) {
        // SetUp runs once per test, not once per round, so each worker count needs its own reset
        // before the expected {1, 1, 1} can hold.
        ResetMadeCounts();
        ClipCache cache(kFakes);
        if (workers > 0) {
            cache.StartPreload(workers);
        }
        std::vector<std::shared_ptr<const AudioClip>> got(8);
        std::vector<std::thread> askers;
        for (std::size_t i = 0; i < got.size(); ++i) {
            // Eight askers over three recipes ask for "a" and "b" three times each and for "c"
            // twice, so every clip has competing requests even with no preload. Each thread writes
            // its own slot of got, and the joins come before the slots are read.
            askers.emplace_back([&, i] { got[i] = cache.Get(kFakes[i % 3].name); });
        }
        for (std::thread& asker : askers) {
            asker.join();
        }
        cache.FinishPreload();
        EXPECT_TRUE(cache.AllReady()) << workers << " workers";
        EXPECT_EQ(MadeCounts(), (std::vector<int>{1, 1, 1})) << workers << " workers";
        for (std::size_t i = 0; i < got.size(); ++i) {
            EXPECT_EQ(got[i], cache.Get(kFakes[i % 3].name)) << workers << " workers";
        }
    }
}

TEST_F(ClipCacheTest, AfterAFinishedPreloadNoRequestWaits) {
    ClipCache cache(kFakes);
    cache.StartPreload(2);
    cache.StartPreload(2);  // a second start adds no workers and makes nothing twice
    cache.FinishPreload();
    ASSERT_TRUE(cache.AllReady());
    for (const auto& recipe : kFakes) {
        EXPECT_TRUE(cache.IsReady(recipe.name));
        EXPECT_NE(cache.Get(recipe.name), nullptr);
    }
    EXPECT_EQ(cache.requestsThatWaited(), 0u);
    EXPECT_EQ(MadeCounts(), (std::vector<int>{1, 1, 1}));
}

TEST_F(ClipCacheTest, FinishingWithoutAStartedPreloadMakesEverythingHere) {
    ClipCache cache(kFakes);
    cache.FinishPreload();
    EXPECT_TRUE(cache.AllReady());
    EXPECT_EQ(MadeCounts(), (std::vector<int>{1, 1, 1}));
}

// A recipe that would never end unless its worker is told to stop.
std::atomic<bool> g_endlessStarted{false};
// Raises its flag before spinning, so the test can tell that a worker is inside the recipe and not
// merely about to start it.
AudioClip MakeUntilStopped() {
    g_endlessStarted = true;
    while (!synth::StopRequested()) {
        std::this_thread::yield();
    }
    return AudioClip("stopped", 1, std::vector<std::int16_t>(8, 0));
}

TEST_F(ClipCacheTest, ACacheThatGoesStopsTheClipItsWorkersAreMaking) {
    static constexpr std::array kEndless{clips::ClipRecipe{"endless", &MakeUntilStopped}};
    {
        ClipCache cache(kEndless);
        cache.StartPreload(1);
        while (!g_endlessStarted) {
            std::this_thread::yield();  // the worker has the clip in hand before the cache goes
        }
    }  // would never return if the stop did not reach the recipe
    EXPECT_TRUE(g_endlessStarted);
}

TEST(SynthStopTest, AStoppedRenderGivesUpBetweenNotesAndItsHelpersSeeTheSameFlag) {
    synth::Arrangement music(120.0);
    for (int i = 0; i < 16; ++i) {
        music.Add(i, synth::Marimba(synth::NoteHz(60 + i), 0.4), 0.2f);
    }
    // Rendered before the flag is installed, as proof that these sixteen notes do make sound;
    // without it the zero peak below could come from a silent arrangement.
    const auto full = music.RenderOnce();
    std::atomic<bool> stop{true};
    // The flag is already true when it is installed, so the second render is stopped from its very
    // start, and it stays installed until the test ends.
    const synth::ScopedStopFlag scoped(&stop);
    const auto stopped = music.RenderOnce();
    EXPECT_GT(full.Peak(), 0.0f);
    EXPECT_EQ(stopped.Peak(), 0.0f) << "no part may render its notes once stopped";
}

}  // namespace
}  // namespace platform
