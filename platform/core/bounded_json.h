#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/core/printable_excerpt.h"

namespace platform {

// What a reader of outside JSON accepts. Depth counts open arrays and objects: `[]` is 1.
struct JsonReadLimits {
    std::size_t maxBytes = 1u << 20;
    int maxDepth = 32;
};

// The parsed document, or one line saying why the text was refused.
struct JsonReadResult {
    nlohmann::json value;
    std::string problem;  // empty when `value` holds the document

    [[nodiscard]] explicit operator bool() const noexcept { return problem.empty(); }
};

// Parses outside text without recursing on it: size and nesting are checked by a flat scan
// before the parser runs, so later walks of the value (copies, dump()) stay shallow. Never
// throws.
[[nodiscard]] JsonReadResult ReadBoundedJson(std::string_view text, JsonReadLimits limits = {});

// A short description of a value for a diagnostic: scalars as written (cut short), arrays and
// objects by their size only, so a diagnostic never walks outside data.
[[nodiscard]] std::string JsonExcerpt(const nlohmann::json& value);

}  // namespace platform
