#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/scene/engine.h"

namespace platform::testing {

// A journal shared by recording behaviours: each entry is "<label>:<hook>".
using Journal = std::vector<std::string>;

// A fresh engine per test, stepped on simulated time at 60 frames per second. The journal is
// declared first so that it outlives the engine, whose tear-down still runs destruction hooks.
class EngineTest : public ::testing::Test {
  protected:
    void Frames(int count = 1) { engine.StepFrames(count); }
    void Seconds(double seconds) { engine.StepSeconds(seconds); }
    SceneObject* Make(std::string name, SceneObject* parent = nullptr) {
        return engine.CreateObject(std::move(name), parent);
    }

    Journal journal;
    Engine engine;
};

}  // namespace platform::testing
