/*
 * Counts a label up in real time, with a pulse and an optional tick at each step. StartCounting
 * replaces a running count, and OnDisable cuts one short by writing the end value, so the label is
 * not left halfway.
 */
#include "parkingjam/delayed_counter.h"

#include <algorithm>

#include "platform/audio/audio.h"
#include "platform/tween/tween.h"
#include "platform/ui/ui_text.h"

namespace parkingjam {

void DelayedCounter::StartCounting(int start, int end) {
    StopRoutine(routine_);
    // Kept outside the routine because OnDisable needs it after stopping the count.
    end_ = end;
    routine_ = StartRoutine(Count(start, end));
}

void DelayedCounter::OnDisable() {
    if (!counting_) {
        return;
    }
    StopRoutine(routine_);
    counting_ = false;
    if (platform::UiText* t = text.get()) {
        t->text = std::to_string(end_);
    }
}

platform::Routine DelayedCounter::Count(int start, int end) {
    counting_ = true;
    // Aims at about 50 steps, with at least 1 per step: 0 to 500 moves by 10, 0 to 30 by 1.
    const int step = std::max((end - start) / 50, 1);
    for (int value = start; value <= end; value += step) {
        if (platform::UiText* t = text.get()) {
            t->text = std::to_string(value);
            // The blink: a short pulse of the number.
            platform::Tween::Kill(&t->object(), true);
            platform::Tween::PunchScale(&t->object(), glm::vec3(0.12f), 0.09f, 4, 0.5f)
                .SetUpdate(true);
        }
        if (!tickSound.empty()) {
            platform::Audio::PlayOneShot(tickSound, 0.3f);
        }
        co_await platform::WaitRealSeconds(countingDelay);
    }
    // The step may jump over the end: 0 to 149 moves by 2 and stops at 148, so 149 is written
    // here. An end below the start skips the loop and appears at once.
    if (platform::UiText* t = text.get()) {
        t->text = std::to_string(end);
    }
    counting_ = false;
}

}  // namespace parkingjam
