#pragma once

#include <string>
#include <string_view>

namespace platform {

// SHA-256 of the bytes of `text` (taken as UTF-8, no key or salt), as 64 lowercase hex digits.
[[nodiscard]] std::string Sha256Hex(std::string_view text);

}  // namespace platform
