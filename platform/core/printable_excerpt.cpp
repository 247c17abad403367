/*
 * Copies text byte by byte up to a limit, replacing what is not printable ASCII.
 */
#include "platform/core/printable_excerpt.h"

#include <algorithm>

namespace platform {

std::string PrintableExcerpt(std::string_view text, std::size_t maxChars) {
    const bool cut = text.size() > maxChars;
    std::string out;
    out.reserve(std::min(text.size(), maxChars) + 3);
    for (std::size_t i = 0; i < text.size() && i < maxChars; ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        out += byte >= 0x20 && byte < 0x7F ? static_cast<char>(byte) : '?';
    }
    return cut ? out + "..." : out;
}

}  // namespace platform
