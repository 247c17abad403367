/*
 * Exercises the board's rules on levels parsed from short JSON texts: which zones are joined,
 * which car may drive into the gap, when a car is parked and how the state key saves and restores
 * the cars. Board() builds the starting position, and the tests then move cars with Drive or
 * SetState and read the result back. Two further tests pin the colour lookups and the choice of
 * road template.
 */
#include "parkingorder/board/parking_board.h"

#include <gtest/gtest.h>

#include "parkingorder/board/road_template.h"

namespace parkingorder {
namespace {

ParkingBoard Board(const char* text) {
    const LevelReadResult read = ReadLevelFile(text);
    // EXPECT rather than ASSERT, because ASSERT returns without a value and this function must
    // return a board.
    EXPECT_TRUE(read) << read.error;
    return read ? ParkingBoard::FromLevel(*read.level) : ParkingBoard{};
}

// Pink is car 4 but belongs in zone 5: car numbers start at 0, while zone 0 has no colour.
TEST(ZoneRules, CarNamesAndZoneColours) {
    EXPECT_EQ(getCar("Blue"), 0);
    EXPECT_EQ(getCar("Pink"), 4);
    EXPECT_EQ(getCar("blue"), kNoCarTemplate);
    EXPECT_EQ(getCar(""), kNoCarTemplate);
    EXPECT_EQ(zone(0), ZoneColor::None);
    EXPECT_EQ(zone(2), ZoneColor::Red);
    EXPECT_EQ(zone(5), ZoneColor::Pink);
    EXPECT_EQ(zone(6), ZoneColor::None);
}

struct RoadCase {
    int i;
    int a;
    int expected;
};

// Distances 1 and 5 give template 0, distance 3 gives 1, and the others here (2, 4, 6, 9) give 2.
// Pairs such as 4-1 show that order does not matter.
TEST(RoadTemplate, FollowsTheIndexDistance) {
    const RoadCase cases[] = {{0, 1, 0}, {5, 0, 0}, {4, 9, 0}, {2, 5, 1}, {4, 1, 1},
                              {1, 3, 2}, {0, 4, 2}, {2, 8, 2}, {9, 0, 2}};
    for (const RoadCase& c : cases) {
        EXPECT_EQ(RoadTemplateFor(c.i, c.a), c.expected) << c.i << "-" << c.a;
    }
}

TEST(ParkingBoard, LinksJoinBothWaysOnce) {
    // Zone 0 lists zone 1 twice; zone 1 does not list zone 0 back.
    const ParkingBoard board = Board(R"([["Blue", [1, 1]], ["", []]])");
    EXPECT_EQ(board.zones()[0].listConnect, std::vector<int>{1});
    EXPECT_EQ(board.zones()[1].listConnect, std::vector<int>{0});
    EXPECT_TRUE(board.CanDrive(0));
}

TEST(ParkingBoard, OnlyACarJoinedToTheGapDrives) {
    // 0 - 1 - 2, gap in 2.
    ParkingBoard board = Board(R"([["Blue", [1]], ["Red", [0, 2]], ["", [1]]])");
    EXPECT_FALSE(board.CanDrive(0));
    EXPECT_FALSE(board.CanDrive(2));  // the gap itself
    // A refused drive returns -1 and moves nothing; a successful one returns the zone driven into.
    EXPECT_EQ(board.Drive(0), -1);
    EXPECT_EQ(board.carAt(0), ZoneColor::Blue);
    EXPECT_EQ(board.Drive(1), 2);
    EXPECT_EQ(board.carAt(2), ZoneColor::Red);
    EXPECT_EQ(board.EmptyZone(), 1);
}

TEST(ParkingBoard, TheEmptyZoneIsTheFirstWithoutACarAndZeroWhenNoneIsFree) {
    ParkingBoard board = Board(R"([["Blue", [1, 2]], ["Red", [0, 2]], ["", [0, 1]]])");
    EXPECT_EQ(board.EmptyZone(), 2);
    // Adding the bit with OR works because zone 2 is empty.
    const std::uint32_t full = board.StateKey() | (1u << 6);  // a blue car in zone 2 too
    board.SetState(full);
    // Zone 0 is also a valid gap, so this result alone cannot show that the board is full. Zones 1
    // and 2 are joined to zone 0, yet CanDrive must still refuse them.
    EXPECT_EQ(board.EmptyZone(), 0);
    for (int from = 0; from < board.zoneCount(); ++from) {
        EXPECT_FALSE(board.CanDrive(from)) << from;
        EXPECT_EQ(board.Drive(from), -1) << from;
    }
    EXPECT_EQ(board.StateKey(), full);
}

TEST(ParkingBoard, ARedCarIsParkedInZoneTwoOnly) {
    ParkingBoard board = Board(R"([["", [1, 2]], ["Blue", [0]], ["Red", [0]]])");
    EXPECT_TRUE(board.IsParked(2));
    EXPECT_TRUE(board.IsSolved());  // the plain zone 0 holding no car does not matter
    board.Drive(2);
    EXPECT_FALSE(board.IsParked(0));
    // A coloured zone left empty does not count as parked.
    EXPECT_FALSE(board.IsParked(2));
    EXPECT_FALSE(board.IsSolved());
}

TEST(ParkingBoard, StateKeyRestoresTheCars) {
    ParkingBoard board = Board(R"([["Pink", [1]], ["", [0, 2]], ["Green", [1]]])");
    const auto start = board.StateKey();
    board.Drive(0);
    // Shows that the key follows the move, so the restore below has something to undo.
    EXPECT_NE(board.StateKey(), start);
    board.SetState(start);
    EXPECT_EQ(board.carAt(0), ZoneColor::Pink);
    EXPECT_EQ(board.carAt(1), ZoneColor::None);
    EXPECT_EQ(board.carAt(2), ZoneColor::Green);
}

}  // namespace
}  // namespace parkingorder
