#include "tilematch/tilebar/tile_pictures.h"

#include <algorithm>
#include <map>

#include <glm/common.hpp>

#include "platform/render/draw_list.h"
#include "platform/render/image_store.h"
#include "platform/render/render_system.h"
#include "platform/render/screen.h"
#include "platform/ui/ui_image.h"
#include "tilematch/fruit_pictures.h"
#include "tilematch/tilebar/model/bar_level.h"

namespace tilematch::tilebar {

namespace {

using platform::Color;
using platform::DrawList;

constexpr glm::vec2 kTileUnits{140.0f, 148.0f};

// The pixels a tile covers on this screen (canvas of 1080 x 1920 units fitted inside), so that
// the pictures are copied without scaling.
glm::ivec2 TilePixels() {
    const glm::vec2 screen = platform::ScreenSize();
    const float scale = std::max(0.1f, std::min(screen.x / 1080.0f, screen.y / 1920.0f));
    return glm::max(glm::ivec2(glm::round(kTileUnits * scale)), glm::ivec2(8));
}

DrawList FaceDrawing(int kind, glm::ivec2 pixels) {
    const float unit = float(pixels.x) / kTileUnits.x;
    DrawList list;
    platform::DrawCommand& face =
        list.FillRect({0, 0, float(pixels.x), float(pixels.y)}, Color::Hex(0xfffbef), 26.0f * unit);
    face.bottomColor = Color::Hex(0xffe3b0);
    face.outlineWidth = 5.0f * unit;
    face.outlineColor = Color::Hex(0xb8732f);
    const float fruitPixels = 104.0f * unit;
    const glm::vec2 offset = (glm::vec2(pixels) - glm::vec2(fruitPixels)) * 0.5f;
    DrawList fruit = DrawFruit(kind, fruitPixels);
    for (platform::DrawCommand command : fruit.commands()) {
        command.center += offset;
        for (glm::vec2& p : command.points) {
            p += offset;
        }
        for (platform::DrawVertex& v : command.vertices) {
            v.position += offset;
        }
        list.Add(std::move(command));
    }
    return list;
}

// The face under the darkening of a covered tile.
DrawList ShadedDrawing(int kind, glm::ivec2 pixels) {
    DrawList list = FaceDrawing(kind, pixels);
    list.FillRect({0, 0, float(pixels.x), float(pixels.y)}, Color(0.05f, 0.03f, 0.0f, 0.5f),
                  26.0f * float(pixels.x) / kTileUnits.x);
    return list;
}

// Per image store, the ids registered there: kind k's face at k, its shaded face at -k; drawn
// anew when the screen size changes.
std::map<int, int>& IdsOf(platform::RenderSystem& render) {
    static std::map<const platform::ImageStore*, std::map<int, int>> known;
    platform::ImageStore& store = render.images();
    std::map<int, int>& ids = known[&store];
    // A store at a reused address no longer holds them.
    const platform::ImageStore::Image* first = ids.empty() ? nullptr : store.Find(ids.at(1));
    const glm::ivec2 pixels = TilePixels();
    if (!first || first->size != pixels) {
        ids.clear();
        for (int kind = 1; kind <= kBarKindCount; ++kind) {
            ids[kind] = store.Reserve();
            store.SetDrawing(ids[kind], pixels, FaceDrawing(kind, pixels));
            ids[-kind] = store.Reserve();
            store.SetDrawing(ids[-kind], pixels, ShadedDrawing(kind, pixels));
        }
    }
    return ids;
}

}  // namespace

int TileFacePictureId(platform::RenderSystem& render, int kind) {
    if (kind < 1 || kind > kBarKindCount) {
        return -1;
    }
    return IdsOf(render).at(kind);
}

int TileShadedPictureId(platform::RenderSystem& render, int kind) {
    if (kind < 1 || kind > kBarKindCount) {
        return -1;
    }
    return IdsOf(render).at(-kind);
}

void TileShadowLook::OnEnable() {
    if (face) {
        face->pictureId = shadedPicture;
    }
}

void TileShadowLook::OnDisable() {
    if (face) {
        face->pictureId = facePicture;
    }
}

}  // namespace tilematch::tilebar
