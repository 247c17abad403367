#pragma once

#include <string>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "platform/core/color.h"
#include "platform/scene/engine.h"

namespace platform {
class MeshRenderer;
}

namespace lotmanagement {

// Flat-shaded solids of the lot, built from unit boxes. Lengths are world units on the ground
// plane (x right, z away from the camera, y up); a car is about 0.9 wide and 1.8 long.

// Draw groups: the ground first, the paint on it next, then everything standing.
inline constexpr int kGrassOrder = -5;
inline constexpr int kGroundOrder = -4;
inline constexpr int kPaintOrder = -3;
inline constexpr int kMarkOrder = -2;

platform::MeshRenderer* AddBox(platform::Engine& engine, platform::SceneObject* parent,
                               const std::string& name, glm::vec3 centre, glm::vec3 size,
                               platform::Color color, int order = 0);

// Paint on the ground: one face up, of `size` (x, z) centred on `centre`, seen only from above.
// Cheaper to project and fill than a thin box, whose sides and edges no one sees.
platform::MeshRenderer* AddFlat(platform::Engine& engine, platform::SceneObject* parent,
                                const std::string& name, glm::vec3 centre, glm::vec2 size,
                                platform::Color color, int order);

// A car of body colour, nose along its local +z, standing on y = 0.
void BuildCarBody(platform::Engine& engine, platform::SceneObject* car, platform::Color body,
                  bool taxiSign, bool siren);

// The painted outline of a bay or pad of the given size around the object, just above the
// ground; answers the object holding the lines.
platform::SceneObject* BuildOutline(platform::Engine& engine, platform::SceneObject* parent,
                                    glm::vec2 size, platform::Color color);

// A flat plate just above the ground that flashes a colour (the highlight of stands and bays).
platform::SceneObject* BuildHighlight(platform::Engine& engine, platform::SceneObject* parent,
                                      glm::vec2 size);

// A standing sign board of the price tags; answers its board object.
platform::SceneObject* BuildSignBoard(platform::Engine& engine, platform::SceneObject* parent,
                                      platform::Color color);

// Scenery that only decorates: a tree, a low hedge, a lamp post.
void BuildTree(platform::Engine& engine, platform::SceneObject* parent, glm::vec3 at, float scale);
void BuildHedge(platform::Engine& engine, platform::SceneObject* parent, glm::vec3 centre,
                glm::vec2 size);

}  // namespace lotmanagement
