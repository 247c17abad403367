#pragma once

#include <functional>

namespace platform {
class Behaviour;
}

namespace tilematch {

// Asks the ad service for a rewarded video and settles exactly once: onPaid when the video pays,
// onFailed when none opens within a second, or when one closed without paying. Either runs only
// while owner lives; a reward arriving after the request settled pays nothing. So a button that
// offers a video never waits forever and never pays twice.
void RequestRewardedVideo(platform::Behaviour& owner, std::function<void()> onPaid,
                          std::function<void()> onFailed);

}  // namespace tilematch
