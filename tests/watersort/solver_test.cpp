/*
 * Checks the pour solver against two independent judges. One replays its moves with the game's own
 * rule functions, the other finds the shortest length by plain breadth-first search. Boards are
 * written as rows of letters or dealt from fixed seeds, so each run starts from the same seeds.
 * Further tests cover a board with no possible move and a search with very little room.
 */
#include "watersort/pour_solver.h"

#include <deque>
#include <map>

#include <gtest/gtest.h>

#include "tools/watersort_levels/level_generator.h"
#include "watersort/bottle_rules.h"

namespace watersort::levels {
namespace {

// Each string is one bottle from bottom to top, with A as colour 1, so "AABB" becomes 1, 1, 2, 2
// and "" an empty bottle. The colour count is the highest letter used, so rows should use letters
// without gaps.
Puzzle FromRows(std::initializer_list<const char*> rows) {
    Puzzle p;
    int colours = 0;
    for (const char* row : rows) {
        PuzzleBottle b;
        for (const char* c = row; *c; ++c) {
            b.layers[b.count++] = static_cast<uint8_t>(*c - 'A' + 1);
            colours = std::max(colours, *c - 'A' + 1);
        }
        p.bottles.push_back(b);
    }
    p.colours = colours;
    return p;
}

// Plays moves with the game's own rule functions on colours, independent of the solver's
// encoding, and answers whether every bottle ends empty or complete.
bool GameAcceptsAndSolves(const Puzzle& puzzle, const std::vector<Pour>& moves) {
    std::vector<Bottle> bottles;
    for (const PuzzleBottle& pb : puzzle.bottles) {
        Bottle b;
        for (int i = 0; i < pb.count; ++i) {
            // Spreads the colour numbers over the red channel to keep them distinct: colour 3
            // becomes 0.1875.
            b.bottleColors[i] = platform::Color(pb.layers[i] / 16.0f, 0, 0);
        }
        b.numberOfColorsInBottle = pb.count;
        bottles.push_back(b);
    }
    // A bottle completed by a pour is locked, and any later move from or to it fails the replay.
    std::vector<bool> locked(bottles.size(), false);
    for (const Pour& m : moves) {
        Bottle& s = bottles[m.from];
        Bottle& t = bottles[m.to];
        if (s.numberOfColorsInBottle == 0 || locked[m.from] || locked[m.to]) {
            return false;
        }
        const TopRun sourceRun = ComputeTopRun(s.bottleColors, s.numberOfColorsInBottle);
        // An empty target has no top layer to read, so it borrows the source's colour and the
        // colours agree.
        const platform::Color targetTop = t.numberOfColorsInBottle
                                              ? t.bottleColors[t.numberOfColorsInBottle - 1]
                                              : sourceRun.topColor;
        if (!PourRuleAccepts(t.numberOfColorsInBottle, sourceRun.topColor, targetTop)) {
            return false;
        }
        const int k = LayersToTransfer(sourceRun.numberOfTopColorLayers, t.numberOfColorsInBottle);
        for (int i = 0; i < k; ++i) {
            t.bottleColors[t.numberOfColorsInBottle++] = sourceRun.topColor;
        }
        // Only the count shrinks. The old colours stay in the array above it and are not read.
        s.numberOfColorsInBottle -= k;
        locked[m.to] = IsCompleteBottle(t.bottleColors, t.numberOfColorsInBottle);
    }
    for (size_t i = 0; i < bottles.size(); ++i) {
        if (bottles[i].numberOfColorsInBottle != 0 && !locked[i]) {
            return false;
        }
    }
    return true;
}

// Plain breadth-first search over ApplyPour, no symmetry reduction: the reference length.
int ShortestByBreadthFirst(const Puzzle& start) {
    // Four bytes per bottle, in bottle order, so the same bottles in another order count as a
    // different state.
    auto key = [](const Puzzle& p) {
        std::string k;
        for (const PuzzleBottle& b : p.bottles) {
            k.append(reinterpret_cast<const char*>(b.layers.data()), 4);
        }
        return k;
    };
    // Holds the distance of each state and also serves as the set of states already seen.
    std::map<std::string, int> depth{{key(start), 0}};
    std::deque<Puzzle> open{start};
    while (!open.empty()) {
        const Puzzle p = open.front();
        open.pop_front();
        const int d = depth[key(p)];
        if (IsSolved(p)) {
            return d;
        }
        for (int i = 0; i < static_cast<int>(p.bottles.size()); ++i) {
            for (int j = 0; j < static_cast<int>(p.bottles.size()); ++j) {
                Puzzle next = p;
                // `emplace` succeeds only for a new state. States leave the queue in order of
                // distance, so the first arrival is also the shortest.
                if (ApplyPour(next, {i, j}) && depth.emplace(key(next), d + 1).second) {
                    open.push_back(next);
                }
            }
        }
    }
    return -1;
}

// Three pours suffice: BB from the first bottle into the empty one, AA from the second onto the
// first, then the remaining BB onto the other BB.
TEST(SolverTest, FindsTheKnownShortestSolution) {
    const Puzzle p = FromRows({"AABB", "BBAA", ""});
    const SolveResult r = Solve(p);
    EXPECT_EQ(r.outcome, SolveOutcome::Optimal);
    EXPECT_EQ(r.moves.size(), 3u);
    EXPECT_TRUE(GameAcceptsAndSolves(p, r.moves));
}

// Rounds alternate between three and four colours, small enough for the plain search, which keeps
// every state it reaches.
TEST(SolverTest, MatchesBreadthFirstSearchOnRandomDeals) {
    uint64_t rng = 99;
    for (int round = 0; round < 12; ++round) {
        const int colours = 3 + round % 2;
        const Puzzle p = DealPuzzle(colours, 2, rng);
        const SolveResult r = Solve(p);
        const int reference = ShortestByBreadthFirst(p);
        // Without a reference solution the length comparison below would mean nothing, so the test
        // stops here.
        ASSERT_GE(reference, 0) << DescribePuzzle(p);
        EXPECT_EQ(r.outcome, SolveOutcome::Optimal) << DescribePuzzle(p);
        EXPECT_EQ(static_cast<int>(r.moves.size()), reference) << DescribePuzzle(p);
        EXPECT_TRUE(GameAcceptsAndSolves(p, r.moves)) << DescribePuzzle(p);
    }
}

// Both bottles are full and there is no empty one, so not a single pour is possible.
TEST(SolverTest, ProvesABoardWithoutRoomUnsolvable) {
    const SolveResult r = Solve(FromRows({"ABAB", "BABA"}));
    EXPECT_EQ(r.outcome, SolveOutcome::Unsolvable);
    EXPECT_TRUE(r.moves.empty());
}

// With 200 nodes the test accepts any result but a claim of optimality, and a solution, if given,
// must still replay. The default limits must solve the same board.
TEST(SolverTest, FallsBackToSomeSolutionWhenTheExactSearchRunsOutOfRoom) {
    uint64_t rng = 5;
    const Puzzle p = DealPuzzle(12, 2, rng);
    SolverLimits tight;
    tight.maxNodes = 200;
    const SolveResult r = Solve(p, tight);
    EXPECT_NE(r.outcome, SolveOutcome::Optimal);
    if (r.solved()) {
        EXPECT_TRUE(GameAcceptsAndSolves(p, r.moves));
    }
    const SolveResult roomy = Solve(p);
    ASSERT_TRUE(roomy.solved());
    EXPECT_TRUE(GameAcceptsAndSolves(p, roomy.moves));
}

}  // namespace
}  // namespace watersort::levels
