/*
 * Builds the level, chest, reward and piggy bank popups of the menu as trees of UI objects under a
 * canvas. Each builder makes a screen root, adds the popup's behaviour to it, builds a card with
 * widgets and stores the parts the popup works with in its fields. The buttons reach the popup
 * through lambdas that hold its raw pointer, so the behaviour has to be added before they are
 * made. The level list rests on two callbacks: one makes a row of tiles, the other writes the
 * levels of a given row index into it.
 */
#include "tilematch/menu/menu_screens.h"

#include <string>

#include "platform/scene/engine.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_clip.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_list.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_kit.h"
#include "platform/ui/ui_text.h"
#include "tilematch/menu/level_popup.h"
#include "tilematch/menu/reward_popup.h"
#include "tilematch/menu/setting_popup.h"
#include "tilematch/menu/shop_popup.h"
#include "tilematch/menu/spin_popup.h"
#include "tilematch/menu/star_chest.h"
#include "tilematch/menu/wheel_graphic.h"
#include "tilematch/screens/popup_parts.h"
#include "tilematch/screens/screen_widgets.h"
#include "tilematch/screens/tile_match_style.h"
#include "view/child_renaming.h"

namespace tilematch {

using platform::Color;
using platform::Engine;
using platform::SceneObject;
namespace colors = tm_colors;

namespace {

// A close button at the card's top right, always shown with the card.
platform::Button* AddCloseButton(Engine& engine, SceneObject* card, const std::string& name,
                                 std::function<void()> onClick, bool shown = true) {
    platform::Button* button =
        MakePopButton(engine, name, card, {1.0f, 1.0f}, {120, 120}, {-20, -20}, "", "cross",
                      colors::kRed, std::move(onClick));
    // The flag goes to the holder around the button, not to the button itself. The level popup
    // passes false, so its close button starts hidden; the chest and piggy popups keep the
    // default.
    PopHolder(button)->SetActive(shown);
    return button;
}

// One level of a list row: a tile with its number, three small stars and a lock.
SceneObject* MakeItemLevel(Engine& engine, SceneObject* row, int column) {
    // Columns are 220 apart and start at -330, so four of them sit at -330, -110, 110 and 330,
    // centred in the row. Tiles are 190 wide, which leaves gaps of 30.
    const float x = -330.0f + 220.0f * static_cast<float>(column);
    SceneObject* node =
        platform::MakeUiNode(engine, "ItemLevel", row, {0.5f, 0.5f}, {190, 200}, {x, 0});
    auto* item = node->AddBehaviour<ItemLevel>();
    platform::UiImage* face =
        platform::AddImage(node, Color::Hex(0xfffdf6), platform::UiShape::RoundedRect, 34.0f);
    face->gradientBottom = Color::Hex(0xffe2b0);
    face->outlineWidth = 6.0f;
    face->outlineColor = colors::kCardRim;
    auto* button = node->AddBehaviour<platform::Button>();
    button->targetGraphic = face;
    // The raw item pointer is enough here because the button and the ItemLevel sit on the same
    // node.
    button->onClick.AddListener([item] { item->TouchLevel(); });
    item->button = button;
    item->txtLevel = platform::MakeLabel(engine, "Number", node, {0.5f, 0.5f}, {180, 90}, {0, 22},
                                         "1", 64, colors::kInk);
    // The stars stand at x = -52, 0 and 52, edge to edge because each is 52 wide.
    for (int s = 0; s < 3; ++s) {
        item->stars[s] =
            MakeIconImage(engine, "Star" + std::to_string(s), node, {0.5f, 0.0f}, {52, 52},
                          {-52.0f + 52.0f * static_cast<float>(s), 18}, "star", colors::kGold);
    }
    // The lock is made after the number and the stars so that it covers them. Its shade takes no
    // raycasts, which leaves taps to the face below, the button's target graphic.
    SceneObject* lock = platform::MakeFillNode(engine, "Lock", node);
    platform::AddImage(lock, Color(0.35f, 0.25f, 0.18f, 0.45f), platform::UiShape::RoundedRect,
                       34.0f)
        ->raycastTarget = false;
    MakeIconImage(engine, "LockIcon", lock, {0.5f, 0.5f}, {90, 90}, {0, 0}, "lock", Color::White());
    item->lockObj = lock;
    return node;
}

SceneObject* MakeLevelRow(Engine& engine, SceneObject* parent) {
    SceneObject* row = platform::MakeUiNode(engine, "Row", parent, {0.5f, 1.0f}, {900, 230});
    for (int column = 0; column < kLevelsPerRow; ++column) {
        MakeItemLevel(engine, row, column);
    }
    // MakeItemLevel gives every tile the same name, but FillLevelRow looks them up as
    // "ItemLevel1", "ItemLevel2" and so on. The rename therefore has to happen before the row is
    // first filled, and the pattern here must match the name built there.
    auto* names = row->AddBehaviour<ChildRenaming>();
    names->Name = "ItemLevel%d";
    names->Rename();
    return row;
}

// Row indices and columns count from 0, levels from 1. With four levels per row, index 2 and
// column 1 give 2 * 4 + 1 + 1 = level 10.
void FillLevelRow(int index, SceneObject& row) {
    for (int column = 0; column < kLevelsPerRow; ++column) {
        SceneObject* node = row.FindInChildren("ItemLevel" + std::to_string(column + 1));
        const int level = index * kLevelsPerRow + column + 1;
        // Tiles past the last level are hidden, which happens when the last row is not full. The
        // call also passes true, so a row filled again for another index gets its hidden tiles
        // back.
        node->SetActive(level <= kLevelCount);
        if (level <= kLevelCount) {
            node->GetBehaviour<ItemLevel>()->SetInitItemLevel({level, Config::LevelStar(level)});
        }
    }
}

platform::ScrollList* BuildLevelList(Engine& engine, SceneObject* card) {
    SceneObject* viewport =
        platform::MakeUiNode(engine, "Viewport", card, {0.5f, 0.0f}, {920, 1160}, {0, 50});
    platform::AddImage(viewport, Color(0.55f, 0.33f, 0.16f, 0.12f), platform::UiShape::RoundedRect,
                       36.0f);
    // The clip keeps rows that are scrolled past the edge from being drawn outside the viewport.
    viewport->AddBehaviour<platform::RectClip>();
    auto* scroll = viewport->AddBehaviour<platform::ScrollList>();
    SceneObject* content =
        platform::MakeUiNode(engine, "Content", viewport, {0.5f, 1.0f}, {920, 800});
    // The content hangs from the viewport's top edge and spans its width: with the anchors at both
    // sides, a sizeDelta x of 0 means no difference from the parent's width. The pivot at the top
    // makes a change of height extend it downwards.
    auto* rect = content->GetBehaviour<platform::RectTransform>();
    rect->SetAnchors({0, 1}, {1, 1});
    rect->pivot = {0.5f, 1.0f};
    rect->sizeDelta = {0, 800};
    scroll->content = rect;
    // The division rounds up so that a partly filled last row still counts: 10 levels at 4 per row
    // give (10 + 3) / 4 = 3 rows. The entry height of 240 is 10 more than the 230 of a row made by
    // MakeLevelRow.
    scroll->SetEntryProvider(
        (kLevelCount + kLevelsPerRow - 1) / kLevelsPerRow, 240.0f, FillLevelRow,
        [](Engine& e, SceneObject* parent) { return MakeLevelRow(e, parent); });
    return scroll;
}

}  // namespace

LevelPopup* BuildLevelPopup(Engine& engine, SceneObject* canvas) {
    SceneObject* root = MakeScreenRoot(engine, "LevelPopup", canvas);
    auto* popup = root->AddBehaviour<LevelPopup>();
    SceneObject* card = MakePanelCard(engine, "LevelPanel", root, {1000, 1500}, {0, -20}, "Levels");
    popup->popup = card;
    SceneObject* pill =
        platform::MakeUiNode(engine, "StarsPill", card, {0.5f, 1.0f}, {380, 90}, {0, -120});
    platform::AddImage(pill, Color(0.42f, 0.23f, 0.12f, 0.85f), platform::UiShape::RoundedRect,
                       45.0f)
        ->raycastTarget = false;
    MakeIconImage(engine, "Star", pill, {0.0f, 0.5f}, {80, 80}, {10, 0}, "star", colors::kGold);
    popup->txtStars = platform::MakeLabel(engine, "Stars", pill, {0.5f, 0.5f}, {260, 80}, {40, 0},
                                          "0/3000", 50, Color::White());
    popup->list = BuildLevelList(engine, card);
    popup->btnClose = AddCloseButton(
        engine, card, "BtnLevelClose", [popup] { popup->TouchClose(); }, false);
    // Made after the card, so the blocker lies above everything on it.
    popup->lockGroup = MakeInputBlocker(engine, root);
    return popup;
}

ChestPopup* BuildChestPopup(Engine& engine, SceneObject* canvas) {
    SceneObject* root = MakeScreenRoot(engine, "ChestPopup", canvas);
    auto* chest = root->AddBehaviour<ChestPopup>();
    SceneObject* card =
        MakePanelCard(engine, "ChestPanel", root, {920, 900}, {0, 60}, "Star Chest");
    chest->popup = card;
    MakeGlyph(engine, "Chest", card, {0.5f, 1.0f}, {280, 280}, {0, -150}, Glyph::Chest,
              colors::kGold);
    // The row is left empty here and handed to the popup, which holds it as the parent for its
    // reward pictures.
    SceneObject* row =
        platform::MakeUiNode(engine, "Rewards", card, {0.5f, 0.5f}, {880, 200}, {0, -60});
    chest->rewardRow = row;
    chest->btnCollect =
        MakePopButton(engine, "BtnCollect", card, {0.5f, 0.0f}, {520, 160}, {0, 70}, "Collect",
                      "play", colors::kGreen, [chest] { chest->TouchCollect(); });
    PopHolder(chest->btnCollect.get())->SetActive(true);
    AddCloseButton(engine, card, "BtnChestClose", [chest] { chest->TouchClose(); });
    chest->lockGroup = MakeInputBlocker(engine, root);
    return chest;
}

RewardPopup* BuildRewardPopup(Engine& engine, SceneObject* canvas) {
    SceneObject* root = MakeScreenRoot(engine, "RewardPopup", canvas);
    auto* reward = root->AddBehaviour<RewardPopup>();
    SceneObject* card = MakePanelCard(engine, "RewardPanel", root, {920, 760}, {0, 60}, "Reward");
    reward->popup = card;
    reward->rewardRow =
        platform::MakeUiNode(engine, "Rewards", card, {0.5f, 0.5f}, {880, 220}, {0, 60});
    // The two buttons are 380 wide and centred at -205 and 205, which leaves 30 between them.
    // Collect runs TouchClose, so it is also the way out of this popup, which has no cross.
    reward->btnCollect =
        MakePopButton(engine, "BtnCollect", card, {0.5f, 0.0f}, {380, 150}, {-205, 70}, "Collect",
                      "", colors::kGreen, [reward] { reward->TouchClose(); });
    PopHolder(reward->btnCollect.get())->SetActive(true);
    // Only Collect has its holder switched on in this builder; the x2 button is handed over as
    // MakePopButton made it.
    reward->btnCollectx2 =
        MakePopButton(engine, "BtnCollectX2", card, {0.5f, 0.0f}, {380, 150}, {205, 70}, "x2",
                      "play", colors::kOrange, [reward] { reward->TouchCollectx2(); });
    reward->lockGroup = MakeInputBlocker(engine, root);
    return reward;
}

PiggyPopup* BuildPiggyPopup(Engine& engine, SceneObject* canvas) {
    SceneObject* root = MakeScreenRoot(engine, "PiggyPopup", canvas);
    auto* piggy = root->AddBehaviour<PiggyPopup>();
    SceneObject* card =
        MakePanelCard(engine, "PiggyPanel", root, {920, 820}, {0, 60}, "Piggy Bank");
    piggy->popup = card;
    MakeGlyph(engine, "Piggy", card, {0.5f, 1.0f}, {260, 260}, {0, -140}, Glyph::Piggy,
              Color::Hex(0xff9bb3));
    SceneObject* bar = platform::MakeUiNode(engine, "Bar", card, {0.5f, 0.5f}, {700, 80}, {0, -90});
    platform::AddImage(bar, Color::Hex(0x7a4a2a), platform::UiShape::RoundedRect, 40.0f)
        ->raycastTarget = false;
    SceneObject* fill = platform::MakeFillNode(engine, "Fill", bar);
    piggy->imgFill =
        platform::AddImage(fill, Color::Hex(0xff9bb3), platform::UiShape::RoundedRect, 40.0f);
    // Horizontal fill lets the bar show a share of its width through the image alone, without
    // resizing the node.
    piggy->imgFill->fillMethod = platform::UiFillMethod::Horizontal;
    piggy->imgFill->raycastTarget = false;
    // The label is made after the fill, so the coin count stays readable on top of the bar.
    piggy->txtCoin = platform::MakeFillLabel(engine, "Coins", bar, "0/2000", 46);
    // The 5 is fixed text and is not read from a setting, so a change to the coins per triple has
    // to be made here too.
    MakeInkLabel(engine, "Hint", card, {0.5f, 0.0f}, {800, 100}, {0, 90},
                 "Every triple adds 5 coins", 46);
    AddCloseButton(engine, card, "BtnPiggyClose", [piggy] { piggy->TouchClose(); });
    return piggy;
}

}  // namespace tilematch
