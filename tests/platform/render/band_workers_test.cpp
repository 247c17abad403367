#include "platform/render/band_workers.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace platform {
namespace {

// Every job reaches every band exactly once, band 0 on the caller's thread and the others on
// threads of their own, job after job, whether the workers were woken ahead of it (once, twice
// or not at all) or not; out-of-range counts are clamped. A wake with no job after it leaves
// the pool free to go.
TEST(BandWorkersTest, RunsEachBandOncePerJob) {
    const struct {
        int asked;
        int bands;
    } cases[] = {{-3, 1}, {0, 1}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {99, BandWorkers::kMaxBands}};
    for (const auto& c : cases) {
        BandWorkers workers(c.asked);
        ASSERT_EQ(workers.bands(), c.bands) << c.asked;
        std::vector<std::atomic<int>> calls(static_cast<size_t>(c.bands));
        std::vector<std::thread::id> threads(static_cast<size_t>(c.bands));
        for (int job = 0; job < 200; ++job) {
            for (int wake = 0; wake < job % 3; ++wake) {
                workers.WakeForJob();
            }
            workers.Run([&](int band) {
                calls[static_cast<size_t>(band)].fetch_add(1);
                threads[static_cast<size_t>(band)] = std::this_thread::get_id();
            });
            for (int band = 0; band < c.bands; ++band) {
                // Run returns only when every band has finished the job.
                ASSERT_EQ(calls[static_cast<size_t>(band)].load(), job + 1) << band;
            }
        }
        EXPECT_EQ(threads[0], std::this_thread::get_id());
        for (int band = 1; band < c.bands; ++band) {
            EXPECT_NE(threads[static_cast<size_t>(band)], std::this_thread::get_id());
            EXPECT_NE(threads[static_cast<size_t>(band)], threads[static_cast<size_t>(band - 1)]);
        }
        workers.WakeForJob();
    }
}

// Callers on several threads share one pool: jobs never overlap.
TEST(BandWorkersTest, TakesOneJobAtATime) {
    BandWorkers workers(3);
    std::atomic<int> inside{0};
    std::atomic<int> overlaps{0};
    std::atomic<int> calls{0};
    auto caller = [&] {
        for (int job = 0; job < 100; ++job) {
            workers.Run([&](int band) {
                if (band == 0 && inside.fetch_add(1) != 0) {
                    overlaps.fetch_add(1);
                }
                calls.fetch_add(1);
                if (band == 0) {
                    inside.fetch_sub(1);
                }
            });
        }
    };
    std::thread other(caller);
    caller();
    other.join();
    EXPECT_EQ(overlaps.load(), 0);
    EXPECT_EQ(calls.load(), 2 * 100 * 3);
}

TEST(BandWorkersTest, SharedPoolHasOneToFourBands) {
    EXPECT_EQ(BandWorkers::Shared().bands(), BandWorkers::DefaultBands());
    EXPECT_GE(BandWorkers::DefaultBands(), 1);
    EXPECT_LE(BandWorkers::DefaultBands(), 4);
}

}  // namespace
}  // namespace platform
