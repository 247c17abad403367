#include "tools/kill_during_save/kill_during_save.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <optional>
#include <random>

#include "platform/core/key_value_store.h"
#include "platform/core/log.h"
#include "platform/core/persistent_data.h"
#include "shell/progress/save_data.h"
#include "shell/progress/tarn_save_load.h"

namespace kill_during_save {
namespace {

constexpr std::string_view kCounterKey = "killCheckCounter";
constexpr std::string_view kCounterTextKey = "killCheckCounterText";
constexpr std::string_view kStoreName = "prefs.sqlite";

// The writer: the app's start-up (folder, progress, key-value store), then saves in a loop.
// Each completed pair of saves is acknowledged by writing its number to `ackPipe`.
[[noreturn]] void Writer(const std::filesystem::path& folder, int ackPipe) {
    platform::Log::SetEcho(false);
    platform::PersistentData::SetFolder(folder);
    SaveData::Instance.reset();
    Tarn_SaveLoad::ReloadProgress();
    platform::KeyValueStore store(platform::PersistentData::PathOf(kStoreName));
    for (std::int32_t n = SaveData::Instance->Coins + 1;; ++n) {
        SaveData::Instance->Coins = n;
        SaveData::Instance->playerName = "saved " + std::to_string(n);
        store.SetInt(kCounterKey, n);
        store.SetString(kCounterTextKey, std::to_string(n));
        if (!Tarn_SaveLoad::SaveProgress() || !store.Save()) {
            ::_exit(3);
        }
        if (::write(ackPipe, &n, sizeof n) != static_cast<ssize_t>(sizeof n)) {
            ::_exit(4);
        }
    }
}

int CountTemporaries(const std::filesystem::path& folder) {
    int count = 0;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        count += entry.path().filename().string().find(".tmp-") != std::string::npos ? 1 : 0;
    }
    return count;
}

// Reads acknowledgements until the killed writer's end of the pipe closes; the last one.
std::int32_t LastAcknowledged(int ackPipe, std::int32_t last, long& count) {
    std::int32_t n = 0;
    while (::read(ackPipe, &n, sizeof n) == static_cast<ssize_t>(sizeof n)) {
        last = n;
        ++count;
    }
    return last;
}

// Waits for one acknowledgement; false when the writer ended without one.
bool AwaitAcknowledgement(int ackPipe, std::int32_t& last, long& count) {
    std::int32_t n = 0;
    if (::read(ackPipe, &n, sizeof n) != static_cast<ssize_t>(sizeof n)) {
        return false;
    }
    last = n;
    ++count;
    return true;
}

// Lets the writer live until a random moment: every fifth round in start-up (up to
// `maxLifeMicroseconds`), the others inside a save: after one save, the next one is timed and
// the kill comes at a random point of a save of that length.
void AwaitTheMoment(int round, int ackPipe, std::mt19937& random, const Options& options,
                    std::int32_t& last, long& count) {
    if (round % 5 == 0) {
        std::uniform_int_distribution<int> life(0, options.maxLifeMicroseconds);
        ::usleep(static_cast<useconds_t>(life(random)));
        return;
    }
    if (!AwaitAcknowledgement(ackPipe, last, count)) {
        return;
    }
    const auto start = std::chrono::steady_clock::now();
    if (!AwaitAcknowledgement(ackPipe, last, count)) {
        return;
    }
    const auto saveTime = std::chrono::duration_cast<std::chrono::microseconds>(
        std::chrono::steady_clock::now() - start);
    std::uniform_int_distribution<long> within(0, static_cast<long>(saveTime.count()));
    ::usleep(static_cast<useconds_t>(within(random)));
}

// The next start: what it finds must hold at least the last acknowledged save, and at most the
// one in flight when the kill came (`newest` + 1). Answers the progress found.
std::int32_t CheckNextStart(const Options& options, int round, std::int32_t acknowledged,
                            std::int32_t newest, Report& report) {
    report.staleTemporariesFound += CountTemporaries(options.folder);
    platform::LogCapture log;
    platform::PersistentData::SetFolder(options.folder);
    const int remaining = CountTemporaries(options.folder);
    report.staleTemporariesRemaining += remaining;
    SaveData::Instance.reset();
    Tarn_SaveLoad::ReloadProgress();
    const std::int32_t saved = SaveData::Instance->Coins;
    const bool nameMatches = SaveData::Instance->playerName == "saved " + std::to_string(saved) ||
                             (saved == 0 && acknowledged == 0);
    platform::KeyValueStore store(platform::PersistentData::PathOf(kStoreName));
    const std::int32_t stored = store.GetInt(kCounterKey);
    const bool textMatches = store.GetString(kCounterTextKey, "0") == std::to_string(stored);
    const bool clean = log.CountOf(platform::LogLevel::Warning) == 0 &&
                       log.CountOf(platform::LogLevel::Error) == 0;
    const auto within = [acknowledged, newest](std::int32_t n) {
        return n >= acknowledged && n <= newest + 1;
    };
    if (!within(saved) || !within(stored) || !nameMatches || !textMatches || !clean) {
        ++report.losses;
        report.problems.push_back("round " + std::to_string(round) + ": acknowledged " +
                                  std::to_string(acknowledged) + ", save file holds " +
                                  std::to_string(saved) + ", key-value store holds " +
                                  std::to_string(stored) +
                                  (clean ? "" : ", start-up logged: " + log.lines().front().text));
    }
    if (remaining > 0) {
        report.problems.push_back("round " + std::to_string(round) + ": " +
                                  std::to_string(remaining) + " temporary files left after start");
    }
    // The check saved nothing; the next writer goes on from what is on disk.
    SaveData::Instance.reset();
    return saved;
}

}  // namespace

