#pragma once

#include <functional>
#include <string>

#include "platform/animation/motion.h"
#include "platform/scene/handle.h"

namespace platform {

// Receives visibility 0 (hidden) .. 1 (shown): an image's alpha, a renderer's enabled flag.
using VisibilitySetter = std::function<void(float visibility)>;

enum class BlinkShape {
    Toggle,  // hard on and off
    Pulse,   // smooth fade out and back in
};

struct BlinkSettings {
    int blinks = 3;                // off-and-on cycles per pass
    float visibleFraction = 0.5f;  // of each cycle, for Toggle
    BlinkShape shape = BlinkShape::Toggle;
};

// Blinks something: a child object (shown while visibility >= 0.5) or a setter. Each cycle
// starts shown. On End a child gets back the active state it had; a setter gets 1.
class BlinkMotion final : public Motion {
  public:
    // childPath is below the animator's object: a direct child, an "A/B" path, or a name
    // anywhere beneath it.
    BlinkMotion(std::string childPath, BlinkSettings settings = {});
    BlinkMotion(VisibilitySetter setter, BlinkSettings settings = {});

    void Begin(SceneObject& object) override;
    void Apply(SceneObject& object, float normalisedTime) override;
    void End(SceneObject& object) override;

    [[nodiscard]] float VisibilityAt(float normalisedTime) const;

  private:
    std::string childPath_;
    VisibilitySetter setter_;
    BlinkSettings settings_;
    Ref<SceneObject> child_;
    bool childWasActive_ = true;
};

}  // namespace platform
