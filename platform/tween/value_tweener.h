#pragma once

#include <utility>

#include "platform/tween/tween_node.h"
#include "platform/tween/value_math.h"

namespace platform {

// Tweens one value of type T read and written through Property, which provides
// `T Read() const` and `void Write(const T&) const`. The start value is read when the tween
// starts; Incremental loops shift start and end by the whole change once per loop.
template <class T, class Property>
class ValueTweener final : public TweenNode {
  public:
    ValueTweener(Property property, const T& end, double duration)
        : TweenNode(duration), property_(std::move(property)), end_(end) {}

    void ApplyFrom(bool relative) override {
        const T current = property_.Read();
        start_ = relative ? Math::Add(current, end_) : end_;
        end_ = current;
        fromApplied_ = true;
        property_.Write(start_);
    }

  protected:
    void Startup() override {
        if (!fromApplied_) {
            start_ = property_.Read();
            if (settings.relative) {
                end_ = Math::Add(start_, end_);
            }
        }
        change_ = Math::Difference(start_, end_);
    }

    void Render(int loop, double position, bool) override {
        const float t = EasedProgress(loop, position);
        const int cycle = IncrementCycle(loop);
        if (cycle == 0) {
            property_.Write(Math::Blend(start_, end_, t));
            return;
        }
        const T shift = Math::Scale(change_, static_cast<float>(cycle));
        property_.Write(Math::Blend(Math::Add(start_, shift), Math::Add(end_, shift), t));
    }

  private:
    using Math = ValueMath<T>;

    Property property_;
    T start_{};
    T end_;
    T change_{};
    bool fromApplied_ = false;
};

}  // namespace platform
