#pragma once

#include <filesystem>
#include <ostream>

namespace parkingorder::levels {

struct CheckOptions {
    int minimumLevels = 60;
    // The tutorial, level 0, may take at most this many moves.
    int tutorialMaxMoves = 3;
};

// Checks the level files "Data0.json", "Data1.json", ... in `folder`: each one readable and
// within the format's rules, symmetric links, roads drawable on the zone layout, solvable and
// not solved at the start, optimal move counts never falling from one level to the next, the
// numbering without gaps and at least minimumLevels files. Prints one line per level with its
// optimal move count and one line per problem; answers true when there is none.
[[nodiscard]] bool CheckLevelFolder(const std::filesystem::path& folder,
                                    const CheckOptions& options, std::ostream& out);

}  // namespace parkingorder::levels
