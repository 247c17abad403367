/*
 * Applies the pour rules to a board of colour ids, converts a level into such a board and prints
 * it as text. PuzzleFromLevel produces the Puzzle, ApplyPour changes it in place, and IsSolved and
 * DescribePuzzle only read it. A refused pour or level is answered with nullopt, and a refused
 * pour leaves the board as it was. IsComplete carries the lock rule for both the pour check and
 * the solved check.
 */
#include "watersort/pour_puzzle.h"

#include <algorithm>

#include "watersort/bottle_rules.h"

namespace watersort::levels {

bool IsComplete(const PuzzleBottle& bottle) {
    return bottle.count == 4 && bottle.layers[0] == bottle.layers[1] &&
           bottle.layers[1] == bottle.layers[2] && bottle.layers[2] == bottle.layers[3];
}

std::optional<int> ApplyPour(Puzzle& puzzle, Pour pour) {
    const int n = static_cast<int>(puzzle.bottles.size());
    if (pour.from == pour.to || pour.from < 0 || pour.to < 0 || pour.from >= n || pour.to >= n) {
        return std::nullopt;
    }
    PuzzleBottle& source = puzzle.bottles[pour.from];
    PuzzleBottle& target = puzzle.bottles[pour.to];
    if (source.count == 0 || IsComplete(source)) {
        return std::nullopt;
    }
    // Reading the top layer relies on the count check above: an empty source would index layer -1.
    const uint8_t top = source.layers[source.count - 1];
    if (target.count >= kBottleCapacity ||
        (target.count > 0 && target.layers[target.count - 1] != top)) {
        return std::nullopt;
    }
    // Counts equal layers downward from the top: A B B from the bottom gives a run of 2.
    int run = 1;
    while (run < source.count && source.layers[source.count - 1 - run] == top) {
        ++run;
    }
    const int moved = LayersToTransfer(run, target.count);
    // The loop has no bounds check, so moved must exceed neither the run nor the target's free
    // room. Vacated layers return to 0, the mark for no layer.
    for (int i = 0; i < moved; ++i) {
        target.layers[target.count++] = top;
        source.layers[--source.count] = 0;
    }
    return moved;
}

bool IsSolved(const Puzzle& puzzle) {
    return std::all_of(puzzle.bottles.begin(), puzzle.bottles.end(),
                       [](const PuzzleBottle& b) { return b.count == 0 || IsComplete(b); });
}

std::optional<Puzzle> PuzzleFromLevel(const Level& level, std::string* problem,
                                      std::vector<platform::Color>* colours) {
    std::vector<platform::Color> seen;
    Puzzle puzzle;
    if (level.numberOfBottlesOnlevel.size() > static_cast<size_t>(kMaxBottles)) {
        if (problem) {
            *problem = "more than " + std::to_string(kMaxBottles) + " bottles";
        }
        return std::nullopt;
    }
    for (const Bottle& bottle : level.numberOfBottlesOnlevel) {
        PuzzleBottle pb;
        // The clamp keeps the index within the four layers; a negative count becomes an empty
        // bottle.
        pb.count = std::clamp(bottle.numberOfColorsInBottle, 0, kBottleCapacity);
        for (int i = 0; i < pb.count; ++i) {
            const platform::Color& c = bottle.bottleColors[i];
            auto it = std::find_if(seen.begin(), seen.end(),
                                   [&](const platform::Color& s) { return ColorsMatch(s, c); });
            if (it == seen.end()) {
                if (seen.size() >= static_cast<size_t>(kMaxColours)) {
                    if (problem) {
                        *problem = "more than " + std::to_string(kMaxColours) + " colours";
                    }
                    return std::nullopt;
                }
                seen.push_back(c);
                it = seen.end() - 1;
            }
            // Ids start at 1 because 0 means no layer, so the third distinct colour gets id 3.
            pb.layers[i] = static_cast<uint8_t>(1 + (it - seen.begin()));
        }
        puzzle.bottles.push_back(pb);
    }
    puzzle.colours = static_cast<int>(seen.size());
    if (colours) {
        *colours = std::move(seen);
    }
    return puzzle;
}

std::string DescribePuzzle(const Puzzle& puzzle) {
    std::string out;
    for (const PuzzleBottle& b : puzzle.bottles) {
        if (!out.empty()) {
            out += ' ';
        }
        out += '[';
        for (int i = 0; i < b.count; ++i) {
            // Id 1 prints as A and id 15 as O.
            out += static_cast<char>('A' + b.layers[i] - 1);
        }
        out += ']';
    }
    return out;
}

}  // namespace watersort::levels
