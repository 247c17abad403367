#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/animation/motion.h"

namespace platform {

// What a motion was asked to do, in order.
struct MotionLog {
    int begins = 0;
    int ends = 0;
    std::vector<float> times;  // every Apply's normalised time
};

// A motion that changes nothing and records its calls.
class RecordingMotion final : public Motion {
  public:
    explicit RecordingMotion(std::shared_ptr<MotionLog> log) : log_(std::move(log)) {}
    void Begin(SceneObject&) override { ++log_->begins; }
    void Apply(SceneObject&, float t) override { log_->times.push_back(t); }
    void End(SceneObject&) override { ++log_->ends; }

  private:
    std::shared_ptr<MotionLog> log_;
};

}  // namespace platform
