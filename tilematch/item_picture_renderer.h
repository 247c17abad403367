#pragma once

#include <glm/vec2.hpp>

#include "platform/core/color.h"
#include "platform/render/renderer.h"

namespace tilematch {

// Shows a picture of the image store centred on its object, `size` world units across, turned
// and scaled with the object.
class ItemPictureRenderer final : public platform::Renderer {
  public:
    int imageId = -1;
    glm::vec2 size{1.0f, 1.0f};
    platform::Color tint = platform::Color::White();

    void Record(const platform::CameraView& view, platform::DrawList& out) const override;
};

}  // namespace tilematch
