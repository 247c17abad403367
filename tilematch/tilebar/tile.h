#pragma once

#include <glm/vec2.hpp>

#include "platform/scene/behaviour.h"

namespace platform {
class Button;
}

// The tiles of the tile-bar variant (also its placeholders), and their grow and shrink.
namespace tilematch::tilebar {

// A UI object's local position (its anchored position, canvas units).
[[nodiscard]] glm::vec2 LocalXY(const platform::SceneObject& object);
void SetLocalXY(platform::SceneObject& object, glm::vec2 at);
// Where an object lies on its canvas: the local positions of it and its ancestors summed (the
// variant's nodes all hang at their parents' middles).
[[nodiscard]] glm::vec2 CanvasXY(const platform::SceneObject& object);

class Tile final : public platform::Behaviour {
  public:
    platform::SceneObject* shadow = nullptr;
    platform::Button* button = nullptr;
    bool isClickable = false;
    bool isActive = true;
    float x = 0.0f;
    float y = 0.0f;
    int tileType = 0;

    // Acts only on an uncovered tile on its floor: hands it to its level's bar.
    void OnClicked();
    // Uncovered or not; the shadow shows exactly while it cannot be tapped.
    void SetClickAble(bool clickable);

  protected:
    void OnStart() override;
};

class ScaleTransision final : public platform::Behaviour {
  public:
    bool growOnActivation = true;

    // Shrinks away in 0.2 s, then deactivates the object.
    void Disable();

  protected:
    void OnEnable() override;

  private:
    platform::Routine Grow();
    platform::Routine Shrink();
};

}  // namespace tilematch::tilebar
