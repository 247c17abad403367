#pragma once

#include "platform/scene/behaviour.h"
#include "platform/scene/engine.h"

namespace parkingjam {

class GameplayHandler;

// The power-ups' interface: the three round buttons at the bottom of the HUD (count badge,
// ring of remaining time, a pointing hand as each button's first child), their three tutorial
// panels inside the HUD under the buttons, and the offer panel over everything of the level.
// Wires them into the handler; the buttons start hidden until the level says which show.
void BuildPowerUpPanels(platform::Engine& engine, GameplayHandler& handler,
                        platform::SceneObject* canvas);

// Bobs an interface element up and down on unscaled time: a hand pointing at a button.
class PointerBob : public platform::Behaviour {
  public:
    float amplitude = 18.0f;  // canvas units
    float cyclesPerSecond = 1.6f;

  protected:
    void OnEnable() override;
    void OnUpdate() override;

  private:
    float restY_ = 0.0f;
    bool rested_ = false;
};

}  // namespace parkingjam
