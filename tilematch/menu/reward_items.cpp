/*
 * Draws rewards as a round badge with an icon and a count, alone or in a centred row, and grants
 * them through Config. Showing and granting are separate: drawing a reward gives the player
 * nothing.
 */
#include "tilematch/menu/reward_items.h"

#include "platform/scene/engine.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_kit.h"
#include "platform/ui/ui_text.h"
#include "tilematch/screens/screen_widgets.h"
#include "tilematch/screens/tile_match_style.h"

namespace tilematch {

std::string RewardIconName(SHOPITEM kind) {
    switch (kind) {
        case SHOPITEM::UNDO:
            return "undo";
        case SHOPITEM::SUGGEST:
            return "bulb";
        case SHOPITEM::SHUFFLE:
            return "shuffle";
        case SHOPITEM::COIN:
            break;
    }
    // Coins leave the switch by break and end here, as would a value outside the listed kinds, so
    // every path returns a name.
    return "coin";
}

namespace {

platform::Color RewardColor(SHOPITEM kind) {
    switch (kind) {
        case SHOPITEM::UNDO:
            return tm_colors::kBlue;
        case SHOPITEM::SUGGEST:
            return tm_colors::kPurple;
        case SHOPITEM::SHUFFLE:
            return tm_colors::kGreen;
        case SHOPITEM::COIN:
            break;
    }
    return tm_colors::kGold;
}

// Removes just the children named "Item", the wrapper ShowRewardItem puts around its parts, and
// keeps anything else in the place. ShowRewardRow, in contrast, destroys all children of its
// parent.
void ClearChildren(platform::Engine& engine, platform::SceneObject* parent) {
    for (const auto& child : parent->children()) {
        if (child->name() == "Item") {
            engine.Destroy(child.get());
        }
    }
}

}  // namespace

void ShowRewardItem(platform::Engine& engine, platform::SceneObject* place,
                    const ConfigItemShopData& data) {
    ClearChildren(engine, place);
    auto* rect = place->GetBehaviour<platform::RectTransform>();
    // The size comes from sizeDelta, so a place needs a fixed size and not one stretched by its
    // anchors. Without a RectTransform it counts as 160 by 160.
    const glm::vec2 size = rect ? rect->sizeDelta : glm::vec2(160.0f);
    platform::SceneObject* item = platform::MakeFillNode(engine, "Item", place);
    // All parts scale with the shorter side. A 140 by 150 place gives 140, so the badge is 109.2
    // wide and the icon 72.8.
    const float side = std::min(size.x, size.y);
    platform::SceneObject* badge =
        platform::MakeUiNode(engine, "Back", item, {0.5f, 0.62f}, {side * 0.78f, side * 0.78f});
    platform::UiImage* back =
        platform::AddImage(badge, platform::Color::White(), platform::UiShape::Circle);
    back->outlineWidth = 6.0f;
    back->outlineColor = RewardColor(data.shopItemType);
    back->raycastTarget = false;
    MakeIconImage(engine, "Icon", badge, {0.5f, 0.5f}, {side * 0.52f, side * 0.52f}, {0, 0},
                  RewardIconName(data.shopItemType), RewardColor(data.shopItemType));
    platform::UiText* count = platform::MakeLabel(
        engine, "Count", item, {0.5f, 0.0f}, {size.x * 1.1f, side * 0.34f}, {0, 0},
        "+" + std::to_string(data.countItem), side * 0.26f, tm_colors::kInk);
    // Long counts get smaller text and do not run over the label's width.
    count->shrinkToFit = true;
}

void ShowRewardRow(platform::Engine& engine, platform::SceneObject* parent,
                   const std::vector<ConfigItemShopData>& rewards) {
    for (const auto& child : parent->children()) {
        engine.Destroy(child.get());
    }
    const float step = 230.0f;
    // Centres the row: three rewards start at -230 and stand at -230, 0 and 230, while a single
    // one stands at 0. The size is cast before 1 is subtracted, so an empty list cannot wrap
    // around as an unsigned number; the loop then makes nothing.
    const float first = -step * (static_cast<float>(rewards.size()) - 1.0f) / 2.0f;
    for (size_t i = 0; i < rewards.size(); ++i) {
        platform::SceneObject* place =
            platform::MakeUiNode(engine, "Reward" + std::to_string(i), parent, {0.5f, 0.5f},
                                 {210, 230}, {first + step * static_cast<float>(i), 0});
        ShowRewardItem(engine, place, rewards[i]);
    }
}

void GrantRewards(const std::vector<ConfigItemShopData>& rewards) {
    // A reward listed twice is granted twice, and an empty list grants nothing.
    for (const ConfigItemShopData& reward : rewards) {
        Config::BuySucces_ItemShop(reward);
    }
}

}  // namespace tilematch
