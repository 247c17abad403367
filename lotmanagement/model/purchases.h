#pragma once

#include <optional>
#include <vector>

#include "lotmanagement/model/level_info.h"

namespace lotmanagement {

// What the player owns in the current level, and their cash.
struct LotProgress {
    int cash = 0;
    int stands = 0;
    int points = 0;
};

enum class PurchaseKind { Stand, Point, NextLevel };

// An item on sale: always the next stand or point in order; the next level once every point is
// owned.
struct Purchase {
    PurchaseKind kind = PurchaseKind::Stand;
    int index = 0;
    int price = 0;
};

[[nodiscard]] std::vector<Purchase> OfferedPurchases(const LevelInfo& level,
                                                     const LotProgress& progress);
[[nodiscard]] std::optional<Purchase> CheapestOffer(const LevelInfo& level,
                                                    const LotProgress& progress);
// Buys the offered item of this kind when affordable: cash down by its price, the count up by
// one (the next level only costs cash here; the caller moves the level on). False when the
// item is not on sale or the cash is short; nothing changes then.
bool Buy(const LevelInfo& level, LotProgress& progress, PurchaseKind kind);

// The stand handler's lists for the owned points: numbered kinds (may repeat) and special kinds.
struct OwnedKinds {
    std::vector<int> numbered;
    std::vector<int> special;
};
[[nodiscard]] OwnedKinds KindsOfOwnedPoints(const LevelInfo& level, int points);
void AddKindsOfPoint(const PointInfo& point, OwnedKinds& kinds);

[[nodiscard]] bool NumberedCarsMayCome(const LevelInfo& level, int points) noexcept;
[[nodiscard]] bool SpecialCarsMayCome(const LevelInfo& level, int points) noexcept;
[[nodiscard]] bool CameraHasMoved(const LevelInfo& level, int points) noexcept;

}  // namespace lotmanagement
