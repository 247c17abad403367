/*
 * Passes each diagnostic line to a bounded buffer of recent lines, to the live captures and, if
 * the switches allow, to stderr. LogInfo, LogWarning and LogError all end in Log::Write, which
 * does the whole delivery under one mutex, so lines from several threads arrive in the same order
 * everywhere. A LogCapture takes part by adding its own address to the shared state when built and
 * removing it when destroyed.
 */
#include "platform/core/log.h"

#include <algorithm>
#include <cstdio>
#include <deque>
#include <mutex>

namespace platform {
namespace {

// Lines may come from background threads (a preload, a file read): one lock for the lines.
struct LogState {
    std::mutex lock;
    bool enabled = true;
    bool echo = true;
    std::deque<LogLine> recent;
    // Not owned: each capture removes its own pointer in its destructor, and captures cannot be
    // copied or moved, so a listed address stays valid.
    std::vector<LogCapture*> captures;
};

// Never destroyed, so that objects torn down at exit (which may log) never outlive it.
LogState& State() {
    static LogState* state = new LogState();
    return *state;
}

}  // namespace

std::string_view LogLevelName(LogLevel level) noexcept {
    switch (level) {
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    // Reached only by a value outside the three enumerators, such as one cast from an integer.
    return "unknown";
}

void LogInfo(std::string_view text) {
    Log::Write(LogLevel::Info, text);
}
void LogWarning(std::string_view text) {
    Log::Write(LogLevel::Warning, text);
}
void LogError(std::string_view text) {
    Log::Write(LogLevel::Error, text);
}

void Log::Write(LogLevel level, std::string_view text) {
    LogState& state = State();
    const std::lock_guard<std::mutex> hold(state.lock);
    // Room is made before the push, so the buffer never exceeds its capacity: with 10,000 lines
    // held, the oldest goes and the new one becomes the 10,000th.
    if (state.recent.size() >= kRecentCapacity) {
        state.recent.pop_front();
    }
    state.recent.push_back(LogLine{level, std::string(text)});
    for (LogCapture* capture : state.captures) {
        capture->lines_.push_back(LogLine{level, std::string(text)});
    }
    if (state.enabled && state.echo && state.captures.empty()) {
        const std::string_view name = LogLevelName(level);
        // A string_view need not end in a zero byte, so the lengths are passed as precisions.
        std::fprintf(stderr, "[%.*s] %.*s\n", static_cast<int>(name.size()), name.data(),
                     static_cast<int>(text.size()), text.data());
    }
}

void Log::SetEnabled(bool enabled) noexcept {
    State().enabled = enabled;
}
bool Log::IsEnabled() noexcept {
    return State().enabled;
}
void Log::SetEcho(bool echo) noexcept {
    State().echo = echo;
}
bool Log::IsEchoing() noexcept {
    return State().echo;
}

std::vector<LogLine> Log::TakeRecent() {
    LogState& state = State();
    const std::lock_guard<std::mutex> hold(state.lock);
    std::vector<LogLine> taken(std::make_move_iterator(state.recent.begin()),
                               std::make_move_iterator(state.recent.end()));
    // The moved-from entries still sit in the deque; without this the next call would return them
    // again.
    state.recent.clear();
    return taken;
}

void Log::ResetForTesting() {
    LogState& state = State();
    const std::lock_guard<std::mutex> hold(state.lock);
    state.enabled = true;
    state.echo = true;
    state.recent.clear();
}

LogCapture::LogCapture() {
    const std::lock_guard<std::mutex> hold(State().lock);
    State().captures.push_back(this);
}

LogCapture::~LogCapture() {
    const std::lock_guard<std::mutex> hold(State().lock);
    auto& captures = State().captures;
    // Removal is by address, so captures may end in any order, not just the reverse of their
    // creation.
    captures.erase(std::remove(captures.begin(), captures.end(), this), captures.end());
}

bool LogCapture::Contains(std::string_view fragment) const {
    // The match is case-sensitive, and an empty fragment matches as soon as one line was captured.
    return std::any_of(lines_.begin(), lines_.end(), [fragment](const LogLine& line) {
        return line.text.find(fragment) != std::string::npos;
    });
}

std::size_t LogCapture::CountOf(LogLevel level) const {
    return static_cast<std::size_t>(
        std::count_if(lines_.begin(), lines_.end(),
                      [level](const LogLine& line) { return line.level == level; }));
}

}  // namespace platform
