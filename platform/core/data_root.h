#pragma once

#include <filesystem>
#include <optional>

namespace platform {

// Where an installed program keeps its data, relative to the folder of the executable.
inline constexpr const char* kInstalledDataFromProgram = "../share/compendium";

// The places the data folder is looked for, in the order they are tried.
struct DataRootSearch {
    // The running program: <its folder>/kInstalledDataFromProgram is taken when it exists, so an
    // installed copy uses its own data whatever the environment says.
    std::filesystem::path executable;
    // $COMPENDIUM_DATA_DIR; taken as given when set and not empty.
    std::optional<std::filesystem::path> environment;
    // The source tree's data/ compiled in; taken when it exists. Empty to leave it out.
    std::filesystem::path sourceTree;
};

// The first usable place, nullopt when none is.
[[nodiscard]] std::optional<std::filesystem::path> FindDataRoot(const DataRootSearch& search);

// Where an installed copy of `executable` would keep its data.
[[nodiscard]] std::filesystem::path InstalledDataRoot(const std::filesystem::path& executable);

// The running program's own file (from /proc/self/exe); empty when it cannot be read.
[[nodiscard]] std::filesystem::path RunningExecutable();

}  // namespace platform
