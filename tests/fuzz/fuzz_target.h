#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

// The one entry point every fuzz target defines: libFuzzer calls it with each input, and the
// replay program of the normal build calls it with each file of the seed corpus.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace fuzz {

inline std::string_view AsText(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// Stops the run with a report when a property of the reader does not hold.
[[noreturn]] void Fail(std::string_view what);

inline void Require(bool holds, std::string_view what) {
    if (!holds) {
        Fail(what);
    }
}

}  // namespace fuzz
