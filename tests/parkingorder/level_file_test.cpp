/*
 * Checks that ReadLevelFile turns level text into zones, links and the index of the empty zone,
 * and that bad text yields a false result with a short, specific error. A parameterised table
 * covers wrong JSON shapes and broken level rules, and a separate test feeds in oversized and
 * deeply nested input. The last tests cover accepted input, including a round trip through
 * WriteLevelFile.
 */
#include "parkingorder/board/level_file.h"

#include <gtest/gtest.h>

namespace parkingorder {
namespace {

struct MalformedCase {
    const char* name;
    const char* text;
    // Matched as a substring, so wording around it may change, but zone numbers and quoted values
    // inside it may not.
    const char* diagnostic;  // a fragment the error line must contain
};

class MalformedLevelFile : public ::testing::TestWithParam<MalformedCase> {};

// Each text must be refused for the stated reason; a refusal with a different message fails the
// second check.
TEST_P(MalformedLevelFile, IsRefusedWithADiagnostic) {
    const LevelReadResult result = ReadLevelFile(GetParam().text);
    EXPECT_FALSE(result);
    EXPECT_NE(result.error.find(GetParam().diagnostic), std::string::npos) << result.error;
}

// Link 12 is refused against the fixed range 0..9, while link 5 falls inside that range and is
// refused because its level has only 2 zones. In TwoEmptyZones, "Purple" is no car colour, so zone
// 1 counts as empty beside zone 0. The link 18446744073709551615 is 2^64 - 1, which would become
// -1 if forced into a signed 64-bit integer, so the message must show it unchanged. The 60-digit
// car is reported as a rounded floating-point value, 1.2345678901234567e+59.
INSTANTIATE_TEST_SUITE_P(
    Cases, MalformedLevelFile,
    ::testing::Values(
        MalformedCase{"NotJson", "[[\"Blue\", [1]", "not valid JSON"},
        MalformedCase{"ObjectAtTop", R"({"zones": []})", "expected a JSON array of zones"},
        MalformedCase{"ElementNotArray", R"(["Blue", ["", [0]]])", "zone 0: expected a two-item"},
        MalformedCase{"ElementOfThreeItems", R"([["Blue", [1], 7], ["", [0]]])",
                      "zone 0: expected a two-item"},
        MalformedCase{"CarIsNumber", R"([["", [1]], [2, [0]]])", "zone 1: item 0 (the car)"},
        MalformedCase{"LinksNotArray", R"([["Blue", 1], ["", [0]]])", "zone 0: item 1"},
        MalformedCase{"LinkIsString", R"([["Blue", ["1"]], ["", [0]]])",
                      "link \"1\" is not an integer"},
        MalformedCase{"LinkIsFraction", R"([["Blue", [1.5]], ["", [0]]])",
                      "link 1.5 is not an integer"},
        MalformedCase{"LinkTenOrMore", R"([["Blue", [12]], ["", [0]]])",
                      "link 12 is outside the zone indices 0..9"},
        MalformedCase{"NegativeLink", R"([["Blue", [-1]], ["", [0]]])", "outside the zone"},
        MalformedCase{"ElevenZones",
                      R"([["",[1]],["Blue",[0]],["Red",[]],["Yellow",[]],["Green",[]],
                          ["Pink",[]],["Blue",[]],["Red",[]],["Blue",[]],["Red",[]],["Red",[]]])",
                      "11 zones; zone indices must stay below 10"},
        MalformedCase{"LinkToMissingZone", R"([["Blue", [1]], ["", [0, 5]]])",
                      "zone 1: link to zone 5, but the level has only 2 zones"},
        MalformedCase{"JoinedToItself", R"([["Blue", [0, 1]], ["", [0]]])",
                      "zone 0: is joined to itself"},
        MalformedCase{"NoEmptyZone", R"([["Blue", [1]], ["Red", [0]]])",
                      "exactly one empty zone, this one has 0"},
        MalformedCase{"TwoEmptyZones", R"([["", [1]], ["Purple", [0, 2]], ["Red", [1]]])",
                      "this one has 2 (zones 0, 1)"},
        MalformedCase{"NoZones", "[]", "this one has 0"},
        MalformedCase{"UnknownCarBesideTheEmptyZone", R"([["", [1]], ["Purpel", [0]]])",
                      "zone 1: unknown car name \"Purpel\""},
        MalformedCase{"LinkBeyondSixtyFourBits", R"([["Blue", [18446744073709551615]], ["", [0]]])",
                      "link 18446744073709551615 is outside"},
        MalformedCase{
            "ElementIsADeepArray", R"([[[[[1]]]], ["", [0]]])",
            "zone 0: expected a two-item array [car, [links]], found an array of 1 items"},
        MalformedCase{
            "CarIsALongNumber",
            R"([["", [1]], [123456789012345678901234567890123456789012345678901234567890, [0]]])",
            "found 1.2345678901234567e+59"}),
    [](const auto& info) { return std::string(info.param.name); });

