/*
 * Runs coroutine routines one wait at a time. Start wraps a routine in a task and resumes it at
 * once; a wait inside it calls Suspend, which writes the wait's kind and deadline into the task
 * named by g_current. Tick and TickEndOfFrame later compare that record with the clock and call
 * Resume again. Stop flags a task and detaches it from its owner, while the memory is freed by
 * Compact, which acts only when passDepth_ is zero, so the loops can index tasks_ while routines
 * start and stop others.
 */
#include "platform/scene/routine_scheduler.h"

#include <algorithm>
#include <exception>
#include <string>

#include "platform/core/log.h"
#include "platform/scene/behaviour.h"

namespace platform {
namespace {

// Set by Resume for the length of one resume call and then put back, so a routine that starts
// another finds its own task here again afterwards.
RoutineTask* g_current = nullptr;
const Clock* g_clock = nullptr;

// A behaviour destroyed during the frame keeps its routines until the end-of-frame tear-down
// stops them; they must not run in between.
bool OwnerDestroyed(const RoutineTask& task) noexcept {
    return task.owner && task.owner->isDestroyed();
}

}  // namespace

namespace routine_detail {

RoutineTask* CurrentTask() noexcept {
    return g_current;
}

void Suspend(std::coroutine_handle<> h, WaitKind kind, double wakeAt, int64_t wakeFrame,
             std::function<bool()> condition) {
    RoutineTask* task = g_current;
    if (!task) {
        return;  // awaited outside the scheduler: the routine simply stays suspended
    }
    // Resume continues from this handle, which can belong to a nested coroutine rather than to the
    // task's root.
    task->leaf = h;
    task->wait = kind;
    task->wakeAt = wakeAt;
    task->wakeFrame = wakeFrame;
    task->condition = std::move(condition);
    // Tick skips the task while the frame count still equals this value: a zero-second wait made
    // in frame 7 is not resumed by a Tick of frame 7.
    task->suspendFrame = g_clock ? g_clock->frameCount : 0;
}

double ScaledNow() noexcept {
    return g_clock ? g_clock->time : 0.0;
}
double RealNow() noexcept {
    return g_clock ? g_clock->realtimeSinceStartup : 0.0;
}
int64_t FrameNow() noexcept {
    return g_clock ? g_clock->frameCount : 0;
}

}  // namespace routine_detail

// The returned handle is resumed next, so a finished inner coroutine passes control straight to
// the one awaiting it. With no continuation, the no-op handle lets resume() return to the
// scheduler.
std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle h) noexcept {
    if (auto next = h.promise().continuation) {
        return next;
    }
    return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() {
    try {
        // Rethrown only so that the catch clauses can sort it by type. The exception ends here,
        // and the coroutine moves on to its final suspend point.
        std::rethrow_exception(std::current_exception());
    } catch (const std::exception& e) {
        LogError(std::string("routine failed: ") + e.what());
    } catch (...) {
        LogError("routine failed with an unknown exception");
    }
}

RoutineScheduler::~RoutineScheduler() {
    for (auto& t : tasks_) {
        t->root = Routine();
    }
}

RoutineHandle RoutineScheduler::Start(Behaviour* owner, Routine routine) {
    if (!routine.valid() || routine.done()) {
        return {};
    }
    auto task = std::make_unique<RoutineTask>();
    task->id = nextId_++;
    task->owner = owner;
    task->root = std::move(routine);
    task->leaf = task->root.handle();
    // The task sits behind a unique_ptr, so this reference stays valid if the first step starts
    // more routines and tasks_ reallocates.
    RoutineTask& ref = *task;
    tasks_.push_back(std::move(task));
    if (owner) {
        owner->routines_.push_back(&ref);
    }
    // Taken before the resume, because a routine that ends in its first step may already be freed
    // when Resume returns.
    const RoutineHandle handle{ref.id};
    Resume(ref);  // runs up to the first wait, as engines do
    return handle;
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    for (auto& t : tasks_) {
        if (t->id == handle.id && !t->stopped) {
            Stop(t.get());
            return;
        }
    }
}

void RoutineScheduler::Stop(RoutineTask* task) {
    if (!task || task->stopped) {
        return;
    }
    task->stopped = true;
    if (task->owner) {
        // This changes the owner's routines_, so code that stops routines while walking that list
        // must not keep iterators across the call.
        std::erase(task->owner->routines_, task);
        task->owner = nullptr;
    }
    task->condition = nullptr;
    // Inside a pass, or while the task's own coroutine is on the stack, freeing has to wait for a
    // later Compact.
    if (passDepth_ == 0 && !task->running) {
        Compact();
    }
}

void RoutineScheduler::Resume(RoutineTask& task) {
    const Clock* savedClock = g_clock;
    RoutineTask* saved = g_current;
    g_clock = &clock_;
    g_current = &task;
    // Cleared so that the check after the resume can tell whether the routine called Suspend
    // during this step.
    task.wait = WaitKind::None;
    task.running = true;
    // Keeps a Stop made by the routine from freeing tasks under the running coroutine.
    ++passDepth_;
    task.leaf.resume();
    --passDepth_;
    task.running = false;
    g_current = saved;
    g_clock = savedClock;
    if (task.root.done()) {
        // May free the task when no pass is open, so nothing after this may touch it.
        Finish(task);
    } else if (task.wait == WaitKind::None && !task.stopped) {
        // Suspended on something that is not one of our waits: treat it as one frame.
        task.wait = WaitKind::NextFrame;
        task.wakeFrame = clock_.frameCount + 1;
        task.suspendFrame = clock_.frameCount;
    }
    if (passDepth_ == 0) {
        Compact();
    }
}

void RoutineScheduler::Finish(RoutineTask& task) {
    Stop(&task);
}

void RoutineScheduler::Tick() {
    ++passDepth_;
    // Tasks started during the pass are appended; they already ran up to their first wait.
    const size_t count = tasks_.size();
    for (size_t i = 0; i < count; ++i) {
        RoutineTask& task = *tasks_[i];
        // The running test matters when a routine itself calls Tick: its coroutine is not
        // suspended and must not be resumed.
        if (task.stopped || task.running || task.suspendFrame == clock_.frameCount ||
            OwnerDestroyed(task)) {
            continue;
        }
        bool ready = false;
        switch (task.wait) {
            case WaitKind::ScaledSeconds:
                ready = clock_.time >= task.wakeAt;
                break;
            case WaitKind::RealSeconds:
                ready = clock_.realtimeSinceStartup >= task.wakeAt;
                break;
            case WaitKind::NextFrame:
                ready = clock_.frameCount >= task.wakeFrame;
                break;
            case WaitKind::Condition:
                // A missing predicate counts as fulfilled, so such a wait ends at the first
                // eligible Tick.
                ready = !task.condition || task.condition();
                break;
            case WaitKind::EndOfFrame:
            case WaitKind::None:
                break;
        }
        if (ready && !task.stopped) {
            Resume(task);
        }
    }
    --passDepth_;
    Compact();
}

// Does not look at suspendFrame, so a wait made during Tick can end in the same frame. Each index
// is visited once, so a routine that waits for the end of frame again is left for the next call.
void RoutineScheduler::TickEndOfFrame() {
    ++passDepth_;
    const size_t count = tasks_.size();
    for (size_t i = 0; i < count; ++i) {
        RoutineTask& task = *tasks_[i];
        if (!task.stopped && !task.running && task.wait == WaitKind::EndOfFrame &&
            !OwnerDestroyed(task)) {
            Resume(task);
        }
    }
    --passDepth_;
    Compact();
}

void RoutineScheduler::Compact() {
    if (passDepth_ != 0) {
        return;
    }
    // Destroying a coroutine frame may stop other routines; collect first, then free.
    std::vector<std::unique_ptr<RoutineTask>> finished;
    // The stable partition keeps the surviving tasks in start order, which is also the order they
    // are resumed in.
    auto keep = std::stable_partition(tasks_.begin(), tasks_.end(),
                                      [](const auto& t) { return !t->stopped || t->running; });
    std::move(keep, tasks_.end(), std::back_inserter(finished));
    tasks_.erase(keep, tasks_.end());
    // A Stop triggered by the frames being destroyed then only flags its task, which stays in
    // tasks_ until the next Compact.
    ++passDepth_;
    finished.clear();
    --passDepth_;
}

// Counts waiting tasks too, as long as they have not been stopped or finished.
size_t RoutineScheduler::runningCount() const {
    return static_cast<size_t>(
        std::count_if(tasks_.begin(), tasks_.end(), [](const auto& t) { return !t->stopped; }));
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
    return std::any_of(tasks_.begin(), tasks_.end(),
                       [&](const auto& t) { return t->id == handle.id && !t->stopped; });
}

}  // namespace platform
