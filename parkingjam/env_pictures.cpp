#include "parkingjam/env_pictures.h"

#include <algorithm>

#include "parkingjam/environment_patches.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_kit.h"
#include "platform/ui/ui_text.h"

namespace parkingjam {

using platform::Color;
using platform::SceneObject;

namespace {

// The props sit on the ground round the lot, as in the scenery: corners of the picture.
constexpr std::array<glm::vec2, 3> kPropSpots{{{0.16f, 0.78f}, {0.84f, 0.74f}, {0.2f, 0.2f}}};

platform::UiImage* ImageOf(SceneObject* view, const char* child) {
    SceneObject* o = view ? view->Find(child) : nullptr;
    return o ? o->GetBehaviour<platform::UiImage>() : nullptr;
}

}  // namespace

EnvPicture EnvironmentPicture(int k) {
    // Each environment is shown in the patch it suits best, so neighbours look apart.
    const int patch = k % kPatchCount;
    EnvPicture picture;
    picture.environment = k;
    picture.ground = VariantGroundTint(patch, k);
    for (int p = 0; p < 3; ++p) {
        picture.props[static_cast<size_t>(p)] = PatchAccent(patch, k + p);
    }
    return picture;
}

std::vector<EnvPicture> UnlockOrderPictures() {
    std::vector<EnvPicture> pictures;
    for (int k = 0; k < kVariantsPerPatch; ++k) {
        pictures.push_back(EnvironmentPicture(std::min(k + 1, kVariantsPerPatch - 1)));
    }
    return pictures;
}

SceneObject* MakeEnvPictureView(platform::Engine& engine, const std::string& name,
                                SceneObject* parent, glm::vec2 anchor, glm::vec2 size,
                                glm::vec2 at) {
    SceneObject* view = platform::MakeUiNode(engine, name, parent, anchor, size, at);
    platform::UiImage* frame =
        platform::AddImage(view, Color::White(), platform::UiShape::RoundedRect, 28.0f);
    frame->outlineWidth = 8.0f;
    frame->outlineColor = Color::White();
    frame->raycastTarget = false;
    SceneObject* ground =
        platform::MakeUiNode(engine, "Ground", view, {0.5f, 0.5f}, size - glm::vec2(16.0f));
    platform::AddImage(ground, Color::Hex(0x9AD67E), platform::UiShape::RoundedRect, 22.0f)
        ->raycastTarget = false;
    // The road ring round the lot and the lot inside it.
    SceneObject* road =
        platform::MakeUiNode(engine, "Road", view, {0.5f, 0.5f}, {size.x * 0.5f, size.y * 0.62f});
    platform::UiImage* ring =
        platform::AddImage(road, Color::Hex(0x5B6270), platform::UiShape::RoundedRect, 18.0f);
    ring->raycastTarget = false;
    SceneObject* lot =
        platform::MakeUiNode(engine, "Lot", road, {0.5f, 0.5f}, {size.x * 0.34f, size.y * 0.44f});
    platform::UiImage* floor =
        platform::AddImage(lot, Color::Hex(0xC9CED6), platform::UiShape::RoundedRect, 10.0f);
    floor->outlineWidth = 4.0f;
    floor->outlineColor = Color::White();
    floor->raycastTarget = false;
    for (size_t p = 0; p < kPropSpots.size(); ++p) {
        const glm::vec2 spot = kPropSpots[p];
        SceneObject* prop = platform::MakeUiNode(engine, "Prop" + std::to_string(p), view,
                                                 {spot.x, spot.y}, glm::vec2(size.y * 0.2f));
        platform::UiImage* crown =
            platform::AddImage(prop, Color::White(), platform::UiShape::Circle);
        crown->outlineWidth = 4.0f;
        crown->outlineColor = Color(0, 0, 0, 0.18f);
        crown->raycastTarget = false;
    }
    return view;
}

void ShowEnvPicture(SceneObject* view, const EnvPicture& picture) {
    if (platform::UiImage* ground = ImageOf(view, "Ground")) {
        ground->color = picture.ground;
    }
    for (size_t p = 0; p < picture.props.size(); ++p) {
        if (platform::UiImage* prop = ImageOf(view, ("Prop" + std::to_string(p)).c_str())) {
            prop->color = picture.props[p];
        }
    }
}

}  // namespace parkingjam
