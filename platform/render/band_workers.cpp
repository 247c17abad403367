#include "platform/render/band_workers.h"

#include <algorithm>
#include <chrono>

#if defined(__linux__)
#include <sched.h>
#endif

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif

namespace platform {

void SpinWait::Once() {
    if (rounds_ == kRounds) {
        std::this_thread::yield();
        return;
    }
    ++rounds_;
#if defined(__x86_64__) || defined(__i386__)
    for (int i = 0; i < 32; ++i) {
        _mm_pause();  // the core is kept, but told that this is a wait
    }
#else
    std::this_thread::yield();
#endif
}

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
    int cores = static_cast<int>(std::thread::hardware_concurrency());
#if defined(__linux__)
    // The cores this process may run on (taskset, containers), fewer than the machine's.
    cpu_set_t allowed;
    if (sched_getaffinity(0, sizeof allowed, &allowed) == 0) {
        cores = CPU_COUNT(&allowed);
    }
#endif
    return std::clamp(cores, 1, 4);
}

BandWorkers& BandWorkers::Shared() {
    static BandWorkers shared(DefaultBands());
    return shared;
}

void BandWorkers::WakeForJob() {
    if (bands_ == 1) {
        return;
    }
    {
        std::lock_guard lock(mutex_);
        ++wakes_;
    }
    started_.notify_all();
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
        generation_.fetch_add(1, std::memory_order_release);
    }
    started_.notify_all();
    call(context, 0);
    FinishJob();
}

void BandWorkers::FinishJob() {
    {
        std::lock_guard lock(mutex_);
        call_ = nullptr;
    }
    // The calls begun end about when this one did: waiting awake saves the wake-up.
    const auto until = Clock::now() + std::chrono::duration<double>(kAwakeSeconds);
    SpinWait wait;
    while (running_.load(std::memory_order_acquire) != 0 && Clock::now() < until) {
        wait.Once();
    }
    std::unique_lock lock(mutex_);
    finished_.wait(lock, [this] { return running_.load(std::memory_order_acquire) == 0; });
}

bool BandWorkers::AwaitJob(unsigned long long seen) const {
    const auto until = Clock::now() + std::chrono::duration<double>(kAwakeSeconds);
    SpinWait wait;
    while (generation_.load(std::memory_order_acquire) == seen) {
        if (Clock::now() >= until) {
            return false;
        }
        wait.Once();
    }
    return true;
}

void BandWorkers::Work(int band) {
    unsigned long long seen = 0;
    unsigned long long wakesSeen = 0;
    std::unique_lock lock(mutex_);
    for (;;) {
        started_.wait(lock, [&] {
            return stopping_ || generation_.load(std::memory_order_relaxed) != seen ||
                   wakes_ != wakesSeen;
        });
        if (generation_.load(std::memory_order_relaxed) == seen) {
            if (stopping_) {
                return;  // no job left to do
            }
            wakesSeen = wakes_;  // woken ahead of a job
            lock.unlock();
            const bool came = AwaitJob(seen);
            lock.lock();
            if (!came) {
                continue;
            }
        }
        seen = generation_.load(std::memory_order_relaxed);
        wakesSeen = wakes_;  // the wakes so far were for this job, or one before it
        if (call_ == nullptr) {
            continue;  // too late: the job is done
        }
        const Call call = call_;
        const void* context = context_;
        running_.fetch_add(1, std::memory_order_relaxed);
        lock.unlock();
        call(context, band);
        const bool last = running_.fetch_sub(1, std::memory_order_acq_rel) == 1;
        lock.lock();  // the caller is either awake or asleep on finished_ under the lock
        if (last) {
            finished_.notify_one();
        }
    }
}

}  // namespace platform
