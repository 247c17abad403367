/*
 * Pure functions for bar colours, waiting times, cash and the tutorial hand; they keep no state,
 * and both cash results pass through AddCash.
 */
#include "lotmanagement/model/lot_rules.h"

#include <algorithm>
#include <array>
#include <limits>

namespace lotmanagement {

BarColour CountdownColour(float fill) noexcept {
    if (fill < kEndFillBelow) {
        return BarColour::End;
    }
    return fill < kMediumFillBelow ? BarColour::Medium : BarColour::Start;
}

float CountdownSeconds(float startTimerTime, float decreaseSpeed) noexcept {
    // A speed of zero or below would never empty the bar, so the wait is infinite; a 2 s delay and
    // 0.1 per second give 12 s.
    return std::max(startTimerTime, 0.0f) +
           (decreaseSpeed > 0.0f ? 1.0f / decreaseSpeed : std::numeric_limits<float>::infinity());
}

float ParkingSeconds(float increaseSpeed) noexcept {
    return kWaitBeforeParkingBarSeconds +
           (increaseSpeed > 0.0f ? 1.0f / increaseSpeed : std::numeric_limits<float>::infinity());
}

int AddCash(int cash, long long amount) noexcept {
    // The sum is widened first, so the largest int plus 1 is clamped instead of overflowing.
    const long long sum = static_cast<long long>(cash) + amount;
    return static_cast<int>(std::clamp<long long>(sum, 0, std::numeric_limits<int>::max()));
}

int RewardPaid(int rewardedCash, int isTwoX) noexcept {
    // A factor of 0 or below counts as 1.
    return AddCash(0, static_cast<long long>(rewardedCash) * std::max(isTwoX, 1));
}

bool TutorialHandMoves(int step, int cash) noexcept {
    constexpr std::array<int, kTutorialSteps> kCashNeeded = {0, 0, 100, 150, 6000};
    return step >= 0 && step < kTutorialSteps && cash >= kCashNeeded[static_cast<size_t>(step)];
}

}  // namespace lotmanagement
