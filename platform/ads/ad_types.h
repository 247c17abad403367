#pragma once

#include <cstdint>
#include <string>

namespace platform::ads {

// Where a banner is anchored on the screen.
enum class AdPosition { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center };

// A banner's size in density-independent pixels.
struct AdSize {
    int width = 0;
    int height = 0;
    static constexpr AdSize Banner() { return {320, 50}; }
    static constexpr AdSize MediumRectangle() { return {300, 250}; }
    bool operator==(const AdSize&) const = default;
};

// A request for an ad; the simulation needs no targeting, so every request is a fresh empty one.
struct AdRequest {};

struct AdError {
    int code = 0;
    std::string message;
};

// Revenue of one ad event, in millionths of the currency unit.
struct AdValue {
    std::int64_t valueMicros = 0;
    std::string currencyCode = "USD";
};

struct AdReward {
    std::string type = "coins";
    int amount = 1;
};

// What the network says about the answer to a load; no secrets, fit for logs.
struct ResponseInfo {
    std::string responseId;
    std::string adapter;
    [[nodiscard]] std::string ToString() const {
        return "{ ResponseId: " + responseId + ", Adapter: " + adapter + " }";
    }
};

}  // namespace platform::ads