// Files that crashed or stalled a reader that recursed on its input or read it whole.
TEST(LevelFile, HostileShapesAreRefusedWithoutWalkingThem) {
    const std::string deep(1000, '[');
    // Bytes 0 to 7 open the eight allowed levels, so the ninth bracket, at byte 8, is the one
    // reported. The unclosed text must give the same nesting error rather than a syntax error. Ten
    // brackets inside a quoted car name are not nesting, so that text gets as far as the car name
    // check. The name of 1 << 20 characters meets the size limit, and the bytes ff fe are not
    // valid UTF-8, which JSON text must be.
    const struct {
        std::string text;
        const char* diagnostic;
    } cases[] = {
        {std::string(100000, '[') + std::string(100000, ']'), "refused: "},
        {deep + std::string(1000, ']'), "nested deeper than 8 levels (at byte 8)"},
        {deep, "nested deeper than"},
        {"[[\"[[[[[[[[[[\", [1]], [\"\", [0]]]", "zone 0: unknown car name \"[[[[[[[[[[\""},
        {"[[\"" + std::string(1 << 20, 'x') + "\", []], [\"\", [0]]]", "bytes of JSON"},
        {"[[\"\xff\xfe\", [1]], [\"\", [0]]]", "not valid JSON"},
    };
    for (const auto& c : cases) {
        const LevelReadResult result = ReadLevelFile(c.text);
        EXPECT_FALSE(result);
        EXPECT_NE(result.error.find(c.diagnostic), std::string::npos) << result.error;
        // Holds for the megabyte name and the long bracket runs too, so an error cannot echo its
        // input in full.
        EXPECT_LT(result.error.size(), 240u) << "a diagnostic is one short line";
    }
}

TEST(LevelFile, ReadsCarsLinksAndTheEmptyZone) {
    const LevelReadResult result =
        ReadLevelFile(R"([["Red", [1, 2]], [null, [0]], ["Blue", [0]]])");
    // ASSERT leaves the test here on failure, before the level is dereferenced below.
    ASSERT_TRUE(result) << result.error;
    const LevelFile& level = *result.level;
    ASSERT_EQ(level.zones.size(), 3u);
    EXPECT_EQ(level.zones[0].car, "Red");
    EXPECT_EQ(level.zones[0].links, (std::vector<int>{1, 2}));
    EXPECT_EQ(level.zones[1].car, "");  // null names no car
    // An index into zones, not a count: zone 1 is the one whose car is null.
    EXPECT_EQ(level.emptyZone, 1);
}

// With no other empty zone in the level, "none" is accepted as the single empty one.
TEST(LevelFile, AnyNameThatIsNoColourLeavesTheZoneEmpty) {
    const LevelReadResult result = ReadLevelFile(R"([["Blue", [1]], ["none", [0]]])");
    ASSERT_TRUE(result) << result.error;
    EXPECT_EQ(result.level->emptyZone, 1);
}

TEST(LevelFile, WrittenTextReadsBackTheSame) {
    // Zone 0 lists zone 2, but zone 2 lists nothing; the reader must keep the links as written and
    // not add the way back.
    const std::vector<LevelZoneEntry> zones{{"", {1, 2}}, {"Pink", {0}}, {"Blue", {}}};
    // Copies the zones, since the result that holds them is a temporary gone after this statement.
    const std::vector<LevelZoneEntry> written = ReadLevelFile(WriteLevelFile(zones)).level->zones;
    // Stops on a size mismatch, which would let the loop index past the end of written.
    ASSERT_EQ(written.size(), zones.size());
    for (size_t i = 0; i < zones.size(); ++i) {
        EXPECT_EQ(written[i].car, zones[i].car);
        EXPECT_EQ(written[i].links, zones[i].links);
    }
}

}  // namespace
}  // namespace parkingorder
