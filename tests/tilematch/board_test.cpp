// The rules of the board without the scene: reading order, the deal, covering, the bar, the
// suggestion rule and the template reader.
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tilematch/board/board_play.h"
#include "tilematch/board/level_template.h"
#include "tilematch/board/slot_bar.h"
#include "tilematch/board/suggest_rule.h"
#include "tilematch/board/tile_layout.h"

namespace tilematch {
namespace {

// A one-floor template of `count` cells in rows of five.
LevelTemplate RowsOf(int count, std::vector<int> kinds) {
    LevelTemplate level;
    level.listItemDataOnMaps = std::move(kinds);
    level.floors.emplace_back();
    for (int i = 0; i < count; ++i) {
        // Cells fill a row from left to right before the next begins: i = 7 gives {2, 1}.
        level.floors[0].cells.push_back({i % 5, i / 5});
    }
    return level;
}

TEST(TileLayoutTest, PositionsRunFloorByFloorRowByRowUpwardLeftToRight) {
    LevelTemplate level;
    // The cells are listed out of order on purpose, so the expected order can only come from
    // sorting by row and then by column. The numbering starts at 1 and runs on across floors,
    // which makes the upper tile number 4.
    level.floors.push_back({{0, 0}, {{1, 1}, {0, 0}, {1, 0}}});
    level.floors.push_back({{0.5f, 0.5f}, {{0, 0}}});
    const std::vector<ItemTileData> read = ReadDataTileMap(level);
    const std::vector<ItemTileData> expected = {
        {0, {0, 0}, 1, 0}, {0, {1, 0}, 2, 0}, {0, {1, 1}, 3, 0}, {1, {0, 0}, 4, 0}};
    // A fatal check, because the loop below indexes both lists by the size of the first.
    ASSERT_EQ(read.size(), expected.size());
    for (std::size_t i = 0; i < read.size(); ++i) {
        EXPECT_EQ(read[i].floorIndex, expected[i].floorIndex) << i;
        EXPECT_EQ(read[i].posTile, expected[i].posTile) << i;
        EXPECT_EQ(read[i].indexOnMap, expected[i].indexOnMap) << i;
    }
}

TEST(TileLayoutTest, KindsAreDealtInTripletsUsingTheKindsInTurn) {
    // Always drawing the first entry keeps the kinds' order: 30 positions make ten triplets
    // k1 k2 k3 k4 k1 k2 k3 k4 k1 k2.
    std::vector<ItemTileData> positions = ReadDataTileMap(RowsOf(30, {}));
    // The last argument picks an index among the entries still to be drawn. Ten triplets over four
    // kinds give 4 and 9 three triplets each, which is nine tiles, and 2 and 7 two each, which is
    // six.
    ASSERT_TRUE(GenerateItemData(positions, {4, 9, 2, 7}, 5, [](int) { return 0; }));
    std::map<int, int> counts;
    for (const ItemTileData& p : positions) {
        ++counts[p.itemType];
    }
    EXPECT_EQ(counts, (std::map<int, int>{{4, 9}, {9, 9}, {2, 6}, {7, 6}}));

    // 31 positions cannot be split into triplets, so the deal is refused and no position is left
    // with a kind.
    std::vector<ItemTileData> odd = ReadDataTileMap(RowsOf(31, {}));
    EXPECT_FALSE(GenerateItemData(odd, {4, 9}, 5, [](int) { return 0; }));
    EXPECT_TRUE(std::all_of(odd.begin(), odd.end(), [](const auto& p) { return p.itemType == 0; }));
}

TEST(TileLayoutTest, LevelOneGetsThreeTutorialTilesOfOneKindOnFloorOne) {
    LevelTemplate level = RowsOf(6, {3, 5});
    level.floors.push_back({{0.5f, 0.5f}, {{3, 3}, {4, 3}, {3, 4}}});
    std::vector<ItemTileData> positions = ReadDataTileMap(level);
    // Here the picker takes the last entry instead of the first. The template holds 6 + 3 = 9
    // positions, and the deal for level 1 appends three more at indices 9 to 11.
    ASSERT_TRUE(
        GenerateItemData(positions, level.listItemDataOnMaps, 1, [](int n) { return n - 1; }));
    ASSERT_EQ(positions.size(), 12u);
    const TileCell cells[] = {{0, 0}, {-1, 0}, {-2, 0}};
    for (int k = 0; k < 3; ++k) {
        const ItemTileData& tut = positions[9 + static_cast<std::size_t>(k)];
        EXPECT_EQ(tut.floorIndex, 1);
        EXPECT_EQ(tut.indexOnMap, 100 + k);
        EXPECT_EQ(tut.posTile, cells[k]);
        // The three are compared with each other and not with a fixed kind, since they only have
        // to form a triple.
        EXPECT_EQ(tut.itemType, positions[9].itemType);
    }
}

TEST(TileLayoutTest, ALowTileStaysCoveredUntilBothTilesOverItHaveLeft) {
    LevelTemplate level;
    level.listItemDataOnMaps = {1};
    level.floors.push_back({{0, 0}, {{0, 0}}});
    // The 0.5 shift puts cells -1 and 0 of the upper floor on either side of the low tile, so both
    // overlap it. In reading order the low tile is 0 and the upper ones are 1 and 2, the indices
    // the covering lists use.
    level.floors.push_back({{0.5f, 0.0f}, {{-1, 0}, {0, 0}}});
    const std::vector<ItemTileData> tiles = ReadDataTileMap(level);
    const std::vector<std::vector<int>> covering = CoveringTiles(level, tiles);
    EXPECT_EQ(covering[0], (std::vector<int>{1, 2}));
    EXPECT_TRUE(covering[1].empty());

    // Neighbours on one floor never cover each other.
    EXPECT_FALSE(CheckAreasOverlap({0, 0}, {kTileSize, 0}));
    // Tiles a whole kTileSize apart share only an edge, which does not count as covering; half a
    // tile on both axes does.
    EXPECT_TRUE(CheckAreasOverlap({0, 0}, {kTileSize / 2, kTileSize / 2}));

    // The arguments are the kind of each tile, its floor and the covering lists. All three tiles
    // are of one kind, so the last tap completes the triple, empties the board and wins.
    BoardPlay board({1, 1, 1}, {0, 1, 1}, covering);
    EXPECT_FALSE(board.CanTap(0));
    board.Tap(1);
    EXPECT_FALSE(board.CanTap(0));
    board.Tap(2);
    EXPECT_TRUE(board.CanTap(0));
    EXPECT_EQ(board.Tap(0), BoardPlay::Outcome::Won);
}

TEST(SlotBarTest, TilesOfOneKindStandTogetherAndTriplesLeave) {
    struct Case {
        std::vector<int> bar;
        int kind;
        int index;
    };
    // A tile goes right after the last one of its kind, or to the end if there is none: kind 1
    // into {2, 1, 1, 3} lands at index 3, kind 3 into {1, 2} at index 2.
    const Case cases[] = {
        {{}, 1, 0}, {{1, 1, 2, 3}, 1, 2}, {{1, 2}, 3, 2}, {{2, 1, 1, 3}, 1, 3}, {{1, 2, 3}, 2, 2}};
    for (const Case& c : cases) {
        EXPECT_EQ(FindIndexAddItemTileSlot(c.bar, c.kind), c.index);
    }
    // The bar is changed in place. The third 1 removes all three and returns true; the 2 that
    // follows only joins its pair, so the call returns false.
    std::vector<int> bar = {1, 1, 2, 3};
    EXPECT_TRUE(InsertAndMatch(bar, 1));
    EXPECT_EQ(bar, (std::vector<int>{2, 3}));
    EXPECT_FALSE(InsertAndMatch(bar, 2));
    EXPECT_EQ(bar, (std::vector<int>{2, 2, 3}));
    EXPECT_EQ(FindMatch3_ItemTile_Slots({4, 4, 4, 5}, 4), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(CountItemTileSlot_Have_ItemData({4, 4, 5}, 4), 2);
}

TEST(SlotBarTest, OnlyAFullBarWithoutATripleOnItsWayLoses) {
    // Six tiles still leave a place free. Seven lose even with three pairs among them, but not
    // when three of a kind are about to leave.
    EXPECT_FALSE(CheckGameOver({1, 2, 3, 4, 5, 6}));
    EXPECT_TRUE(CheckGameOver({1, 2, 3, 4, 5, 6, 7}));
    EXPECT_TRUE(CheckGameOver({1, 1, 2, 2, 3, 3, 4}));
    EXPECT_FALSE(CheckGameOver({1, 1, 1, 2, 3, 4, 5}));
}

// Tiles are added in the order given, and the expected answers depend on that order.
TilesByKind Dict(const std::vector<std::pair<int, std::vector<int>>>& entries) {
    TilesByKind dict;
    for (const auto& [kind, tiles] : entries) {
        for (const int tile : tiles) {
            dict.Add(kind, tile);
        }
    }
    return dict;
}

TEST(SuggestRuleTest, PicksTilesTowardsATripleInTheRuleOrder) {
    constexpr int A = 1, B = 2, C = 3, D = 4, K = 9;
    struct Case {
        const char* what;
        std::vector<int> bar;
        TilesByKind touchable;
        TilesByKind all;
        std::vector<int> answer;
    };
    // Each case gives the bar, the tiles that can be tapped, all tiles left on the board, and the
    // expected picks. In the second case the third A, tile 8, is covered, so the rule turns to the
    // complete triple of C instead of the single B. With five in the bar, A has just one tile left
    // and is passed over; B offers three, and its last two are taken from the back, 6 then 5.
    const Case cases[] = {
        {"a pair gets its third", {A, A, B}, Dict({{A, {5, 6}}}), Dict({{A, {5, 6}}}), {5}},
        {"no touchable third: the walk stops, whole triples next",
         {A, A, B},
         Dict({{B, {1}}, {C, {2, 3, 4}}}),
         Dict({{A, {8}}, {B, {1}}, {C, {2, 3, 4}}}),
         {2, 3, 4}},
        {"the first single with two touchable",
         {A, B, C},
         Dict({{A, {7}}, {B, {8, 9}}}),
         Dict({{A, {7}}, {B, {8, 9}}}),
         {8, 9}},
        {"empty bar: covered tiles may be pulled out",
         {},
         Dict({{K, {1}}}),
         Dict({{K, {1, 2, 3}}}),
         {1, 2, 3}},
        {"a bar of five: the two last of the first kind with two left",
         {A, A, B, C, D},
         Dict({}),
         Dict({{A, {1}}, {B, {4, 5, 6}}}),
         {6, 5}},
        {"a bar of six: one tile for the first pair",
         {A, A, B, B, C, D},
         Dict({}),
         Dict({{A, {3, 4}}, {B, {7}}}),
         {4}},
        {"a full bar with nothing left", {A, A, B, B, C, C, D}, Dict({}), Dict({}), {}},
    };
    // The answers are compared in order, so a change in the order of picks fails as well.
    for (const Case& c : cases) {
        EXPECT_EQ(AI_Suggest(c.bar, c.touchable, c.all), c.answer) << c.what;
    }
}

TEST(LevelTemplateTest, BrokenTemplatesAreRefusedWithAReason) {
    const std::string good = WriteLevelTemplate(RowsOf(6, {1, 2}));
    // The template must be accepted at level 7 first. Otherwise the refusals below could come from
    // a fault in the shared shape and not from the defect each case names.
    ASSERT_TRUE(ReadLevelTemplate(good, 7)) << ReadLevelTemplate(good, 7).error;
    struct Case {
        const char* what;
        std::string text;
        int level;
    };
    // The same good text is refused for level 1, whose tutorial tiles need a second floor. The
    // last case nests 200 arrays, which must end in an error and not in deep recursion.
    const Case cases[] = {
        {"empty", "", 7},
        {"not JSON", "{floors: [", 7},
        {"no floors", R"({"listItemDataOnMaps":[1]})", 7},
        {"count not a multiple of three", WriteLevelTemplate(RowsOf(7, {1, 2})), 7},
        {"kind out of range", WriteLevelTemplate(RowsOf(6, {1, 21})), 7},
        {"level 1 with one floor", good, 1},
        {"too deep", std::string(200, '[') + std::string(200, ']'), 7},
    };
    for (const Case& c : cases) {
        const TemplateReadResult read = ReadLevelTemplate(c.text, c.level);
        EXPECT_FALSE(read) << c.what;
        EXPECT_FALSE(read.error.empty()) << c.what;
        // The reason has to fit on one line.
        EXPECT_EQ(read.error.find('\n'), std::string::npos) << c.what;
    }
}

}  // namespace
}  // namespace tilematch
