#pragma once

#include <cstdint>
#include <string>

namespace platform {

// One entry of the audio system's play log, kept for tests and automation.
struct PlayRecord {
    std::string clip;
    std::string source;  // path of the source's object; empty for Audio::PlayOneShot
    bool oneShot = false;
    std::int64_t frame = 0;  // engine frame count when it started
};

}  // namespace platform