Report KillWritersAndCheck(const Options& options) {
    Report report;
    std::mt19937 random(options.seed);
    std::filesystem::create_directories(options.folder);
    std::int32_t acknowledged = 0;
    std::int32_t found = 0;
    for (int round = 0; round < options.kills; ++round) {
        int ack[2];
        if (::pipe(ack) != 0) {
            report.problems.push_back("cannot make a pipe");
            break;
        }
        const pid_t writer = ::fork();
        if (writer == 0) {
            ::close(ack[0]);
            Writer(options.folder, ack[1]);
        }
        ::close(ack[1]);
        const long before = report.acknowledgedSaves;
        AwaitTheMoment(round, ack[0], random, options, acknowledged, report.acknowledgedSaves);
        ::kill(writer, SIGKILL);
        int status = 0;
        ::waitpid(writer, &status, 0);
        acknowledged = LastAcknowledged(ack[0], acknowledged, report.acknowledgedSaves);
        const bool anySaved = report.acknowledgedSaves > before;
        ::close(ack[0]);
        if (!WIFSIGNALED(status)) {
            report.problems.push_back("round " + std::to_string(round) + ": the writer exited by " +
                                      "itself with status " + std::to_string(WEXITSTATUS(status)));
            ++report.losses;
        }
        ++report.kills;
        report.killsBeforeTheFirstSave += anySaved ? 0 : 1;
        // The writer went on from what it loaded, the progress found at the previous start.
        found =
            CheckNextStart(options, round, acknowledged, anySaved ? acknowledged : found, report);
    }
    return report;
}

std::string Summary(const Report& report) {
    std::string text =
        std::to_string(report.kills) + " kills (" + std::to_string(report.killsBeforeTheFirstSave) +
        " before the writer's first save), " + std::to_string(report.acknowledgedSaves) +
        " acknowledged saves, " + std::to_string(report.losses) + " losses, " +
        std::to_string(report.staleTemporariesFound) + " temporary files left by kills, " +
        std::to_string(report.staleTemporariesRemaining) + " left after the next start";
    for (const std::string& problem : report.problems) {
        text += "\n  " + problem;
    }
    return text;
}

}  // namespace kill_during_save
