#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

// At most `maxChars` of text, printable ASCII only (other bytes as '?'), with "..." when cut:
// safe to put into a one-line diagnostic whatever the input held.
[[nodiscard]] std::string PrintableExcerpt(std::string_view text, std::size_t maxChars = 48);

}  // namespace platform
