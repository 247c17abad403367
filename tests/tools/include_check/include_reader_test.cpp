/*
 * Feeds short source texts to ReadIncludes and compares the includes it returns, first by form and
 * path, then by line number. The texts hold comments, odd spacing and broken directives.
 */
#include "tools/include_check/include_reader.h"

#include <gtest/gtest.h>

namespace include_check {
namespace {

struct ReadCase {
    const char* name;
    const char* text;
    std::vector<std::string> paths;  // "<x>" for angled, "x" for quoted
};

// Folds the form and the path into one string, so a single vector comparison also covers order and
// count.
std::vector<std::string> Written(const std::vector<Include>& includes) {
    std::vector<std::string> out;
    for (const Include& include : includes) {
        out.push_back(include.angled ? "<" + include.path + ">" : include.path);
    }
    return out;
}

TEST(IncludeReaderTest, FindsTheIncludesThatTheCompilerWouldSee) {
    // In the case of a comment over lines, the directive after the closing mark still counts
    // although its line began inside the comment. An unclosed or empty path yields no entry.
    const ReadCase kCases[] = {
        {"both forms", "#include <vector>\n#include \"shell/a.h\"\n", {"<vector>", "shell/a.h"}},
        {"spaces around the hash", "  #  include\t<SDL.h>\n", {"<SDL.h>"}},
        {"line comment", "// #include \"shell/a.h\"\n#include <map> // <set>\n", {"<map>"}},
        {"block comment over lines",
         "/* old:\n#include \"shell/a.h\"\n*/ #include \"view/b.h\"\n",
         {"view/b.h"}},
        {"block comment inside a line", "#include /* x */ \"view/b.h\"\n", {"view/b.h"}},
        {"not an include", "#pragma once\n#define include <x>\nint include = 1;\n", {}},
        {"macro include and broken lines",
         "#include HEADER\n#include <vector\n#include \"\"\n",
         {}},
        {"no final newline, carriage returns",
         "#include <a>\r\n#include \"b/c.h\"",
         {"<a>", "b/c.h"}},
    };
    for (const ReadCase& c : kCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Written(ReadIncludes(c.text)), c.paths);
    }
}

TEST(IncludeReaderTest, KeepsTheLineOfEachInclude) {
    const auto includes =
        ReadIncludes("#pragma once\n\n#include <a>\n/*\n*/\n#include \"b/c.h\"\n");
    ASSERT_EQ(includes.size(), 2u);
    EXPECT_EQ(includes[0].line, 3);
    EXPECT_EQ(includes[1].line, 6);
}

}  // namespace
}  // namespace include_check
