#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace platform {

// A small persistent pool that runs one job on a few threads at once: band 0 on the calling
// thread, each other band on a worker of its own that sleeps between jobs. One band needs no
// thread at all. A sleeping thread can take a long while to run again once woken (a tenth of
// a millisecond on a virtual machine, a millisecond and more on a busy one), so a job does not
// wait for latecomers: it ends when band 0's call returns and every call begun by then has
// returned, and a worker arriving after that skips it. Jobs therefore share their work out as
// they go (each call taking parts until none are left). A caller may also wake the workers
// ahead of a job. Workers start with the pool and are joined when it goes; a job that is
// running is always finished first.
class BandWorkers {
  public:
    static constexpr int kMaxBands = 8;
    static constexpr double kAwakeSeconds = 0.0003;

    // bands is clamped to 1..kMaxBands.
    explicit BandWorkers(int bands);
    ~BandWorkers();
    BandWorkers(const BandWorkers&) = delete;
    BandWorkers& operator=(const BandWorkers&) = delete;

    [[nodiscard]] int bands() const noexcept { return bands_; }

    // Calls job(0) on this thread and job(band) on each worker that comes to the job before
    // that call returns, at once, each band at most once; returns when all of them have. One
    // job at a time: callers on other threads wait their turn.
    template <class Job>
    void Run(const Job& job) {
        RunErased([](const void* context, int band) { (*static_cast<const Job*>(context))(band); },
                  &job);
    }

    // Wakes the workers for a job about to come: they wait for it awake for a short while
    // (kAwakeSeconds), then sleep again.
    void WakeForJob();

    // As many bands as the process has cores to run on, up to four: beyond that the per-shape
    // work every band repeats outweighs the rows each one saves.
    [[nodiscard]] static int DefaultBands();
    // The pool of DefaultBands() the displays share, started on first use, joined at exit.
    [[nodiscard]] static BandWorkers& Shared();

  private:
    using Call = void (*)(const void* context, int band);
    using Clock = std::chrono::steady_clock;
    void RunErased(Call call, const void* context);
    void Work(int band);

    // Waits awake up to kAwakeSeconds for a job after seen; false when none came.
    bool AwaitJob(unsigned long long seen) const;
    // Closes the job to latecomers and waits for the calls begun.
    void FinishJob();

    int bands_;
    std::mutex runMutex_;  // one job at a time
    std::mutex mutex_;
    std::condition_variable started_;
    std::condition_variable finished_;
    Call call_ = nullptr;  // null once the job is closed
    const void* context_ = nullptr;
    std::atomic<unsigned long long> generation_{0};  // counts jobs handed out
    unsigned long long wakes_ = 0;                   // counts WakeForJob calls
    std::atomic<int> running_{0};                    // workers inside the current job
    bool stopping_ = false;
    std::vector<std::thread> workers_;
};

// Waiting for another thread's progress: at first awake on the core, since giving it up (a
// yield) on a busy machine can cost a whole time slice of another program; then yielding, so
// that a thread waited for that shares this core gets to run.
class SpinWait {
  public:
    void Once();

  private:
    static constexpr int kRounds = 64;  // about 100 microseconds of pauses
    int rounds_ = 0;
};

}  // namespace platform
