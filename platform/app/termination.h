#pragma once

namespace platform {

// SIGTERM and SIGINT, caught so that the program can end between two frames: the frame loop and
// the automation session poll TerminationSignal() and stop, saving as on any quit. The handlers
// interrupt a blocking read of standard input instead of restarting it.
void InstallTerminationHandlers();
// The signal that asked the program to end, or 0.
[[nodiscard]] int TerminationSignal() noexcept;
// The exit status for a run ended by that signal (the shell's 128 + signal number).
[[nodiscard]] int TerminationExitStatus(int signal) noexcept;
void ResetTerminationForTesting() noexcept;

}  // namespace platform
