#pragma once

#include <string>

#include "platform/scene/behaviour.h"
#include "platform/scene/handle.h"

namespace parkingjam {

// The hammer spawned on the vehicle it strikes. Its animation calls ExplosionEffect at the
// impact and FunctionalityAfterHammerAnimFinishes at its end.
class HammerScript : public platform::Behaviour {
  public:
    std::string explosion = "pj_hammer_explosion";  // template of the impact effect

    // Spawns the impact effect at the hammer's position and rotation.
    void ExplosionEffect();
    // Hands back to the controller, which removes the hammer and ends the vehicles' flashing.
    void FunctionalityAfterHammerAnimFinishes();
};

// The hammer's swing on its pivot: it pops up raised, slams down onto the vehicle's roof,
// bounces, then shrinks away. Scaled time, so a pause holds it.
class HammerSwing : public platform::Behaviour {
  public:
    static constexpr float kImpactSeconds = 0.15f;  // with the vehicle's hammer completion
    static constexpr float kEndSeconds = 0.7f;
    static constexpr float kRaisedDegrees = 80.0f;

    platform::Ref<platform::SceneObject> facing;  // turned to swing across the camera's view
    platform::Ref<platform::SceneObject> pivot;
    platform::Ref<HammerScript> script;

    [[nodiscard]] float elapsed() const noexcept { return time_; }

  protected:
    void OnStart() override;
    void OnUpdate() override;

  private:
    void Pose(float t);
    float time_ = 0.0f;
    bool struck_ = false;
    bool ended_ = false;
};

inline constexpr const char* kHammerTemplate = "pj_hammer";
inline constexpr const char* kHammerExplosionTemplate = "pj_hammer_explosion";

// The hammer and its impact effect, as templates of the engine.
void RegisterHammerTemplates(platform::Engine& engine);

}  // namespace parkingjam
