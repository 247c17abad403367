#pragma once

#include <memory>
#include <string>

#include <glm/vec3.hpp>

#include "platform/core/color.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/engine.h"

namespace parkingjam {

// Drawing groups of the lot, lowest first: the ground under the road markings under everything
// standing on them, whatever their distance from the camera.
inline constexpr int kGroundOrder = -20;
inline constexpr int kMarkingOrder = -10;
inline constexpr int kStandingOrder = 0;

// A flat-shaded piece of a prop: a child object of parent carrying a mesh, scaled to size and
// centred at centre in the parent's space.
platform::MeshRenderer* AddPart(platform::Engine& engine, platform::SceneObject* parent,
                                const std::string& name,
                                const std::shared_ptr<const platform::Mesh>& mesh, glm::vec3 size,
                                glm::vec3 centre, platform::Color color,
                                int order = kStandingOrder);
platform::MeshRenderer* AddBox(platform::Engine& engine, platform::SceneObject* parent,
                               const std::string& name, glm::vec3 size, glm::vec3 centre,
                               platform::Color color, int order = kStandingOrder);

// A flat piece lying on the ground (markings, floors, shadows): the top face of a box of that
// size, two triangles instead of a box's twelve.
platform::MeshRenderer* AddTile(platform::Engine& engine, platform::SceneObject* parent,
                                const std::string& name, glm::vec3 size, glm::vec3 centre,
                                platform::Color color, int order = kStandingOrder);

// A piece on the front (+z) or back (-z) face of its parent (lights): that face of a box of
// that size alone.
platform::MeshRenderer* AddPlate(platform::Engine& engine, platform::SceneObject* parent,
                                 const std::string& name, bool front, glm::vec3 size,
                                 glm::vec3 centre, platform::Color color,
                                 int order = kStandingOrder);

// A wheel: an eight-sided cylinder of unit diameter and width along x.
[[nodiscard]] std::shared_ptr<const platform::Mesh> WheelMesh();
// A cabin: a unit box whose top is 40% shorter along z than its base, for sloped windows.
[[nodiscard]] std::shared_ptr<const platform::Mesh> CabinMesh();
// A low cone of unit base and height (cones, trees).
[[nodiscard]] std::shared_ptr<const platform::Mesh> ConeMesh();

[[nodiscard]] platform::Color Darker(platform::Color c, float by);
[[nodiscard]] platform::Color Lighter(platform::Color c, float by);

}  // namespace parkingjam
