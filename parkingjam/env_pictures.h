#pragma once

#include <array>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/core/color.h"
#include "platform/scene/engine.h"

namespace parkingjam {

// A small drawn picture of one environment as the three kinds of lot show it (city, park,
// seaside side by side): each band's ground and a prop of it, the lot in the middle.
struct EnvPicture {
    int environment = 0;
    std::array<platform::Color, 3> grounds;
    std::array<platform::Color, 3> props;
};

// The picture of environment k (a variant of the scenery the generator builds).
[[nodiscard]] EnvPicture EnvironmentPicture(int k);
// One picture per unlock, in unlock order: entry k shows the environment that the k-th full
// bar opens (the last entry, for the last environment, is never worked towards).
[[nodiscard]] std::vector<EnvPicture> UnlockOrderPictures();

// A view that draws such a picture in a rounded frame; ShowEnvPicture repaints it.
platform::SceneObject* MakeEnvPictureView(platform::Engine& engine, const std::string& name,
                                          platform::SceneObject* parent, glm::vec2 anchor,
                                          glm::vec2 size, glm::vec2 at);
void ShowEnvPicture(platform::SceneObject* view, const EnvPicture& picture);

}  // namespace parkingjam
