#include "platform/core/random.h"

#include <algorithm>

namespace platform {

std::mt19937_64& Random::Engine() {
    static std::mt19937_64 engine(kDefaultSeed);
    return engine;
}

void Random::Seed(std::uint64_t seed) {
    Engine().seed(seed);
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) {
        return minInclusive;
    }
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) -
                                                          static_cast<std::int64_t>(minInclusive));
    // Rejecting draws below 2^64 mod span leaves a whole number of spans: no modulo bias.
    const std::uint64_t rejectBelow = (0 - span) % span;
    std::uint64_t draw = Engine()();
    while (draw < rejectBelow) {
        draw = Engine()();
    }
    return static_cast<int>(static_cast<std::int64_t>(minInclusive) +
                            static_cast<std::int64_t>(draw % span));
}

float Random::Value() {
    // The top 24 bits over 2^24 - 1: every float step in [0, 1] with both ends reachable.
    constexpr std::uint64_t kSteps = (1ULL << 24) - 1;
    return static_cast<float>(Engine()() >> 40) / static_cast<float>(kSteps);
}

float Random::Range(float minInclusive, float maxInclusive) {
    const float value = minInclusive + (maxInclusive - minInclusive) * Value();
    // Rounding can step just past an end; clamp so both ends hold exactly.
    const auto [low, high] = std::minmax(minInclusive, maxInclusive);
    return std::clamp(value, low, high);
}

}  // namespace platform
