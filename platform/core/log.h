#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
    LogLevel level;
    std::string text;
};

// Short lower-case name used in the stderr form "[warning] text".
[[nodiscard]] std::string_view LogLevelName(LogLevel level) noexcept;

// Callers pass finished strings; there is no formatting here.
void LogInfo(std::string_view text);
void LogWarning(std::string_view text);
void LogError(std::string_view text);

// Process-wide diagnostic log. Every line is kept in a bounded buffer of recent lines (read by
// the automation protocol) whether or not logging is enabled; "enabled" and "echo" only decide
// whether it also reaches stderr.
class Log {
  public:
    static constexpr std::size_t kRecentCapacity = 10'000;

    static void Write(LogLevel level, std::string_view text);

    // The "switched off for players" switch: when disabled nothing goes to stderr.
    static void SetEnabled(bool enabled) noexcept;
    [[nodiscard]] static bool IsEnabled() noexcept;

    // stderr output on or off (default on); only matters while enabled.
    static void SetEcho(bool echo) noexcept;
    [[nodiscard]] static bool IsEchoing() noexcept;

    // Every line written since the previous call, oldest first; only the newest
    // kRecentCapacity lines survive if more were written in between.
    [[nodiscard]] static std::vector<LogLine> TakeRecent();

    // Back to enabled, echoing, with no recent lines. Active captures are left alone.
    static void ResetForTesting();
};

// While alive, collects every line written and keeps them off stderr. Captures nest: each one
// alive sees every line.
class LogCapture {
  public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    LogCapture(LogCapture&&) = delete;
    LogCapture& operator=(LogCapture&&) = delete;

    [[nodiscard]] const std::vector<LogLine>& lines() const noexcept { return lines_; }
    // True when some captured line's text contains fragment.
    [[nodiscard]] bool Contains(std::string_view fragment) const;
    [[nodiscard]] std::size_t CountOf(LogLevel level) const;
    void Clear() noexcept { lines_.clear(); }

  private:
    friend class Log;
    std::vector<LogLine> lines_;
};

}  // namespace platform
