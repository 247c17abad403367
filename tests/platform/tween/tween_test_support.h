#pragma once

#include <algorithm>
#include <string>

#include <glm/vec3.hpp>

#include "platform/tween/tween.h"
#include "tests/support/engine_fixture.h"

namespace platform::testing {

// Records a tween's callbacks as "<label>:<hook>" (updates are counted, not journaled).
struct CallbackRecorder {
    Journal& journal;
    int updates = 0;

    template <class Handle>
    Handle& Watch(Handle& handle, const std::string& label) {
        return handle.OnStart([this, label] { journal.push_back(label + ":start"); })
            .OnUpdate([this] { ++updates; })
            .OnStepComplete([this, label] { journal.push_back(label + ":step"); })
            .OnComplete([this, label] { journal.push_back(label + ":complete"); })
            .OnKill([this, label] { journal.push_back(label + ":kill"); });
    }
};

inline int CountOf(const Journal& journal, const std::string& entry) {
    return static_cast<int>(std::count(journal.begin(), journal.end(), entry));
}

inline void ExpectVecNear(const glm::vec3& actual, const glm::vec3& expected, float eps = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, eps);
    EXPECT_NEAR(actual.y, expected.y, eps);
    EXPECT_NEAR(actual.z, expected.z, eps);
}

// An engine test with one float to tween, stepped at 60 frames per second (deltas of a
// float sixtieth, a hair above 1/60, so a frame that reaches a boundary does cross it).
class TweenTest : public EngineTest {
  protected:
    TweenHandle TweenValue(float to, float duration) {
        return Tween::To<float>([this] { return value; }, [this](float v) { value = v; }, to,
                                duration)
            .SetEase(Ease::Linear);
    }

    float value = 0.0f;
    CallbackRecorder recorder{journal};
};

}  // namespace platform::testing
