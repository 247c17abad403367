#pragma once

#include <string_view>

// Which ad network a show request tries first.
enum class AdPriority { Admob = 0, Secondary = 1 };

// Test ads use the primary network's published test ids and keep diagnostic logging on.
enum class AdType { TestAds = 0, LiveAds = 1 };

[[nodiscard]] constexpr std::string_view AdPriorityName(AdPriority priority) noexcept {
    return priority == AdPriority::Admob ? "Admob" : "Secondary";
}

// The ad ids the manager starts with. They are settings, not secrets (each is visible in every
// ad request); the scene that holds the manager may replace any of them.
namespace ad_defaults {
inline constexpr std::string_view kAppId = "sim-primary-app~compendium";
inline constexpr std::string_view kTwoGbBannerId = "sim-primary/compendium-banner-lite";
inline constexpr std::string_view kAboveTwoGbBannerId = "sim-primary/compendium-banner";
inline constexpr std::string_view kTwoGbInterstitialId = "sim-primary/compendium-interstitial-lite";
inline constexpr std::string_view kAboveTwoGbInterstitialId = "sim-primary/compendium-interstitial";
inline constexpr std::string_view kRectBannerId = "sim-primary/compendium-rect-banner";
inline constexpr std::string_view kRewardedId = "sim-primary/compendium-rewarded";
inline constexpr std::string_view kAppOpenId = "sim-primary/compendium-app-open";
inline constexpr std::string_view kSecondaryGameId = "sim-secondary-game-compendium";
inline constexpr std::string_view kSecondaryInterstitialId = "Interstitial_Compendium";
inline constexpr std::string_view kSecondaryRewardedId = "Rewarded_Compendium";
}  // namespace ad_defaults
