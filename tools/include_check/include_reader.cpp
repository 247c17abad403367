/*
 * Finds the include directives in a source text without running a preprocessor. ReadIncludes cuts
 * the text into lines, StripComments blanks out comments while remembering an open block between
 * lines, and ParseIncludeLine reads what is left. Conditional compilation is not evaluated, so an
 * include inside an inactive #if is listed too.
 */
#include "tools/include_check/include_reader.h"

#include <cctype>

namespace include_check {
namespace {

std::string_view SkipSpace(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) {
        s.remove_prefix(1);
    }
    return s;
}

// The include on one line of code (comments already removed), if there is one.
bool ParseIncludeLine(std::string_view code, Include& out) {
    code = SkipSpace(code);
    if (code.empty() || code.front() != '#') {
        return false;
    }
    // Space may follow the hash, as in "#  include".
    code = SkipSpace(code.substr(1));
    constexpr std::string_view kKeyword = "include";
    if (code.substr(0, kKeyword.size()) != kKeyword) {
        return false;
    }
    // No space is required here, so #include<vector> is read. #include_next leaves "_next" at the
    // front and is turned away by the next test.
    code = SkipSpace(code.substr(kKeyword.size()));
    if (code.empty() || (code.front() != '<' && code.front() != '"')) {
        return false;  // a macro include: nothing we can follow
    }
    const char close = code.front() == '<' ? '>' : '"';
    // The search starts past the opening mark, which for quotes is the same character as the
    // closing one. For "a/b.h" the end is 6 and the path is the 5 characters from 1; an end of 1
    // means an empty path.
    const std::size_t end = code.find(close, 1);
    if (end == std::string_view::npos || end == 1) {
        return false;
    }
    out.path = std::string(code.substr(1, end - 1));
    out.angled = close == '>';
    return true;
}

// Removes comments from one line; `inBlock` carries an open /* */ over to the next line.
std::string StripComments(std::string_view line, bool& inBlock) {
    std::string code;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const bool pairStarts = i + 1 < line.size();
        if (inBlock) {
            if (pairStarts && line[i] == '*' && line[i + 1] == '/') {
                inBlock = false;
                // Steps over the slash, so it cannot also be taken as the start of a new comment.
                ++i;
            }
            continue;
        }
        if (pairStarts && line[i] == '/' && line[i + 1] == '/') {
            break;
        }
        if (pairStarts && line[i] == '/' && line[i + 1] == '*') {
            inBlock = true;
            ++i;
            // A comment counts as one space in C++, so the words on either side of it stay apart.
            code += ' ';
            continue;
        }
        code += line[i];
    }
    return code;
}

}  // namespace

std::vector<Include> ReadIncludes(std::string_view text) {
    std::vector<Include> includes;
    bool inBlock = false;
    int lineNumber = 0;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        // A last line without a newline has no end position; the whole rest is then removed, which
        // ends the loop.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        ++lineNumber;
        Include include;
        // StripComments has to see every line, includes or not, because it keeps inBlock up to
        // date for the next one.
        if (ParseIncludeLine(StripComments(line, inBlock), include)) {
            include.line = lineNumber;
            includes.push_back(std::move(include));
        }
    }
    return includes;
}

}  // namespace include_check
