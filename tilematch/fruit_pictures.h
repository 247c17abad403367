#pragma once

#include <string>
#include <string_view>

#include "platform/render/draw_list.h"

namespace platform {
class RenderSystem;
}

// The twenty item pictures of the "Fruits_Edit" theme, drawn by code: each a distinct fruit
// with its own silhouette and colour, so that kinds read apart at a glance.
namespace tilematch {

inline constexpr int kFruitPicturePixels = 128;

// "Sprite/" + theme + "/" + kind: the picture's resource path.
[[nodiscard]] std::string ItemPicturePath(std::string_view theme, int kind);

// The drawing of kind 1..20 in a square of `pixels`, origin top left; nothing for other kinds.
[[nodiscard]] platform::DrawList DrawFruit(int kind, float pixels);

// The image id that shows the picture at `resourcePath` in this render system's image store,
// registering the twenty pictures on first use; -1 for a path that names no picture.
[[nodiscard]] int ItemPictureId(platform::RenderSystem& render, std::string_view resourcePath);

}  // namespace tilematch
