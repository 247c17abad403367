/*
 * Builds level data from a plan of bands and one seed. GenerateLevels walks the categories and
 * their bands in order, gets boards from TemplatePuzzle or DealPuzzle, and turns each kept one
 * into level data with LevelFromPuzzle. Where the level's own colours count, it solves every deal
 * and selects by solution length. A single generator state runs through all bands, so a change to
 * an early band also changes the random boards of later ones.
 */
#include "tools/watersort_levels/level_generator.h"

#include <algorithm>
#include <cmath>

#include "tools/watersort_levels/level_checker.h"
#include "watersort/bottle_color_sets.h"

namespace watersort::levels {
namespace {

// Advances the caller's state, so successive calls continue one sequence. The arithmetic relies on
// unsigned wrap-around.
uint64_t NextRandom(uint64_t& state) {
    // SplitMix64: the same sequence on every platform.
    uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// Yields 0 to bound - 1, so a draw of 17 with bound 5 gives 2. The bound must be positive, since
// it is the divisor.
int Below(uint64_t& state, int bound) {
    return static_cast<int>(NextRandom(state) % static_cast<uint64_t>(bound));
}

// A dealt board with the length of its solution; `moves` stays 0 for boards that are not ranked.
struct Candidate {
    Puzzle puzzle;
    int moves = 0;
};

}  // namespace

const std::vector<CategoryPlan>& ShippedPlan() {
    // Each band reads colours, empties, count, and the last number is candidatesPerLevel. Easy's
    // counts add up to 3+1+8+1+1+86+100 = 200; keep each category's sum at 200 or more, or the
    // checker reports it.
    static const std::vector<CategoryPlan> plan = {
        {LevelsCategories::Easy,
         {{2, 1, 3}, {3, 2, 1}, {4, 2, 8}, {5, 2, 1}, {6, 2, 1}, {7, 2, 86}, {8, 2, 100}},
         1.0},
        {LevelsCategories::Normal, {{9, 2, 100}, {10, 2, 100}}, 1.5},
        {LevelsCategories::Hard, {{11, 2, 100}, {12, 2, 100}}, 3.0},
    };
    return plan;
}

// Shuffles all layers together and starts over if any bottle comes out complete. It needs at least
// two colours: with one, the only full bottle is complete in every deal and the loop never ends.
Puzzle DealPuzzle(int colours, int empties, uint64_t& rngState) {
    while (true) {
        std::vector<uint8_t> layers;
        for (int c = 1; c <= colours; ++c) {
            layers.insert(layers.end(), 4, static_cast<uint8_t>(c));
        }
        // Fisher-Yates from the end: position i swaps with one in 0..i, itself included, which is
        // why the bound is i + 1.
        for (int i = static_cast<int>(layers.size()) - 1; i > 0; --i) {
            std::swap(layers[i], layers[Below(rngState, i + 1)]);
        }
        Puzzle p;
        p.colours = colours;
        for (int b = 0; b < colours; ++b) {
            PuzzleBottle bottle;
            bottle.count = 4;
            // Bottle b takes four consecutive layers, so bottle 2 gets entries 8 to 11.
            std::copy_n(layers.begin() + 4 * b, 4, bottle.layers.begin());
            p.bottles.push_back(bottle);
        }
        p.bottles.resize(colours + empties);
        if (std::none_of(p.bottles.begin(), p.bottles.end(), IsComplete)) {
            return p;
        }
    }
}

Level LevelFromPuzzle(const Puzzle& puzzle, int number) {
    const std::vector<platform::Color>& palette = LevelPalette();
    Level level;
    level.level_name = "level" + std::to_string(number);
    level.Numberofbottles_FilledToWin = puzzle.colours;
    for (size_t i = 0; i < puzzle.bottles.size(); ++i) {
        const PuzzleBottle& pb = puzzle.bottles[i];
        Bottle b;
        b.Bottlename = "bottle" + std::to_string(i + 1);
        b.numberOfColorsInBottle = pb.count;
        for (int l = 0; l < 4; ++l) {
            // Stale entries above the count repeat the bottom colour (or the first palette
            // colour for an empty bottle); the game never reads them as layers.
            const int id = l < pb.count ? pb.layers[l] : (pb.count ? pb.layers[0] : 1);
            // Ids count from 1 and palette entries from 0. The index wraps, so colours stay
            // distinct only while the puzzle has no more of them than the palette.
            b.bottleColors[l] = palette[(id - 1) % palette.size()];
        }
        level.numberOfBottlesOnlevel.push_back(b);
    }
    return level;
}

GameLevelSettings GenerateLevels(const std::vector<CategoryPlan>& plan, uint64_t seed,
                                 const SolverLimits& limits,
                                 const std::function<void(const std::string&)>& progress) {
    GameLevelSettings settings;
    uint64_t rng = seed;
    for (const CategoryPlan& category : plan) {
        std::vector<Level>& levels = settings.levelsOf(category.category);
        for (const LevelBand& band : category.bands) {
            std::vector<Candidate> kept;
            const ColourSource source = ColourSourceFor(band.colours);
            if (source != ColourSource::LevelData) {
                // The game replaces these colours; the data holds the board it shows (the
                // template's set, or one sample of the random deal).
                Puzzle p = source == ColourSource::TemplateSet
                               ? TemplatePuzzle(band.colours, band.empties)
                               : DealPuzzle(band.colours, band.empties, rng);
                // The same board is repeated for the whole band, and the random deal draws it only
                // once. It is not solved here, hence 0 moves.
                for (int i = 0; i < band.count; ++i) {
                    kept.push_back({p, 0});
                }
            } else {
                // A band of 100 at 1.5 candidates per level asks for 150 solvable boards. The
                // floor of 1.0 keeps `wanted` from dropping below the band's count, so the resize
                // below only ever cuts.
                const int wanted = static_cast<int>(
                    std::ceil(band.count * std::max(1.0, category.candidatesPerLevel)));
                std::vector<Candidate> found;
                while (static_cast<int>(found.size()) < wanted) {
                    Puzzle p = DealPuzzle(band.colours, band.empties, rng);
                    const SolveResult r = Solve(p, limits);
                    // Deals not solved within the limits are dropped and replaced, so the limits
                    // as well as the seed decide which boards end up in the data.
                    if (r.solved()) {
                        found.push_back({std::move(p), static_cast<int>(r.moves.size())});
                    }
                }
                // Longest first, cut, then shortest first: lengths 20,25,22,30 with two to keep
                // become 30,25 and finally 25,30. Stable sorting leaves equal lengths in deal
                // order, so the result does not depend on the library's sort.
                std::stable_sort(
                    found.begin(), found.end(),
                    [](const Candidate& a, const Candidate& b) { return a.moves > b.moves; });
                found.resize(band.count);  // the hardest of the candidates
                kept = std::move(found);
                std::stable_sort(
                    kept.begin(), kept.end(),
                    [](const Candidate& a, const Candidate& b) { return a.moves < b.moves; });
            }
            for (const Candidate& c : kept) {
                // Numbering runs on across the bands of a category and starts at 1 in the next
                // one, matching the level_name the checker expects.
                levels.push_back(LevelFromPuzzle(c.puzzle, static_cast<int>(levels.size()) + 1));
            }
            if (progress) {
                progress(std::string(CategoryName(category.category)) + ": " +
                         std::to_string(band.count) + " levels of " + std::to_string(band.colours) +
                         " colours, " + std::to_string(band.colours + band.empties) + " bottles");
            }
        }
    }
    return settings;
}

}  // namespace watersort::levels
