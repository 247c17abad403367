#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace include_check {

// One #include line: the path as written, whether it was <angled>, and its 1-based line.
struct Include {
    std::string path;
    bool angled = false;
    int line = 0;
};

// The #include lines of a C++ source text, in order. Includes inside comments are skipped;
// the text is read line by line, never recursively.
[[nodiscard]] std::vector<Include> ReadIncludes(std::string_view text);

}  // namespace include_check
