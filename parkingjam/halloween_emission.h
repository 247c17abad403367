#pragma once

#include "platform/core/color.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/handle.h"

namespace platform {
class MeshRenderer;
}

namespace parkingjam {

// Fades the glow of a scenery material in or out. Each fade takes the glow it finds as its
// base, so a fade-in that starts from a fully faded-out glow stays dark.
class HalloweenEmission : public platform::Behaviour {
  public:
    float fadeInDuration = 1.0f;   // seconds
    float fadeOutDuration = 1.0f;  // seconds
    platform::Ref<platform::MeshRenderer> material;

    void StartEmission();
    void StopEmission();

  protected:
    void OnStart() override;
    void OnUpdate() override;

  private:
    enum class Fade { None, In, Out };
    void Begin(Fade fade);

    Fade fade_ = Fade::None;
    float timer_ = 0.0f;
    platform::Color base_;
};

}  // namespace parkingjam
