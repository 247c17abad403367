#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace kill_during_save {

struct Options {
    std::filesystem::path folder;  // the persistent-data folder the writers share; kept afterwards
    int kills = 300;
    std::uint32_t seed = 1;
    // Every fifth writer is killed at a random moment up to this long after it starts, so kills
    // land in start-up and loading; the others at a random point inside a save.
    int maxLifeMicroseconds = 40000;
};

// What the rounds showed. A loss is a round after which the saved progress or key-value data
// is behind the last save the writer acknowledged, or cannot be read back as it was written.
struct Report {
    int kills = 0;
    long acknowledgedSaves = 0;
    int killsBeforeTheFirstSave = 0;  // in start-up or loading
    int losses = 0;
    int staleTemporariesFound = 0;      // left by kills, seen before the next start
    int staleTemporariesRemaining = 0;  // still there after the next start
    std::vector<std::string> problems;  // one line per loss or leftover
};

// Starts a writer process per round that loads the progress and then saves the save file and
// the key-value store in a loop, acknowledging each completed pair; SIGKILLs it; then starts up
// as the app would and checks that nothing acknowledged was lost and no temporary file remains.
[[nodiscard]] Report KillWritersAndCheck(const Options& options);

[[nodiscard]] std::string Summary(const Report& report);

}  // namespace kill_during_save
