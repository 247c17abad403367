/*
 * Sells stands and points strictly in order and derives what the owned counts unlock.
 * OfferedPurchases is the single source of what is on sale; CheapestOffer and Buy both work from
 * its list. The counts in LotProgress double as the index of the next item, so raising one by a
 * purchase moves the offer on.
 */
#include "lotmanagement/model/purchases.h"

#include <algorithm>

#include "lotmanagement/model/lot_rules.h"

namespace lotmanagement {

std::vector<Purchase> OfferedPurchases(const LevelInfo& level, const LotProgress& progress) {
    std::vector<Purchase> offers;
    const int stands = static_cast<int>(level.standObjs.size());
    const int points = static_cast<int>(level.parkObjs.size());
    if (progress.stands >= 0 && progress.stands < stands) {
        offers.push_back({PurchaseKind::Stand, progress.stands,
                          level.standObjs[static_cast<size_t>(progress.stands)].StandPrice});
    }
    if (progress.points >= 0 && progress.points < points) {
        offers.push_back({PurchaseKind::Point, progress.points,
                          level.parkObjs[static_cast<size_t>(progress.points)].ParkPointPrice});
    } else if (progress.points >= points) {
        // Also reached by a level without points, where 0 owned is already all of them; a negative
        // count offers neither a point nor the next level.
        offers.push_back({PurchaseKind::NextLevel, 0, level.nextLevelPrice});
    }
    return offers;
}

std::optional<Purchase> CheapestOffer(const LevelInfo& level, const LotProgress& progress) {
    const std::vector<Purchase> offers = OfferedPurchases(level, progress);
    if (offers.empty()) {
        return std::nullopt;
    }
    // On equal prices min_element keeps the first, so a stand wins over a point.
    return *std::min_element(
        offers.begin(), offers.end(),
        [](const Purchase& a, const Purchase& b) { return a.price < b.price; });
}

bool Buy(const LevelInfo& level, LotProgress& progress, PurchaseKind kind) {
    for (const Purchase& offer : OfferedPurchases(level, progress)) {
        if (offer.kind != kind || progress.cash < offer.price) {
            continue;
        }
        // Widening before the minus sign keeps the negation from overflowing for any int price.
        progress.cash = AddCash(progress.cash, -static_cast<long long>(offer.price));
        if (kind == PurchaseKind::Stand) {
            ++progress.stands;
        } else if (kind == PurchaseKind::Point) {
            ++progress.points;
        }
        return true;
    }
    return false;
}

void AddKindsOfPoint(const PointInfo& point, OwnedKinds& kinds) {
    // One point can add to both lists, as its two kinds are tested separately.
    if (point.Destinationtype != Destinationtype::None) {
        kinds.numbered.push_back(static_cast<int>(point.Destinationtype));
    }
    if (point.SecondryDestinationtype != Destinationtype::None) {
        kinds.special.push_back(static_cast<int>(point.SecondryDestinationtype));
    }
}

OwnedKinds KindsOfOwnedPoints(const LevelInfo& level, int points) {
    OwnedKinds kinds;
    // Clamping keeps the loop inside parkObjs: 7 owned of 5 reads 5, and a negative count reads
    // none.
    const int owned = std::clamp(points, 0, static_cast<int>(level.parkObjs.size()));
    for (int i = 0; i < owned; ++i) {
        AddKindsOfPoint(level.parkObjs[static_cast<size_t>(i)], kinds);
    }
    return kinds;
}

bool NumberedCarsMayCome(const LevelInfo& level, int points) noexcept {
    return points >= level.startPlacingNumCars;
}

bool SpecialCarsMayCome(const LevelInfo& level, int points) noexcept {
    return points >= level.startPlacingOtherCars;
}

bool CameraHasMoved(const LevelInfo& level, int points) noexcept {
    return points >= level.MoveCamToNextPos;
}

}  // namespace lotmanagement
