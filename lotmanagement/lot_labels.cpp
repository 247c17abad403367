/*
 * Builds the flat labels that float over things in the 3D lot: car badges and bars, price amounts
 * and bay badges. Each starts from MakeAnchoredNode, which makes a holder that follows a target
 * and an inactive Body inside it. The builders fetch that Body as child 0 and put their content
 * there, so the holder can go on following while the Body is switched on and off.
 */
#include "lotmanagement/lot_labels.h"

#include "lotmanagement/car_handler.h"
#include "lotmanagement/lot_ui_style.h"
#include "lotmanagement/screen_anchor.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_kit.h"
#include "platform/ui/ui_text.h"

namespace lotmanagement {

namespace {

using platform::Color;
using platform::SceneObject;

const Color kTrack = Color(0.1f, 0.12f, 0.16f, 0.75f);
const Color kRewardGreen = Color::Hex(0x2B8A3E);

platform::UiImage* Image(SceneObject* node, Color color, platform::UiShape shape, float radius) {
    platform::UiImage* image = platform::AddImage(node, color, shape, radius);
    // Labels take no taps, so a tap on a price or badge goes on to whatever lies under it.
    image->raycastTarget = false;
    return image;
}

platform::UiText* Text(platform::Engine& engine, SceneObject* parent, const std::string& text,
                       float size, Color color) {
    platform::UiText* label = platform::MakeFillLabel(engine, "Amount", parent, text, size, color);
    label->raycastTarget = false;
    return label;
}

}  // namespace

// The holder counts from the canvas's bottom left corner and has its pivot in its own middle, so a
// plain screen point centres the label there. `target` may be null, as it is for the tutorial
// hand's places. Body must remain the first child.
SceneObject* MakeAnchoredNode(platform::Engine& engine, SceneObject* canvas,
                              const std::string& name, SceneObject* target, glm::vec3 worldOffset,
                              glm::vec2 size) {
    SceneObject* holder = platform::MakeUiNode(engine, name, canvas, {0.0f, 0.0f}, size);
    holder->GetBehaviour<platform::RectTransform>()->pivot = {0.5f, 0.5f};
    auto* anchor = holder->AddBehaviour<ScreenAnchor>();
    anchor->target = target;
    anchor->worldOffset = worldOffset;
    SceneObject* body = platform::MakeFillNode(engine, "Body", holder);
    body->SetActive(false);
    return holder;
}

// car.startFiller must be set before this call, because the bar takes its colour from it here. An
// empty mark skips the badge alone. Upward from the body's middle the badge covers -47 to 31, the
// bar 37 to 63 and the reward 65 to 111, so they do not overlap.
void BuildCarLabels(platform::Engine& engine, SceneObject* canvas, CarHandler& car,
                    const KindLook& look) {
    SceneObject* holder = MakeAnchoredNode(engine, canvas, car.object().name() + "Labels",
                                           &car.object(), {0.0f, 2.3f, 0.0f}, {160, 160});
    SceneObject* body = holder->child(0);
    if (!look.mark.empty()) {
        SceneObject* badge =
            platform::MakeUiNode(engine, "Badge", body, {0.5f, 0.5f}, {78, 78}, {0, -8});
        platform::UiImage* disc = Image(badge, look.color, platform::UiShape::Circle, 0);
        disc->outlineWidth = 6;
        disc->outlineColor = Color::White();
        // size() counts bytes: one gets 48, two or three get 40, more get 22. So "12" gets 40, and
        // so does a single UTF-8 sign of three bytes.
        const float font = look.mark.size() > 3 ? 22.0f : (look.mark.size() > 1 ? 40.0f : 48.0f);
        Text(engine, badge, look.mark, font, look.markColor);
    }
    // The bar: its own node is the track, the first child the fill.
    SceneObject* bar =
        platform::MakeUiNode(engine, "Fillertimer", body, {0.5f, 0.5f}, {130, 26}, {0, 50});
    Image(bar, kTrack, platform::UiShape::RoundedRect, 13);
    SceneObject* fillNode = platform::MakeFillNode(engine, "Fill", bar);
    platform::UiImage* fill = Image(fillNode, car.startFiller, platform::UiShape::RoundedRect, 13);
    fill->fillMethod = platform::UiFillMethod::Horizontal;
    fill->fillOrigin = platform::UiFillOrigin::Left;
    bar->SetActive(false);
    car.Fillertimer = bar;
    // The reward label: its first child is the text.
    SceneObject* reward =
        platform::MakeUiNode(engine, "RewardLabel", body, {0.5f, 0.5f}, {120, 46}, {0, 88});
    Image(reward, kRewardGreen, platform::UiShape::RoundedRect, 23);
    Text(engine, reward, "+0", 34, Color::White());
    reward->SetActive(false);
    car.priceObj = reward;
}

platform::UiText* BuildPriceLabel(platform::Engine& engine, SceneObject* canvas, SceneObject* tag,
                                  glm::vec3 boardCentre, float fontSize) {
    SceneObject* holder =
        MakeAnchoredNode(engine, canvas, tag->name() + "Price", tag, boardCentre, {240, 90});
    SceneObject* body = holder->child(0);
    Image(body, Color(0.08f, 0.1f, 0.16f, 0.8f), platform::UiShape::RoundedRect, 40);
    SceneObject* coin = platform::MakeUiNode(engine, "Coin", body, {0.0f, 0.5f},
                                             {fontSize * 1.1f, fontSize * 1.1f}, {12, 0});
    platform::MakeIcon(engine, "Icon", coin, "coin", Color::Hex(0xFFD43B), 1.0f, {0, 0},
                       LotUiStyle());
    // At font size 46 the coin covers 12 to 62.6, and the amount is 240 - 64.4 - 24 = 151.6 wide,
    // from 76.4 to 228. The 240 is the holder's width, so change both together.
    SceneObject* amount = platform::MakeUiNode(engine, "Amount", body, {1.0f, 0.5f},
                                               {240 - fontSize * 1.4f - 24, 80}, {-12, 0});
    return Text(engine, amount, "0", fontSize, Color::White());
}

void BuildKindBadge(platform::Engine& engine, SceneObject* canvas, SceneObject* sign,
                    const KindLook& look) {
    // A bay without a mark gets no holder at all, so nothing is left following its sign.
    if (look.mark.empty()) {
        return;
    }
    SceneObject* holder = MakeAnchoredNode(engine, canvas, sign->name() + "Badge", sign,
                                           {0.0f, 0.1f, 0.0f}, {84, 84});
    SceneObject* body = holder->child(0);
    platform::UiImage* disc = Image(body, look.color, platform::UiShape::Circle, 0);
    disc->outlineWidth = 5;
    disc->outlineColor = Color::White();
    const float font = look.mark.size() > 3 ? 22.0f : (look.mark.size() > 1 ? 40.0f : 50.0f);
    Text(engine, body, look.mark, font, look.markColor);
}

}  // namespace lotmanagement
