#include <new>
#include <utility>

#include "platform/tween/tween_system.h"
#include "tests/platform/tween/allocation_counter.h"
#include "tests/platform/tween/tween_test_support.h"

namespace platform::testing {
namespace {

using TweenAllocationTest = TweenTest;

// Where allocations escape to, so that the compiler cannot leave out a new and delete pair.
void* volatile g_escaped = nullptr;

template <class T>
T* Escape(T* p) {
    g_escaped = p;
    return p;
}

// A counter that missed a form would let a zero-allocation claim pass while the library
// allocated through that form; under the sanitizer build a mismatched pair is also reported.
TEST(AllocationCounterTest, CountsEveryFormOfNewAndFreesItThroughItsPair) {
    struct alignas(64) Wide {
        char bytes[64];
    };
    const std::pair<const char*, void (*)()> kForms[] = {
        {"new", [] { delete Escape(new int(1)); }},
        {"new[]", [] { delete[] Escape(new int[3]); }},
        {"nothrow new", [] { delete Escape(new (std::nothrow) int(1)); }},
        {"nothrow new[]", [] { delete[] Escape(new (std::nothrow) int[3]); }},
        {"aligned new", [] { delete Escape(new Wide()); }},
        {"aligned new[]", [] { delete[] Escape(new Wide[2]); }},
        {"aligned nothrow new", [] { delete Escape(new (std::nothrow) Wide()); }},
        {"aligned nothrow new[]", [] { delete[] Escape(new (std::nothrow) Wide[2]); }},
    };
    for (const auto& [name, allocate] : kForms) {
        StartCountingAllocations();
        allocate();
        EXPECT_EQ(StopCountingAllocations(), 1) << name;
    }
}

TEST_F(TweenAllocationTest, AdvancingRunningTweensAllocatesNothing) {
    for (int i = 0; i < 50; ++i) {
        SceneObject* o = Make("o");
        Tween::Move(o, {1, 2, 3}, 10.0f).SetLoops(-1, LoopType::Yoyo).OnUpdate([] {});
        Tween::ShakeRotation(o, 10.0f, {5, 5, 5});
        Tween::Path(o, {{1, 0, 0}, {1, 0, 1}}, 10.0f, 0.01f);
    }
    TweenValue(1.0f, 10.0f).SetLoops(-1, LoopType::Incremental);
    Tween::Sequence()
        .Append(TweenValue(2.0f, 0.25f))
        .AppendCallback([] {})
        .Append(Tween::Delay(0.25f))
        .SetLoops(-1, LoopType::Restart);
    Frames(2);  // every tween joined and started

    TweenSystem& tweens = Tween::System();
    StartCountingAllocations();
    for (int frame = 0; frame < 120; ++frame) {
        tweens.Animate();  // the tween phase alone, at the last frame's delta
    }
    EXPECT_EQ(StopCountingAllocations(), 0);
}

}  // namespace
}  // namespace platform::testing
