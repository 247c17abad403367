#pragma once

#include <atomic>

namespace platform::synth {

// Lets the owner of a synthesis thread end it early: long renders look at the flag between
// notes and give up, so a program that quits does not wait for a music loop to finish.
// The flag is per thread; helper threads a render starts take the flag of the thread that
// started them.
[[nodiscard]] const std::atomic<bool>* CurrentStopFlag() noexcept;
[[nodiscard]] bool StopRequested() noexcept;

// Installs a stop flag on this thread for its lifetime (nullptr: none).
class ScopedStopFlag {
  public:
    explicit ScopedStopFlag(const std::atomic<bool>* flag) noexcept;
    ~ScopedStopFlag();
    ScopedStopFlag(const ScopedStopFlag&) = delete;
    ScopedStopFlag& operator=(const ScopedStopFlag&) = delete;

  private:
    const std::atomic<bool>* previous_;
};

}  // namespace platform::synth
