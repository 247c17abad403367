/*
 * Keeps pictures by id and raises both the picture's version and the store's revision with each
 * new drawing.
 */
#include "platform/render/image_store.h"

#include <utility>

namespace platform {

int ImageStore::Reserve() {
    const int id = nextId_++;
    images_[id];
    return id;
}

void ImageStore::SetDrawing(int id, glm::ivec2 size, DrawList drawing) {
    Image& image = images_[id];
    image.size = size;
    image.drawing = std::move(drawing);
    ++image.version;
    ++revision_;
    // An id that Reserve never gave out also works; setting 7 moves the counter to 8.
    if (id >= nextId_) {
        nextId_ = id + 1;
    }
}

ImageStore::Image* ImageStore::Find(int id) {
    auto it = images_.find(id);
    return it == images_.end() ? nullptr : &it->second;
}

const ImageStore::Image* ImageStore::Find(int id) const {
    auto it = images_.find(id);
    return it == images_.end() ? nullptr : &it->second;
}

}  // namespace platform
