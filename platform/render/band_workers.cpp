/*
 * Runs one job on several threads and waits for all of them. RunErased publishes the job under
 * mutex_ and raises generation_; each worker compares that number with the last one it ran, and
 * the last worker to finish wakes the caller.
 */
#include "platform/render/band_workers.h"

#include <algorithm>

namespace platform {

BandWorkers::BandWorkers(int bands) : bands_(std::clamp(bands, 1, kMaxBands)) {
    workers_.reserve(static_cast<size_t>(bands_ - 1));
    for (int band = 1; band < bands_; ++band) {
        workers_.emplace_back([this, band] { Work(band); });
    }
}

BandWorkers::~BandWorkers() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    started_.notify_all();
    for (std::thread& worker : workers_) {
        worker.join();
    }
}

int BandWorkers::DefaultBands() {
    const unsigned cores = std::thread::hardware_concurrency();
    // hardware_concurrency may return 0 when the count is unknown, which becomes one band.
    return std::clamp(static_cast<int>(cores), 1, 4);
}

BandWorkers& BandWorkers::Shared() {
    static BandWorkers shared(DefaultBands());
    return shared;
}

void BandWorkers::RunErased(Call call, const void* context) {
    if (bands_ == 1) {
        call(context, 0);
        return;
    }
    std::lock_guard turn(runMutex_);
    {
        std::lock_guard lock(mutex_);
        call_ = call;
        context_ = context;
        running_ = bands_ - 1;
        ++generation_;
    }
    started_.notify_all();
    call(context, 0);
    std::unique_lock lock(mutex_);
    // The job belongs to the caller and workers hold only a pointer to it, so returning earlier
    // could leave that pointer dangling.
    finished_.wait(lock, [this] { return running_ == 0; });
}

void BandWorkers::Work(int band) {
    unsigned long long seen = 0;
    std::unique_lock lock(mutex_);
    for (;;) {
        started_.wait(lock, [&] { return stopping_ || generation_ != seen; });
        if (generation_ == seen) {
            return;  // stopping, with no job left to do
        }
        seen = generation_;
        const Call call = call_;
        const void* context = context_;
        // Released during the call, or the bands would run one after another.
        lock.unlock();
        call(context, band);
        lock.lock();
        if (--running_ == 0) {
            finished_.notify_one();
        }
    }
}

}  // namespace platform
