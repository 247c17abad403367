/*
 * Checks how numbers are put into names, first through NumberedName alone and then through
 * ChildRenaming on real scene children.
 */
#include "view/child_renaming.h"

#include <gtest/gtest.h>

#include "tests/support/engine_fixture.h"

namespace {

struct NameCase {
    const char* pattern;
    NameRules rule;
    int index;
    const char* expected;
};

TEST(NumberedName, FollowsTheRule) {
    const std::vector<std::string> split{"%d"};
    // Zeros pad to a minimum width and never cut digits, so 1234 stays whole. A pattern without
    // the token gets the number appended, and an unknown rule yields no number.
    const NameCase cases[] = {
        {"Level-%d", NameRules::NoZero, 7, "Level-7"},
        {"Level-%d", NameRules::OneZero, 7, "Level-07"},
        {"Level-%d", NameRules::DoubleZero, 7, "Level-007"},
        {"Level-%d", NameRules::DoubleZero, 1234, "Level-1234"},
        {"Stage %d (hard)", NameRules::NoZero, 12, "Stage 12 (hard)"},
        {"Plain", NameRules::NoZero, 3, "Plain3"},
        {"Level-%d", static_cast<NameRules>(9), 7, "Level-"},
    };
    for (const NameCase& c : cases) {
        EXPECT_EQ(NumberedName(c.pattern, split, c.rule, c.index), c.expected) << c.pattern;
    }
}

using ChildRenamingTest = platform::testing::EngineTest;

TEST_F(ChildRenamingTest, RenamesChildrenInOrderFromOne) {
    platform::SceneObject* list = Make("Levels");
    // Created out of alphabetical order, so numbering by name and not by position would fail.
    Make("b", list);
    Make("a", list);
    list->AddBehaviour<ChildRenaming>()->Rename();
    EXPECT_EQ(list->child(0)->name(), "Level-1");
    EXPECT_EQ(list->child(1)->name(), "Level-2");
}

}  // namespace
