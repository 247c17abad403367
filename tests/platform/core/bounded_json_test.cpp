/*
 * Runs ReadBoundedJson on texts at and past its size and depth limits, then checks how problems
 * and values are worded for a log line. The parameterised cases share one body that compares the
 * start of the problem text and whether the result converts to true. The two plain tests then
 * cover the length and characters of a parse error and the excerpts JsonExcerpt gives for values
 * of different kinds.
 */
#include "platform/core/bounded_json.h"

#include <gtest/gtest.h>

#include <string>

namespace platform {
namespace {

std::string Nested(int depth) {
    // Nested(2) gives "[[]]", so the innermost array is empty and the depth equals the number of
    // opening brackets.
    return std::string(static_cast<size_t>(depth), '[') +
           std::string(static_cast<size_t>(depth), ']');
}

struct BoundCase {
    const char* name;
    std::string text;
    // Compared as a prefix, so a case can leave out wording that comes from the JSON parser.
    const char* problem;  // empty: the text is accepted
};

class BoundedJsonTest : public ::testing::TestWithParam<BoundCase> {};

// Limits of 4 levels and 64 bytes; each case sits just inside or just outside one of them.
TEST_P(BoundedJsonTest, AcceptsUpToTheLimitsAndNamesWhatWasRefused) {
    const JsonReadResult read = ReadBoundedJson(GetParam().text, JsonReadLimits{64, 4});
    // An empty expectation matches any problem here, so acceptance is really checked by the next
    // line.
    EXPECT_EQ(read.problem.substr(0, std::string(GetParam().problem).size()), GetParam().problem);
    EXPECT_EQ(static_cast<bool>(read), std::string(GetParam().problem).empty()) << read.problem;
}

// Byte positions count from 0: the fifth '[' of Nested(5) is at byte 4, and in the object case
// each level takes 5 characters, which puts the fifth '{' at byte 20. The quotes count towards the
// size, so 62 letters make exactly 64 bytes.
INSTANTIATE_TEST_SUITE_P(
    Cases, BoundedJsonTest,
    ::testing::Values(BoundCase{"depth_at_limit", Nested(4), ""},
                      BoundCase{"depth_beyond", Nested(5),
                                "refused: JSON nested deeper than 4 levels (at byte 4)"},
                      BoundCase{"objects_count_too", R"({"a":{"b":{"c":{"d":{}}}}})",
                                "refused: JSON nested deeper than 4 levels (at byte 20)"},
                      BoundCase{"unclosed_depth", std::string(10, '['),
                                "refused: JSON nested deeper than 4"},
                      BoundCase{"brackets_in_strings", R"(["[[[[[", "{{{{\"[[[["])", ""},
                      BoundCase{"escaped_backslash_ends_string", R"([["\\"], [[["x"]]]])", ""},
                      BoundCase{"size_at_limit", "\"" + std::string(62, 'x') + "\"", ""},
                      BoundCase{"size_beyond", "\"" + std::string(63, 'x') + "\"",
                                "refused: 65 bytes of JSON, more than the 64 allowed"},
                      BoundCase{"syntax", "[1,", "not valid JSON: "},
                      BoundCase{"bad_utf8", "[\"\xff\"]", "not valid JSON: "},
                      BoundCase{"empty", "", "not valid JSON: "}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BoundedJsonTest, AParseErrorStaysOneShortPrintableLine) {
    // The size limit of 1 << 20 is far above the 5000 letters, so the refusal comes from the bad
    // byte and not from the length.
    const JsonReadResult read =
        ReadBoundedJson("\"" + std::string(5000, 'x') + "\xff\n", JsonReadLimits{1 << 20, 4});
    ASSERT_FALSE(read);
    EXPECT_LE(read.problem.size(), 200u);
    for (char c : read.problem) {
        EXPECT_TRUE(c >= 0x20 && c < 0x7F) << static_cast<int>(c);
    }
}

TEST(BoundedJsonTest, ExcerptsAreShortAndNeverWalkContainers) {
    // The 30 nested arrays are described by their outer item count alone. In the string with a bad
    // byte, that single byte shows as three question marks and the newline as a backslash and an
    // n.
    const struct {
        nlohmann::json value;
        const char* excerpt;
    } cases[] = {
        {nlohmann::json::parse(Nested(30)), "an array of 1 items"},
        {nlohmann::json::parse(R"({"a": 1, "b": [2]})"), "an object of 2 keys"},
        {nlohmann::json(std::string(100, 'y')),
         "\"yyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyy..."},
        {nlohmann::json(std::string("a\xff\nb")), "\"a???\\nb\""},
        {nlohmann::json(-2147483649LL), "-2147483649"},
        {nlohmann::json(1e300), "1e+300"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(JsonExcerpt(c.value), c.excerpt);
    }
}

}  // namespace
}  // namespace platform
