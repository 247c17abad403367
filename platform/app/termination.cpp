#include "platform/app/termination.h"

#include <csignal>

namespace platform {
namespace {

volatile std::sig_atomic_t g_signal = 0;

extern "C" void RecordTermination(int signal) {
    g_signal = signal;
}

}  // namespace

void InstallTerminationHandlers() {
    struct sigaction action {};
    action.sa_handler = RecordTermination;
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0;  // no SA_RESTART: a blocked read returns, so the session sees the stop
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
}

int TerminationSignal() noexcept {
    return g_signal;
}

int TerminationExitStatus(int signal) noexcept {
    return 128 + signal;
}

void ResetTerminationForTesting() noexcept {
    g_signal = 0;
}

}  // namespace platform
