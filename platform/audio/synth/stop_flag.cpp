/*
 * Keeps one stop-flag pointer per thread; each scope restores the pointer it replaced, so nested
 * scopes must end in reverse order, on the thread that made them.
 */
#include "platform/audio/synth/stop_flag.h"

namespace platform::synth {
namespace {

thread_local const std::atomic<bool>* t_stopFlag = nullptr;

}  // namespace

const std::atomic<bool>* CurrentStopFlag() noexcept {
    return t_stopFlag;
}

bool StopRequested() noexcept {
    return t_stopFlag && t_stopFlag->load(std::memory_order_relaxed);
}

ScopedStopFlag::ScopedStopFlag(const std::atomic<bool>* flag) noexcept : previous_(t_stopFlag) {
    t_stopFlag = flag;
}

ScopedStopFlag::~ScopedStopFlag() {
    t_stopFlag = previous_;
}

}  // namespace platform::synth
