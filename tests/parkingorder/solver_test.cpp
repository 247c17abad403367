#include "parkingorder/board/solver.h"

#include <gtest/gtest.h>

namespace parkingorder {
namespace {

ParkingBoard Board(const char* text) {
    const LevelReadResult read = ReadLevelFile(text);
    EXPECT_TRUE(read) << read.error;
    return read ? ParkingBoard::FromLevel(*read.level) : ParkingBoard{};
}

TEST(Solver, FindsTheShortestTaps) {
    // 0 - 1 - 2: Red must leave zone 1 for zone 2 before Blue can take zone 1.
    const auto solution = SolveBoard(Board(R"([["Blue", [1]], ["Red", [0, 2]], ["", [1]]])"));
    ASSERT_TRUE(solution);
    EXPECT_EQ(solution->taps, (std::vector<int>{1, 0}));
}

TEST(Solver, ASolvedBoardNeedsNoTap) {
    const auto solution = SolveBoard(Board(R"([["", [1]], ["Blue", [0]]])"));
    ASSERT_TRUE(solution);
    EXPECT_TRUE(solution->taps.empty());
}

TEST(Solver, AnswersNothingForUnsolvableBoards) {
    // Cars on a path cannot pass each other; a green car has no green zone on three zones.
    EXPECT_FALSE(SolveBoard(Board(R"([["Red", [1]], ["Blue", [0, 2]], ["", [1]]])")));
    EXPECT_FALSE(SolveBoard(Board(R"([["Green", [1]], ["", [0, 2]], ["Red", [1]]])")));
}

// Every board of a hexagon with one long diagonal: the solver's taps, replayed by the rules,
// solve the board in exactly its distance from the solved board.
TEST(Solver, EveryBoardOfAShapeIsSolvedInItsDistance) {
    const ParkingBoard solved = Board(R"([["", [1, 5, 3]], ["Blue", [0, 2]], ["Red", [1, 3]],
        ["Yellow", [2, 4, 0]], ["Green", [3, 5]], ["Pink", [4, 0]]])");
    const auto distances = DistancesFrom(solved);
    // The roads form a bipartite graph, so only the even half of the arrangements is reachable.
    EXPECT_EQ(distances.size(), 360u);
    for (const auto& [key, distance] : distances) {
        ParkingBoard board = solved;
        board.SetState(key);
        const auto solution = SolveBoard(board);
        ASSERT_TRUE(solution);
        ASSERT_EQ(static_cast<int>(solution->taps.size()), distance);
        for (int tap : solution->taps) {
            ASSERT_GE(board.Drive(tap), 0);
        }
        EXPECT_TRUE(board.IsSolved());
    }
}

}  // namespace
}  // namespace parkingorder
