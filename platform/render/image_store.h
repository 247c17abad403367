#pragma once

#include <cstdint>
#include <map>

#include <glm/vec2.hpp>

#include "platform/render/draw_list.h"
#include "platform/render/sdl_handles.h"

namespace platform {

// Pictures that DrawList Image commands show by id. A picture is a frozen draw list in its own
// pixels (a camera's view rendered once, for instance); the display rasterises it the first
// time it is shown and keeps the pixels until the picture changes. Without a display nothing
// is rasterised.
class ImageStore {
  public:
    struct Image {
        glm::ivec2 size{0};
        DrawList drawing;
        uint64_t version = 0;  // grows with every change of the drawing
        SurfacePtr pixels;     // the rasterised drawing, made on first use
        uint64_t pixelsVersion = 0;
    };

    // A new id showing nothing until SetDrawing gives it a picture. Ids start at 1.
    [[nodiscard]] int Reserve();
    void SetDrawing(int id, glm::ivec2 size, DrawList drawing);
    void Remove(int id) {
        images_.erase(id);
        ++revision_;
    }
    [[nodiscard]] Image* Find(int id);
    [[nodiscard]] const Image* Find(int id) const;
    // Grows with every change of any picture: a frame showing pictures may look different.
    [[nodiscard]] uint64_t revision() const noexcept { return revision_; }

  private:
    std::map<int, Image> images_;
    int nextId_ = 1;
    uint64_t revision_ = 0;
};

}  // namespace platform
