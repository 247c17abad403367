#include "platform/render/band_workers.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>
#include <vector>

namespace platform {
namespace {

// Every job calls band 0 on the caller's thread and each other band at most once, on a thread
// of its own, and returns only when every call has returned, whether the workers were woken
// ahead of it (once, twice or not at all) or not; out-of-range counts are clamped. A wake with
// no job after it leaves the pool free to go.
TEST(BandWorkersTest, RunsBandZeroHereAndEveryOtherBandAtMostOncePerJob) {
    const struct {
        int asked;
        int bands;
    } cases[] = {{-3, 1}, {0, 1}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {99, BandWorkers::kMaxBands}};
    for (const auto& c : cases) {
        BandWorkers workers(c.asked);
        ASSERT_EQ(workers.bands(), c.bands) << c.asked;
        const auto bands = static_cast<size_t>(c.bands);
        for (int job = 0; job < 200; ++job) {
            for (int wake = 0; wake < job % 3; ++wake) {
                workers.WakeForJob();
            }
            std::vector<std::atomic<int>> begun(bands);
            std::vector<std::atomic<int>> ended(bands);
            std::vector<std::thread::id> threads(bands);
            workers.Run([&](int band) {
                const auto at = static_cast<size_t>(band);
                begun[at].fetch_add(1);
                threads[at] = std::this_thread::get_id();
                std::this_thread::yield();
                ended[at].fetch_add(1);
            });
            ASSERT_EQ(begun[0].load(), 1);
            ASSERT_EQ(threads[0], std::this_thread::get_id());
            for (size_t band = 1; band < bands; ++band) {
                ASSERT_LE(begun[band].load(), 1) << band;
                ASSERT_EQ(ended[band].load(), begun[band].load()) << band;
                for (size_t other = 0; other < band && begun[band] != 0; ++other) {
                    ASSERT_TRUE(begun[other] == 0 || threads[other] != threads[band]) << band;
                }
            }
        }
        workers.WakeForJob();
    }
}

// The workers do take part: a job whose band 0 holds on until another band has begun sees one.
TEST(BandWorkersTest, WorkersJoinAJobStillRunning) {
    for (int bands = 2; bands <= 4; ++bands) {
        BandWorkers workers(bands);
        for (int job = 0; job < 20; ++job) {
            std::atomic<bool> joined{false};
            bool seen = false;
            workers.Run([&](int band) {
                if (band != 0) {
                    joined = true;
                    return;
                }
                // A safety bound only: a worker normally joins within milliseconds.
                const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
                while (!joined && std::chrono::steady_clock::now() < until) {
                    std::this_thread::yield();
                }
                seen = joined;
            });
            ASSERT_TRUE(seen) << bands << " bands, job " << job;
        }
    }
}

// Callers on several threads share one pool: calls of two jobs never overlap, and every job
// runs its band 0.
TEST(BandWorkersTest, TakesOneJobAtATime) {
    BandWorkers workers(3);
    std::mutex mutex;
    int owner = -1;
    int inside = 0;
    int overlaps = 0;
    std::atomic<int> firstBands{0};
    auto caller = [&](int me) {
        for (int job = 0; job < 100; ++job) {
            workers.Run([&](int band) {
                {
                    std::lock_guard lock(mutex);
                    overlaps += inside > 0 && owner != me ? 1 : 0;
                    owner = me;
                    ++inside;
                }
                firstBands.fetch_add(band == 0 ? 1 : 0);
                std::this_thread::yield();
                std::lock_guard lock(mutex);
                --inside;
            });
        }
    };
    std::thread other(caller, 1);
    caller(0);
    other.join();
    EXPECT_EQ(overlaps, 0);
    EXPECT_EQ(firstBands.load(), 2 * 100);
}

TEST(BandWorkersTest, SharedPoolHasOneToFourBands) {
    EXPECT_EQ(BandWorkers::Shared().bands(), BandWorkers::DefaultBands());
    EXPECT_GE(BandWorkers::DefaultBands(), 1);
    EXPECT_LE(BandWorkers::DefaultBands(), 4);
}

}  // namespace
}  // namespace platform
