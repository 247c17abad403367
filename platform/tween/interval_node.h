#pragma once

#include "platform/tween/tween_node.h"

namespace platform {

// Time that passes and shows nothing: a delay whose callbacks do the work.
class IntervalNode final : public TweenNode {
  public:
    explicit IntervalNode(double duration) : TweenNode(duration) {}

  protected:
    void Render(int, double, bool) override {}
};

}  // namespace platform
