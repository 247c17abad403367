#pragma once

#include <functional>

namespace platform {
class Behaviour;
class UiText;
}  // namespace platform

namespace parkingjam {

// The shape every rewarded offer of the game shares: with a video ready, the video is shown and
// onReward runs 0.05 s after it paid (invoked by name on `owner`, so it dies with the scene);
// without one the toast "Video not available at the moment" shows in black for 2 s on `toast`.
// A video that reports its reward twice pays once; a new request replaces the pending one.
void ShowRewardedOffer(platform::Behaviour& owner, platform::UiText* toast,
                       std::function<void()> onReward);

}  // namespace parkingjam
