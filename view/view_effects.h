#pragma once

#include <glm/vec2.hpp>

#include "platform/core/color.h"

namespace platform {
class AnimatedView;
class Engine;
class SceneObject;
}  // namespace platform

// Ready-made placements of the decorative behaviours, as scene builders use them: the parts are
// interface nodes that take no taps.

// Soft rays behind a panel's centrepiece (a reward, the won stars), drawn first among the
// parent's children so everything else lies over them; they spin once `view` has shown
// (BackLightRotateEffect).
platform::SceneObject* AddBackLight(platform::Engine& engine, platform::SceneObject* parent,
                                    glm::vec2 anchor, glm::vec2 position, float diameter,
                                    platform::Color color, platform::AnimatedView* view);

// Makes a button (or an icon) breathe and wiggle once `view` has shown (IconButtonEffect).
void AddBreathing(platform::SceneObject& icon, platform::AnimatedView* view);

// A loading spinner: a ring of dots fading round it, turning steadily (Auto_Rotate).
platform::SceneObject* AddSpinner(platform::Engine& engine, platform::SceneObject* parent,
                                  glm::vec2 anchor, glm::vec2 position, float diameter,
                                  platform::Color color);
