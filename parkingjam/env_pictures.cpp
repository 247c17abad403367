/*
 * Draws an environment as a few plain UI shapes and recolours them on demand. EnvironmentPicture
 * collects the colours from the patch tables, MakeEnvPictureView builds the shapes once, and
 * ShowEnvPicture paints the colours onto them. The two view functions are tied by node names:
 * Ground0 to Ground2 and Prop0 to Prop2 are looked up by name under the view, and they stay white
 * until the first painting.
 */
#include "parkingjam/env_pictures.h"

#include <algorithm>

#include "parkingjam/environment_patches.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_kit.h"

namespace parkingjam {

using platform::Color;
using platform::SceneObject;

namespace {

// One prop in each band, beside the lot.
constexpr std::array<glm::vec2, 3> kPropSpots{{{0.13f, 0.72f}, {0.5f, 0.03f}, {0.87f, 0.3f}}};

platform::UiImage* ImageOf(SceneObject* view, const std::string& child) {
    SceneObject* o = view ? view->Find(child) : nullptr;
    return o ? o->GetBehaviour<platform::UiImage>() : nullptr;
}

platform::UiImage* Part(platform::Engine& engine, const std::string& name, SceneObject* parent,
                        glm::vec2 anchor, glm::vec2 size, glm::vec2 at, Color color,
                        platform::UiShape shape, float radius) {
    SceneObject* node = platform::MakeUiNode(engine, name, parent, anchor, size, at);
    platform::UiImage* image = platform::AddImage(node, color, shape, radius);
    // The picture is for looking at and should not take touches.
    image->raycastTarget = false;
    return image;
}

}  // namespace

// The arrays hold three entries, so kPatchCount must not go above 3. For k = 4 each patch gives
// its tint 4 and, as accents wrap at three, its accent 1.
EnvPicture EnvironmentPicture(int k) {
    EnvPicture picture;
    picture.environment = k;
    for (int patch = 0; patch < kPatchCount; ++patch) {
        picture.grounds[static_cast<size_t>(patch)] = VariantGroundTint(patch, k);
        picture.props[static_cast<size_t>(patch)] = PatchAccent(patch, k);
    }
    return picture;
}

std::vector<EnvPicture> UnlockOrderPictures() {
    std::vector<EnvPicture> pictures;
    for (int k = 0; k < kVariantsPerPatch; ++k) {
        // With ten variants the entries show environments 1, 2 and so on to 9, then 9 again, so
        // the list is as long as the variants and its last index is the last environment.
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
    frame->raycastTarget = false;
    // Three bands inside the frame: the outer two rounded and reaching under the middle one.
    const glm::vec2 inner = size - glm::vec2(16.0f);
    const float band = inner.x / 3.0f;
    // The middle band is made last so that it covers the inner ends of the outer two, hiding their
    // rounded corners.
    for (int b : {0, 2, 1}) {
        const bool outer = b != 1;
        // A view 316 wide has bands of 100: the outer ones are 140 wide, centred at -80 and 80, so
        // they keep to the frame's inner edges at -150 and 150 and reach 40 under the middle.
        const float x = band * static_cast<float>(b - 1) + (b == 0 ? 20.0f : b == 2 ? -20.0f : 0);
        Part(engine, "Ground" + std::to_string(b), view, {0.5f, 0.5f},
             {outer ? band + 40.0f : band, inner.y}, {x, 0.0f}, Color::White(),
             outer ? platform::UiShape::RoundedRect : platform::UiShape::Rect, 22.0f);
    }
    // The road ring round the lot and the lot inside it.
    platform::UiImage* road =
        Part(engine, "Road", view, {0.5f, 0.5f}, {size.x * 0.44f, size.y * 0.6f}, {0, 0},
             Color::Hex(0x5B6270), platform::UiShape::RoundedRect, 18.0f);
    platform::UiImage* floor =
        Part(engine, "Lot", &road->object(), {0.5f, 0.5f}, {size.x * 0.28f, size.y * 0.4f}, {0, 0},
             Color::Hex(0xC9CED6), platform::UiShape::RoundedRect, 10.0f);
    floor->outlineWidth = 4.0f;
    floor->outlineColor = Color::White();
    for (size_t p = 0; p < kPropSpots.size(); ++p) {
        const glm::vec2 spot = kPropSpots[p];
        platform::UiImage* crown =
            Part(engine, "Prop" + std::to_string(p), view, {spot.x, spot.y},
                 glm::vec2(size.y * 0.2f), {0, 0}, Color::White(), platform::UiShape::Circle, 0);
        crown->outlineWidth = 4.0f;
        crown->outlineColor = Color(0, 0, 0, 0.18f);
    }
    return view;
}

void ShowEnvPicture(SceneObject* view, const EnvPicture& picture) {
    for (size_t p = 0; p < picture.props.size(); ++p) {
        if (platform::UiImage* ground = ImageOf(view, "Ground" + std::to_string(p))) {
            ground->color = picture.grounds[p];
        }
        if (platform::UiImage* prop = ImageOf(view, "Prop" + std::to_string(p))) {
            prop->color = picture.props[p];
        }
    }
}

}  // namespace parkingjam
