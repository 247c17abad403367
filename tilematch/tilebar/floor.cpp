/*
 * Gathers a floor's tiles and runs its slide-in as a routine that moves the floor object once per
 * frame. `duration` is not in seconds: it bounds a counter that changes by 5 per second and is
 * multiplied by 720 to give the offset.
 */
#include "tilematch/tilebar/floor.h"

#include "platform/scene/time.h"
#include "tilematch/tilebar/tile.h"

namespace tilematch::tilebar {

void Floor::SetTiles() {
    tiles.clear();
    for (const auto& child : object().children()) {
        Tile* tile = child->GetBehaviour<Tile>();
        if (tile && !child->isDestroyed()) {
            tile->SetClickAble(true);
            tiles.push_back(tile);
        }
    }
}

void Floor::MoveLeft(float duration) {
    StartRoutine(SlideFromRight(duration));
}

void Floor::MoveRight(float duration) {
    StartRoutine(SlideFromLeft(duration));
}

platform::Routine Floor::SlideFromRight(float duration) {
    SetLocalXY(object(), {720.0f, 0.0f});
    for (float e = duration; e > 0.0f; co_await platform::NextFrame()) {
        e -= 5.0f * platform::Time::deltaTime();
        SetLocalXY(object(), {720.0f * e, 0.0f});
    }
    // The last step usually overshoots: 0.02 left minus a step of 0.08 puts the floor at -43.2, so
    // the exact place is set here.
    SetLocalXY(object(), {0.0f, 0.0f});
}

platform::Routine Floor::SlideFromLeft(float duration) {
    SetLocalXY(object(), {-720.0f, 0.0f});
    for (float e = 0.0f; e < duration; co_await platform::NextFrame()) {
        e += 5.0f * platform::Time::deltaTime();
        SetLocalXY(object(), {720.0f * e - 720.0f, 0.0f});
    }
    SetLocalXY(object(), {0.0f, 0.0f});
}

}  // namespace tilematch::tilebar
