#include "platform/core/bounded_json.h"

#include <string>

namespace platform {
namespace {

// The byte offset where nesting first goes past `maxDepth`, or npos. Brackets inside strings
// do not count; the scan is flat, so any depth of input costs one pass and no stack.
std::size_t FindTooDeep(std::string_view text, int maxDepth) {
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (escaped) {
                escaped = false;
            } else if (c == '\\') {
                escaped = true;
            } else if (c == '"') {
                inString = false;
            }
            continue;
        }
        if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > maxDepth) {
                return i;
            }
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
    return std::string_view::npos;
}

}  // namespace

JsonReadResult ReadBoundedJson(std::string_view text, JsonReadLimits limits) {
    JsonReadResult result;
    if (text.size() > limits.maxBytes) {
        result.problem = "refused: " + std::to_string(text.size()) +
                         " bytes of JSON, more than the " + std::to_string(limits.maxBytes) +
                         " allowed";
        return result;
    }
    if (const std::size_t at = FindTooDeep(text, limits.maxDepth); at != std::string_view::npos) {
        result.problem = "refused: JSON nested deeper than " + std::to_string(limits.maxDepth) +
                         " levels (at byte " + std::to_string(at) + ")";
        return result;
    }
    try {
        result.value = nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& error) {
        result.value = nullptr;
        result.problem = "not valid JSON: " + PrintableExcerpt(error.what(), 160);
    }
    return result;
}

std::string JsonExcerpt(const nlohmann::json& value) {
    if (value.is_array()) {
        return "an array of " + std::to_string(value.size()) + " items";
    }
    if (value.is_object()) {
        return "an object of " + std::to_string(value.size()) + " keys";
    }
    // A scalar has no depth to walk; replacing bad UTF-8 keeps dump() from throwing.
    return PrintableExcerpt(value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

}  // namespace platform
