#pragma once

#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/scene/behaviour.h"
#include "platform/scene/handle.h"

namespace platform {
class UiImage;
}

namespace parkingorder {

// Shows its object (an AnimatedView) for `seconds` of real time after the scene starts, then
// hides it: the big level title.
class IntroBanner final : public platform::Behaviour {
  public:
    float seconds = 1.4f;

  protected:
    void OnStart() override;

  private:
    platform::Routine HideLater();
};

// Pieces of confetti falling and spinning while the object is active: the completion burst.
class ConfettiFall final : public platform::Behaviour {
  public:
    struct Piece {
        platform::Ref<platform::SceneObject> object;
        glm::vec3 velocity{0.0f};
        float spin = 0.0f;  // degrees per second
    };
    std::vector<Piece> pieces;
    float gravity = 6.0f;

  protected:
    void OnUpdate() override;
};

}  // namespace parkingorder
