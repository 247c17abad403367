#pragma once

#include <cstdint>
#include <random>

namespace platform {

// The one process-wide random source. The same seed gives the same sequence on every platform:
// the ranges below are computed here rather than through the standard distributions, whose
// output differs between standard libraries.
class Random {
  public:
    // Seed used until Seed() is called.
    static constexpr std::uint64_t kDefaultSeed = 0x5eed'c0de'2024'0001ULL;

    static void Seed(std::uint64_t seed);

    // Uniform in [minInclusive, maxExclusive); minInclusive when maxExclusive <= minInclusive.
    [[nodiscard]] static int Range(int minInclusive, int maxExclusive);
    // Uniform in [minInclusive, maxInclusive]; both ends can come out.
    [[nodiscard]] static float Range(float minInclusive, float maxInclusive);
    // Uniform in [0, 1], both ends included.
    [[nodiscard]] static float Value();

    // For callers that need a standard distribution; draws from it advance the same sequence.
    [[nodiscard]] static std::mt19937_64& Engine();
};

}  // namespace platform
