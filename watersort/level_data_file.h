#pragma once

#include <cstddef>
#include <functional>
#include <future>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/log.h"
#include "watersort/level_settings.h"

namespace watersort {

// Resource path of the shipped level data: data/WaterSort/GameLevelSettings.json.
inline constexpr std::string_view kLevelDataResource = "WaterSort/GameLevelSettings";
// The shipped file is about 1.4 MB; a file far larger is refused unread.
inline constexpr std::size_t kLevelDataMaxBytes = 16u << 20;

struct LevelDataReadResult {
    GameLevelSettings settings;
    // One line per problem found, naming the category and level; empty for a clean file.
    std::vector<std::string> problems;
    // False when the text was not usable at all and `settings` is the built-in default.
    bool usedFile = true;
};

// Reads the JSON form of the asset. Never throws and never leaves a category empty: a level
// that cannot be read is replaced by the built-in level of its category (so numbering holds),
// layer counts are clamped to 0..4, and unreadable text gives the built-in default settings.
[[nodiscard]] LevelDataReadResult ReadGameLevelSettings(std::string_view json);

// The JSON form, with the asset's field names; colours as [r, g, b, a] floats.
[[nodiscard]] std::string WriteGameLevelSettings(const GameLevelSettings& settings);

// Small solvable settings, one level per category, for when the shipped file is missing or
// broken.
[[nodiscard]] GameLevelSettings DefaultGameLevelSettings();

// kLevelDataResource read as LoadGameLevelSettings reads it, with the lines it would log kept
// for the caller to write; any thread may run it.
struct LevelDataLoad {
    GameLevelSettings settings;
    std::vector<platform::LogLine> diagnostics;
};
[[nodiscard]] LevelDataLoad ReadLevelDataResource();

// Level data read at most once: ahead of time on a thread of its own, or else on first use.
// Its diagnostics are logged when the data is first taken, on that thread, so that they come
// where the data is used. Destroying it waits for a read still running.
class LevelDataOnce {
  public:
    using Reader = std::function<LevelDataLoad()>;
    explicit LevelDataOnce(Reader read) : read_(std::move(read)) {}

    // Starts the read on a thread of its own and returns at once; does nothing once started.
    void StartInBackground() { Start(std::launch::async); }
    // The data, waiting for a background read or reading here.
    [[nodiscard]] const GameLevelSettings& Get();

  private:
    void Start(std::launch how);

    Reader read_;
    std::once_flag started_;
    std::shared_future<LevelDataLoad> load_;
    std::once_flag logged_;
};

// Loads kLevelDataResource, logging each problem as a warning (or an error when the file was
// not usable) and falling back as ReadGameLevelSettings does.
[[nodiscard]] GameLevelSettings LoadGameLevelSettings();

}  // namespace watersort
