#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <utility>

namespace platform {

class Behaviour;
struct RoutineTask;

// A timed routine: a C++20 coroutine started on a behaviour. Inside it, co_await one of the
// waits below, or another Routine to run it to its end first.
//
//   Routine Blink() {
//       co_await WaitSeconds(0.5f);
//       co_await NextFrame();
//   }
class [[nodiscard]] Routine {
  public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle h) noexcept;
        void await_resume() const noexcept {}
    };

    struct promise_type {
        std::coroutine_handle<> continuation;  // the routine awaiting this one, if any
        Routine get_return_object() noexcept { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        FinalAwaiter final_suspend() const noexcept { return {}; }
        void return_void() const noexcept {}
        void unhandled_exception();
    };

    Routine() = default;
    explicit Routine(Handle h) noexcept : handle_(h) {}
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    [[nodiscard]] bool valid() const noexcept { return static_cast<bool>(handle_); }
    [[nodiscard]] bool done() const noexcept { return !handle_ || handle_.done(); }
    [[nodiscard]] Handle handle() const noexcept { return handle_; }

    // Awaiting a routine runs it inside the awaiting one and resumes after its end.
    bool await_ready() const noexcept { return done(); }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> awaiting) noexcept {
        handle_.promise().continuation = awaiting;
        return handle_;
    }
    void await_resume() const noexcept {}

  private:
    void Reset() noexcept {
        if (handle_) {
            handle_.destroy();
            handle_ = {};
        }
    }
    Handle handle_;
};

// Identifies a started routine; stopping a finished or unknown one does nothing.
struct RoutineHandle {
    uint64_t id = 0;
    [[nodiscard]] bool valid() const noexcept { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

enum class WaitKind { None, ScaledSeconds, RealSeconds, NextFrame, EndOfFrame, Condition };

// The scheduler's record of one running routine.
struct RoutineTask {
    uint64_t id = 0;
    Behaviour* owner = nullptr;
    Routine root;
    std::coroutine_handle<> leaf;  // the innermost suspended coroutine to resume
    WaitKind wait = WaitKind::None;
    double wakeAt = 0.0;
    int64_t wakeFrame = 0;
    std::function<bool()> condition;  // resume once this answers true
    int64_t suspendFrame = 0;         // never resumed again in the frame it suspended in
    bool stopped = false;
    bool running = false;
};

namespace routine_detail {
// The task whose coroutine is executing now; set by the scheduler around each resume.
RoutineTask* CurrentTask() noexcept;
void Suspend(std::coroutine_handle<> h, WaitKind kind, double wakeAt, int64_t wakeFrame,
             std::function<bool()> condition);
double ScaledNow() noexcept;
double RealNow() noexcept;
int64_t FrameNow() noexcept;
}  // namespace routine_detail

// Waits the given seconds of scaled time (frozen while the time scale is 0).
struct WaitSeconds {
    float seconds;
    explicit WaitSeconds(float s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h) const {
        routine_detail::Suspend(h, WaitKind::ScaledSeconds, routine_detail::ScaledNow() + seconds,
                                0, {});
    }
    void await_resume() const noexcept {}
};

// Waits the given seconds of real time, ignoring the time scale.
struct WaitRealSeconds {
    float seconds;
    explicit WaitRealSeconds(float s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h) const {
        routine_detail::Suspend(h, WaitKind::RealSeconds, routine_detail::RealNow() + seconds, 0,
                                {});
    }
    void await_resume() const noexcept {}
};

// Resumes in the next frame, after its frame ticks.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h) const {
        routine_detail::Suspend(h, WaitKind::NextFrame, 0.0, routine_detail::FrameNow() + 1, {});
    }
    void await_resume() const noexcept {}
};

// Resumes at the end of the current frame, after drawing.
struct EndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h) const {
        routine_detail::Suspend(h, WaitKind::EndOfFrame, 0.0, 0, {});
    }
    void await_resume() const noexcept {}
};

// Resumes on the first frame (checked after frame ticks) where the predicate holds.
struct WaitUntil {
    std::function<bool()> predicate;
    explicit WaitUntil(std::function<bool()> p) : predicate(std::move(p)) {}
    bool await_ready() const { return predicate(); }
    void await_suspend(std::coroutine_handle<> h) const {
        routine_detail::Suspend(h, WaitKind::Condition, 0.0, 0, predicate);
    }
    void await_resume() const noexcept {}
};

struct WaitWhile : WaitUntil {
    explicit WaitWhile(std::function<bool()> p) : WaitUntil([p = std::move(p)] { return !p(); }) {}
};

}  // namespace platform
