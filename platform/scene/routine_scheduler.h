#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/scene/clock.h"
#include "platform/scene/routine.h"

namespace platform {

// Runs timed routines. Tasks are only removed after a pass, so stopping a routine from inside
// any routine (itself included) is safe.
class RoutineScheduler {
  public:
    explicit RoutineScheduler(const Clock& clock) : clock_(clock) {}
    ~RoutineScheduler();

    RoutineHandle Start(Behaviour* owner, Routine routine);
    void Stop(RoutineHandle handle);
    void Stop(RoutineTask* task);
    // Resumes every task whose wait is over (all kinds but end-of-frame).
    void Tick();
    // Resumes the tasks waiting for the end of this frame.
    void TickEndOfFrame();
    [[nodiscard]] size_t runningCount() const;
    [[nodiscard]] bool IsRunning(RoutineHandle handle) const;
    [[nodiscard]] const Clock& clock() const noexcept { return clock_; }

  private:
    void Resume(RoutineTask& task);
    void Finish(RoutineTask& task);
    void Compact();

    const Clock& clock_;
    std::vector<std::unique_ptr<RoutineTask>> tasks_;
    uint64_t nextId_ = 1;
    int passDepth_ = 0;
};

}  // namespace platform
