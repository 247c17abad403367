#pragma once

#include "lotmanagement/game_controller.h"
#include "lotmanagement/model/level_info.h"
#include "platform/scene/engine.h"

namespace lotmanagement {

// Builds one lot level of the scene from its authored values: the ground, roads and islands,
// the stands and points with their tags, kind signs and hidden positions, the next-level tag,
// the path-finding ground and the level's camera with its "CamAni" move. The level's root and
// camera start inactive; the controller activates the current level.
[[nodiscard]] SceneLevelInfo BuildLotLevel(platform::Engine& engine, const LevelInfo& info,
                                           int index, platform::SceneObject* labels);

// Where a camera stands and looks to show a box of the ground on a portrait screen of `aspect`
// (width / height): framed for 9:16, stepping back on narrower screens to keep the box's width,
// the view's lower edge kept where 9:16 has it.
struct CameraPose {
    glm::vec3 position{0.0f};
    glm::vec3 lookAt{0.0f};
};
[[nodiscard]] CameraPose PoseToShow(const platform::NavBox& view, float originX, float aspect);

}  // namespace lotmanagement
