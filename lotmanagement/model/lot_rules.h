#pragma once

namespace lotmanagement {

// The fixed times of a car's cycle, in seconds.
inline constexpr float kSlideOntoStandSeconds = 1.5f;
inline constexpr float kRetreatSeconds = 1.0f;
inline constexpr float kTurnOnPointSeconds = 0.5f;
inline constexpr float kWaitBeforeParkingBarSeconds = 1.0f;
inline constexpr float kBackOutSeconds = 0.8f;
inline constexpr float kDriveAwaySeconds = 4.0f;
inline constexpr float kPointFlashSeconds = 0.2f;
inline constexpr float kStandFlashSeconds = 0.4f;

// Countdown bar thresholds: below these fills the bar turns medium, then end colour.
inline constexpr float kMediumFillBelow = 0.7f;
inline constexpr float kEndFillBelow = 0.3f;

enum class BarColour { Start, Medium, End };

// The colour of a countdown bar at this fill: exactly 0.7 is still the start colour, exactly
// 0.3 still medium.
[[nodiscard]] BarColour CountdownColour(float fill) noexcept;

// How long a car waits on its stand before it retreats: the delay, then the bar emptying.
[[nodiscard]] float CountdownSeconds(float startTimerTime, float decreaseSpeed) noexcept;
// From a car's arrival on its point to the point being free again: the wait, then the bar.
[[nodiscard]] float ParkingSeconds(float increaseSpeed) noexcept;

// Cash after adding an amount, held at the largest int instead of overflowing, and never below
// zero.
[[nodiscard]] int AddCash(int cash, long long amount) noexcept;
// The cash a parked car pays: its reward times the double-cash factor (1 or 2).
[[nodiscard]] int RewardPaid(int rewardedCash, int isTwoX) noexcept;

// Tutorial hand: whether step `step` (LotManagementTutorial) moves the hand with this much cash.
[[nodiscard]] bool TutorialHandMoves(int step, int cash) noexcept;
inline constexpr int kTutorialSteps = 5;

}  // namespace lotmanagement
