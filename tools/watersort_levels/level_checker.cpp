/*
 * Judges a whole set of levels and hands the findings back as data. CheckSettings drives it: for
 * each level it builds the board with PlayedPuzzle, passes that board through StructureProblems
 * and Solve, then compares neighbouring levels of the category in a second pass. Empty-bottle
 * counts met on random-deal levels are gathered on the way, and each distinct count goes once
 * through CheckRandomDeals at the end. TemplatePuzzle builds its board through PlayedPuzzle too,
 * so template boards and levels share one setup path.
 */
#include "tools/watersort_levels/level_checker.h"

#include <algorithm>
#include <map>
#include <random>
#include <set>

#include "watersort/bottle_color_sets.h"
#include "watersort/random_deal.h"

namespace watersort::levels {
namespace {

const char* SourceName(ColourSource source) {
    switch (source) {
        case ColourSource::TemplateSet:
            return "template";
        case ColourSource::RandomDeal:
            return "random";
        case ColourSource::LevelData:
            break;
    }
    return "data";
}

// Picks the colour list by set size: 3 and 5 have their own, and any other value falls through to
// the six-colour list. Callers therefore ask only for sizes the template covers.
LayerColors TemplateLayers(int colours, int bottle) {
    const BottleColors& set = TemplateColorSets().sets.front().bottles.at(bottle);
    return colours == 3 ? set.bottleColors3 : colours == 5 ? set.bottleColors5 : set.bottleColors6;
}

// Levels whose colours the game replaces must hold w full bottles first, then empties.
bool FullThenEmpty(const Level& level, int full) {
    const auto& b = level.numberOfBottlesOnlevel;
    for (size_t i = 0; i < b.size(); ++i) {
        if (b[i].numberOfColorsInBottle != (static_cast<int>(i) < full ? 4 : 0)) {
            return false;
        }
    }
    return static_cast<int>(b.size()) >= full;
}

// Checks the data and the board separately: names, bottle count and bottle order come from
// `level`, colours and layers from `played`, whose colours may have been replaced. Problems are
// collected rather than stopping at the first, so one run shows them all.
std::vector<std::string> StructureProblems(const Level& level, const Puzzle& played, int number) {
    std::vector<std::string> problems;
    const int w = level.Numberofbottles_FilledToWin;
    if (level.level_name != "level" + std::to_string(number)) {
        problems.push_back("level_name should be \"level" + std::to_string(number) + "\"");
    }
    if (static_cast<int>(level.numberOfBottlesOnlevel.size()) > kMaxLevelBottles) {
        problems.push_back("more than " + std::to_string(kMaxLevelBottles) + " bottles");
    }
    if (played.colours != w) {
        problems.push_back("Numberofbottles_FilledToWin " + std::to_string(w) + " but " +
                           std::to_string(played.colours) + " colours");
    }
    // Colour id to number of layers over the whole board. Only slots below `count` are read, so
    // leftover entries in a bottle do not distort the totals.
    std::map<int, int> layersOf;
    for (const PuzzleBottle& b : played.bottles) {
        for (int i = 0; i < b.count; ++i) {
            ++layersOf[b.layers[i]];
        }
        if (IsComplete(b)) {
            problems.push_back("a bottle starts with four layers of one colour");
        }
    }
    for (const auto& [colour, layers] : layersOf) {
        if (layers != kBottleCapacity) {
            // Ids start at 1, so id 1 prints as A and id 3 as C, the same letters DescribePuzzle
            // uses.
            problems.push_back("colour " + std::string(1, static_cast<char>('A' + colour - 1)) +
                               " has " + std::to_string(layers) + " layers, not 4");
        }
    }
    const ColourSource source = ColourSourceFor(w);
    // Replaced colours are written into the first w bottles by position, so a full bottle further
    // back would keep its own colours. Levels that use their own data may place bottles in any
    // order.
    if (source != ColourSource::LevelData && !FullThenEmpty(level, w)) {
        problems.push_back("a " + std::string(SourceName(source)) +
                           "-coloured level must hold its full bottles first, then empties");
    }
    return problems;
}

// Gives boards that differ only in bottle order the same key. Each bottle packs into 16 bits, four
// per layer from the bottom: layers 1,2,3,4 become 0x4321, and an empty bottle becomes 0.
uint64_t BoardKey(const Puzzle& p) {
    std::vector<uint16_t> codes;
    for (const PuzzleBottle& b : p.bottles) {
        uint16_t code = 0;
        for (int i = 0; i < b.count; ++i) {
            code = static_cast<uint16_t>(code | (b.layers[i] << (4 * i)));
        }
        codes.push_back(code);
    }
    // Sorting removes the bottle order; without it the hash below, which depends on order, would
    // give every arrangement its own key.
    std::sort(codes.begin(), codes.end());
    uint64_t key = 1469598103934665603ull;
    for (uint16_t c : codes) {
        key = (key ^ c) * 1099511628211ull;
    }
    return key;
}

}  // namespace

// Returns nullopt when PuzzleFromLevel rejects the board, with the reason in `problem` if that is
// not null.
std::optional<Puzzle> PlayedPuzzle(const Level& level, std::string* problem) {
    const int w = level.Numberofbottles_FilledToWin;
    if (ColourSourceFor(w) != ColourSource::TemplateSet) {
        return PuzzleFromLevel(level, problem, nullptr);
    }
    // Works on a copy because the colours are overwritten. The layer counts stay those of the
    // level, so a bottle marked empty remains empty whatever colours it receives.
    Level played = level;
    for (int i = 0; i < w && i < static_cast<int>(played.numberOfBottlesOnlevel.size()); ++i) {
        played.numberOfBottlesOnlevel[i].bottleColors = TemplateLayers(w, i);
    }
    return PuzzleFromLevel(played, problem, nullptr);
}

// Needs a colour count that ColourSourceFor maps to the template set, and a total within the
// bottle limit: the result is dereferenced without a test.
Puzzle TemplatePuzzle(int colours, int empties) {
    Level level;
    level.Numberofbottles_FilledToWin = colours;
    for (int i = 0; i < colours + empties; ++i) {
        Bottle b;
        b.numberOfColorsInBottle = i < colours ? 4 : 0;
        level.numberOfBottlesOnlevel.push_back(b);
    }
    return *PlayedPuzzle(level, nullptr);
}

DealReport CheckRandomDeals(int empties, const CheckOptions& options) {
    DealReport report;
    report.fullBottles = 4;
    report.emptyBottles = empties;
    std::map<uint64_t, int> solved;  // board key -> optimal moves, -1 unsolvable
    // Solves each distinct board once and remembers the answer. Any result that is not solved() is
    // stored as -1, which no real move count can equal.
    auto judge = [&](const Puzzle& p) {
        const uint64_t key = BoardKey(p);
        if (auto it = solved.find(key); it != solved.end()) {
            return it->second;
        }
        const SolveResult r = Solve(p, options.limits);
        const int moves = r.solved() ? static_cast<int>(r.moves.size()) : -1;
        solved.emplace(key, moves);
        return moves;
    };
    // next_permutation visits every ordering only when it starts from the sorted one, and it
    // returns false after the last. That gives 24 orders of four colours.
    std::array<uint8_t, 4> perm = {1, 2, 3, 4};
    std::vector<std::array<uint8_t, 4>> orders;
    do {
        orders.push_back(perm);
    } while (std::next_permutation(perm.begin(), perm.end()));
    // Bottle order does not matter, so non-decreasing order indexes cover every deal.
    const int n = static_cast<int>(orders.size());
    // Each loop starts at the index of the one outside it, so a set of four orders turns up once.
    // That makes 17,550 boards instead of 24^4 = 331,776.
    for (int a = 0; a < n; ++a) {
        for (int b = a; b < n; ++b) {
            for (int c = b; c < n; ++c) {
                for (int d = c; d < n; ++d) {
                    Puzzle p;
                    p.colours = 4;
                    for (int idx : {a, b, c, d}) {
                        PuzzleBottle bottle;
                        bottle.layers = orders[idx];
                        bottle.count = 4;
                        p.bottles.push_back(bottle);
                    }
                    // Appends the empty bottles as default-constructed ones.
                    p.bottles.resize(4 + empties);
                    const int moves = judge(p);
                    ++report.boards;
                    if (moves < 0) {
                        ++report.unsolvable;
                    } else {
                        report.fewestMoves =
                            report.boards == 1 ? moves : std::min(report.fewestMoves, moves);
                        report.mostMoves = std::max(report.mostMoves, moves);
                    }
                }
            }
        }
    }
    // The game's own routine: every bottle of the level draws, the first from six colours and
    // the rest from the four that the first draw kept.
    std::mt19937_64 rng(options.seed);
    // Draws from lo up to but not including hi; an empty range yields lo and leaves the generator
    // untouched. Plain modulo is used because the standard distributions may give different values
    // on different library implementations, which would make a seed's sample depend on the
    // toolchain.
    const RangeDraw draw = [&rng](int lo, int hi) {
        return hi <= lo ? lo : lo + static_cast<int>(rng() % static_cast<uint64_t>(hi - lo));
    };
    for (int s = 0; s < options.sampledDraws; ++s) {
        std::vector<platform::Color> available = DefaultRandomColors();
        Level level;
        level.Numberofbottles_FilledToWin = 4;
        for (int i = 0; i < 4 + empties; ++i) {
            std::vector<platform::Color> four = PickFourDistinct(available, draw);
            // Narrows the pool for the next bottle, so all bottles of the level share the first
            // one's four colours. Empty bottles draw as well, which advances the generator just as
            // a full one does.
            available = four;
            ShuffleColors(four, draw);
            Bottle b;
            std::copy(four.begin(), four.end(), b.bottleColors.begin());
            b.numberOfColorsInBottle = i < 4 ? 4 : 0;
            level.numberOfBottlesOnlevel.push_back(b);
        }
        const std::optional<Puzzle> p = PuzzleFromLevel(level, nullptr, nullptr);
        ++report.sampledDraws;
        // The colour count is tested before judging: colours that ColorsMatch treats as equal
        // would merge into one id and leave fewer than four.
        if (!p || p->colours != 4 || judge(*p) < 0) {
            ++report.sampledUnsolved;
        }
    }
    return report;
}

CheckReport CheckSettings(const GameLevelSettings& settings, const CheckOptions& options) {
    CheckReport report;
    // A set, so many levels with the same number of empties cost a single run of the exhaustive
    // deal check.
    std::set<int> dealEmpties;
    for (LevelsCategories category : kAllCategories) {
        const std::vector<Level>& levels = settings.levelsOf(category);
        const std::string name(CategoryName(category));
        const LevelReport* previous = nullptr;
        std::vector<LevelReport> reports;
        reports.reserve(levels.size());
        for (size_t i = 0; i < levels.size(); ++i) {
            const Level& level = levels[i];
            LevelReport r;
            r.category = category;
            r.number = static_cast<int>(i) + 1;
            r.bottles = static_cast<int>(level.numberOfBottlesOnlevel.size());
            r.source = ColourSourceFor(level.Numberofbottles_FilledToWin);
            std::string problem;
            const std::optional<Puzzle> played = PlayedPuzzle(level, &problem);
            if (!played) {
                // The report keeps its defaults here, with 0 colours and 0 moves, so the
                // comparison below can flag this level a second time.
                r.problems.push_back(problem);
            } else {
                r.colours = played->colours;
                r.problems = StructureProblems(level, *played, r.number);
                const SolveResult solved = Solve(*played, options.limits);
                r.outcome = solved.outcome;
                r.moves = static_cast<int>(solved.moves.size());
                r.nodes = solved.nodes;
                // Running out of search budget counts as a problem too: a level passes only when a
                // solution was actually found.
                if (!solved.solved()) {
                    r.problems.push_back(std::string("not proven solvable: ") +
                                         SolveOutcomeName(solved.outcome));
                }
                if (r.source == ColourSource::RandomDeal) {
                    // The deal always has four full bottles, so a level of 6 bottles asks for the
                    // deal over 2 empties.
                    dealEmpties.insert(r.bottles - 4);
                }
            }
            reports.push_back(std::move(r));
        }
        // Second pass, once `reports` has stopped growing, so `previous` can point into it.
        // Problems are copied to the overall list only after the comparison has added its own.
        for (LevelReport& r : reports) {
            if (previous) {
                if (r.colours < previous->colours || r.bottles < previous->bottles) {
                    // Solution lengths are compared only between levels of equal shape that keep
                    // their own colours. Adding a colour or a bottle may shorten the solution, and
                    // for a random deal the stored board is just a sample.
                    r.problems.push_back("fewer colours or bottles than the level before");
                } else if (r.colours == previous->colours && r.bottles == previous->bottles &&
                           r.source == ColourSource::LevelData && r.moves < previous->moves) {
                    r.problems.push_back("shorter solution than the level before");
                }
            }
            previous = &r;
            for (const std::string& p : r.problems) {
                report.problems.push_back(name + " level " + std::to_string(r.number) + ": " + p);
            }
        }
        if (levels.size() < 200) {
            report.problems.push_back(name + " has " + std::to_string(levels.size()) +
                                      " levels, fewer than 200");
        }
        report.levels.insert(report.levels.end(), reports.begin(), reports.end());
    }
    // Tests the template sets even if no level uses them, always over two empty bottles.
    for (int colours : {3, 5, 6}) {
        const SolveResult r = Solve(TemplatePuzzle(colours, 2), options.limits);
        if (!r.solved()) {
            report.problems.push_back("the template's " + std::to_string(colours) +
                                      "-colour set is not proven solvable");
        }
    }
    for (int empties : dealEmpties) {
        DealReport deal = CheckRandomDeals(empties, options);
        if (deal.unsolvable || deal.sampledUnsolved) {
            report.problems.push_back("the four-colour deal with " + std::to_string(empties) +
                                      " empty bottles has unsolvable boards");
        }
        report.deals.push_back(deal);
    }
    return report;
}

// Appends the problems to the same line, separated by semicolons, so each level stays on one line.
std::string FormatLevelReport(const LevelReport& r) {
    std::string line = std::string(CategoryName(r.category)) + " " + std::to_string(r.number) +
                       ": colours " + std::to_string(r.colours) + ", bottles " +
                       std::to_string(r.bottles) + ", " + SourceName(r.source) + ", moves " +
                       std::to_string(r.moves) + " (" + SolveOutcomeName(r.outcome) + ", " +
                       std::to_string(r.nodes) + " boards)";
    for (const std::string& p : r.problems) {
        line += "; " + p;
    }
    return line;
}

std::string FormatDealReport(const DealReport& d) {
    return "four-colour deal over " + std::to_string(d.emptyBottles) +
           " empty bottles: " + std::to_string(d.boards) + " boards, " +
           std::to_string(d.unsolvable) + " unsolvable, optimal moves " +
           std::to_string(d.fewestMoves) + ".." + std::to_string(d.mostMoves) + "; " +
           std::to_string(d.sampledDraws) + " dealt by the game's routine, " +
           std::to_string(d.sampledUnsolved) + " unsolved";
}

}  // namespace watersort::levels
