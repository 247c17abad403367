/*
 * Builds the lucky spin, shop and settings popups of the menu. Each builder adds the popup's
 * behaviour to a new screen root, then builds the card and wires buttons and labels to that
 * behaviour. The wheel's rewards, weights and places are lists that go together by index. Shop
 * rows come from one shared helper that returns the row and its button; the offer behaviour is
 * added to the row afterwards and only then connected to the button.
 */
#include <cmath>
#include <string>

#include <glm/trigonometric.hpp>

#include "platform/scene/engine.h"
#include "platform/ui/animated_view.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_kit.h"
#include "platform/ui/ui_text.h"
#include "tilematch/menu/menu_screens.h"
#include "tilematch/menu/reward_items.h"
#include "tilematch/menu/setting_popup.h"
#include "tilematch/menu/shop_popup.h"
#include "tilematch/menu/spin_popup.h"
#include "tilematch/menu/wheel_graphic.h"
#include "tilematch/screens/popup_parts.h"
#include "tilematch/screens/screen_widgets.h"
#include "tilematch/screens/tile_match_style.h"

namespace tilematch {

using platform::Color;
using platform::Engine;
using platform::SceneObject;
namespace colors = tm_colors;

namespace {

constexpr float kWheelSide = 760.0f;

// The wheel's rewards and weights: settings of the screen.
void SetWheelRewards(SpinPopup& spin) {
    // Entry i of this list goes with weight i below and with place i made by BuildWheel. A change
    // in the number of rewards has to be made in the weights, the segment colours and the loop
    // over the places as well.
    spin.listDatas = {{SHOPITEM::COIN, 20, 0},  {SHOPITEM::UNDO, 1, 0},
                      {SHOPITEM::COIN, 50, 0},  {SHOPITEM::SUGGEST, 1, 0},
                      {SHOPITEM::COIN, 100, 0}, {SHOPITEM::SHUFFLE, 1, 0},
                      {SHOPITEM::COIN, 200, 0}, {SHOPITEM::COIN, 30, 0}};
    // The weights add up to 100: seven times 10, plus 30 for the last entry, the 30 coins.
    spin.listPercents = {10, 10, 10, 10, 10, 10, 10, 30};
}

SceneObject* BuildWheel(Engine& engine, SceneObject* card, SpinPopup& spin) {
    SceneObject* wheel = platform::MakeUiNode(engine, "Wheel", card, {0.5f, 0.5f},
                                              {kWheelSide, kWheelSide}, {0, 90});
    auto* face = wheel->AddBehaviour<WheelGraphic>();
    // Four colours used twice in the same order, so no two neighbours match, not even the last and
    // the first where the circle closes.
    face->segmentColors = {Color::Hex(0xff7a45), Color::Hex(0xffd166), Color::Hex(0x4fc3f7),
                           Color::Hex(0x81e07a), Color::Hex(0xff7a45), Color::Hex(0xffd166),
                           Color::Hex(0x4fc3f7), Color::Hex(0x81e07a)};
    for (int i = 0; i < 8; ++i) {
        // Place i sits i steps clockwise from the top; turning the wheel by 45 i degrees
        // (counter-clockwise) brings it under the pointer.
        const float a = glm::radians(45.0f * static_cast<float>(i));
        // Sine for x and cosine for y measure the angle clockwise from the top. The radius is 760
        // * 0.3 = 228, so place 0 is at (0, 228) and place 2, at 90 degrees, is at (228, 0).
        const glm::vec2 at{std::sin(a) * kWheelSide * 0.3f, std::cos(a) * kWheelSide * 0.3f};
        SceneObject* place = platform::MakeUiNode(engine, "Place" + std::to_string(i), wheel,
                                                  {0.5f, 0.5f}, {140, 160}, at);
        // Each place is turned clockwise by its own angle so that its top points outwards. Place 2
        // has -90 degrees; when the wheel turns by +90 the two cancel out and the reward stands
        // upright under the pointer.
        place->setLocalEulerAngles({0.0f, 0.0f, -45.0f * static_cast<float>(i)});
        auto* view = place->AddBehaviour<platform::AnimatedView>();
        view->startScale = 0.3f;
        view->ease = platform::Ease::OutBack;
        // Places start hidden, and the push below keeps them in index order for the popup.
        place->SetActive(false);
        spin.listItemsPos.push_back(place);
    }
    spin.spinObj = wheel;
    // The pointer belongs to the card, not to the wheel, so it stays still while the wheel turns.
    // Its y is the wheel's centre plus its radius less an overlap: 90 + 380 - 20 = 450.
    MakeGlyph(engine, "Pointer", card, {0.5f, 0.5f}, {120, 130}, {0, 90 + kWheelSide / 2 - 20},
              Glyph::Pointer, colors::kRed);
    return wheel;
}

}  // namespace

SpinPopup* BuildSpinPopup(Engine& engine, SceneObject* canvas) {
    SceneObject* root = MakeScreenRoot(engine, "SpinPopup", canvas);
    auto* spin = root->AddBehaviour<SpinPopup>();
    SetWheelRewards(*spin);
    SceneObject* card =
        MakePanelCard(engine, "SpinPanel", root, {1000, 1360}, {0, 0}, "Lucky Spin");
    spin->popup = card;
    BuildWheel(engine, card, *spin);
    // The popup keeps all three of its buttons in fields, and their holders are not switched on in
    // this builder, unlike those of the shop and settings popups.
    spin->btnWatchAds =
        MakePopButton(engine, "BtnSpinVideo", card, {0.5f, 0.0f}, {400, 150}, {-215, 60}, "Free",
                      "play", colors::kOrange, [spin] { spin->TouchWatchAds(); });
    // The label is made from the price constant, so it follows when SPIN_PRICE changes.
    spin->btnSpinCoin = MakePopButton(engine, "BtnSpinCoin", card, {0.5f, 0.0f}, {400, 150},
                                      {215, 60}, std::to_string(Config::SPIN_PRICE), "coin",
                                      colors::kGreen, [spin] { spin->TouchSpinCoin(); });
    spin->btnClose =
        MakePopButton(engine, "BtnSpinClose", card, {1.0f, 1.0f}, {120, 120}, {-20, -20}, "",
                      "cross", colors::kRed, [spin] { spin->TouchClose(); });
    // The blocker comes last so that it lies above the card and its buttons.
    spin->lockGroup = MakeInputBlocker(engine, root);
    return spin;
}

namespace {

// What a caller needs to finish a row: the node that will carry the offer behaviour and the button
// to connect to it. Both are plain pointers to objects that belong to the scene.
struct ShopRow {
    SceneObject* node;
    platform::Button* button;
};

// Rows are 200 apart and 180 high, which leaves 20 between them. Row 0 sits at y = -170 and row 5
// at -170 - 1000 = -1170, so each caller must pass a row number of its own.
ShopRow MakeShopRow(Engine& engine, SceneObject* card, int row, SHOPITEM kind,
                    const std::string& title, const std::string& buttonLabel,
                    const std::string& buttonIcon, Color buttonColor) {
    SceneObject* node =
        platform::MakeUiNode(engine, "ShopRow" + std::to_string(row), card, {0.5f, 1.0f},
                             {880, 180}, {0, -170.0f - 200.0f * static_cast<float>(row)});
    platform::UiImage* back =
        platform::AddImage(node, Color(1, 1, 1, 0.7f), platform::UiShape::RoundedRect, 36.0f);
    back->outlineWidth = 4.0f;
    back->outlineColor = Color::Hex(0xf3c98b);
    back->raycastTarget = false;
    SceneObject* place =
        platform::MakeUiNode(engine, "Picture", node, {0.0f, 0.5f}, {140, 150}, {20, 0});
    // Only the kind matters for this picture. The count of 0 would show as "+0", so that label is
    // hidden on the next line, found by the names "Item" and "Count" that ShowRewardItem gives.
    ShowRewardItem(engine, place, {kind, 0, 0});
    place->FindInChildren("Item")->FindInChildren("Count")->SetActive(false);
    MakeInkLabel(engine, "Title", node, {0.0f, 0.5f}, {340, 90}, {180, 0}, title, 50)->align =
        platform::TextAlign::Left;
    // No click handler is passed because the behaviour that handles the purchase does not exist
    // yet; callers add a listener once they have put it on the row.
    platform::Button* button = platform::MakeButton(
        engine, "BtnBuy" + std::to_string(row), node, {1.0f, 0.5f}, {300, 130}, {-20, 0},
        buttonLabel, buttonIcon, buttonColor, nullptr, TileMatchUiStyle());
    return {node, button};
}

void AddCoinOffers(Engine& engine, SceneObject* card) {
    ShopRow free =
        MakeShopRow(engine, card, 0, SHOPITEM::COIN, "Free +50", "Free", "", colors::kGreen);
    auto* freeCoin = free.node->AddBehaviour<ItemShop_FreeCoin>();
    // The amount here and the "+50" in the row's title are written separately and have to be
    // changed together. The same holds for the video offer's 40.
    freeCoin->data = {SHOPITEM::COIN, 50, 0};
    freeCoin->button = free.button;
    free.button->onClick.AddListener([freeCoin] { freeCoin->TouchBuy(); });

    ShopRow video =
        MakeShopRow(engine, card, 1, SHOPITEM::COIN, "Video +40", "10", "play", colors::kOrange);
    auto* videoCoin = video.node->AddBehaviour<ItemShop_VideoCoin>();
    videoCoin->data = {SHOPITEM::COIN, 40, 0};
    videoCoin->button = video.button;
    // The button's own label doubles as the counter, so the "10" given above is just its starting
    // text.
    videoCoin->txtCount = ButtonLabel(video.button);
    video.button->onClick.AddListener([videoCoin] { videoCoin->TouchBuy(); });
}

void AddItemOffers(Engine& engine, SceneObject* card) {
    const struct {
        SHOPITEM kind;
        const char* name;
        int count;
        // Undo is offered twice: one for 100, or three for 250 instead of 300.
        int price;
    } offers[] = {{SHOPITEM::UNDO, "Undo", 1, 100},
                  {SHOPITEM::SUGGEST, "Suggest", 1, 100},
                  {SHOPITEM::SHUFFLE, "Shuffle", 1, 100},
                  {SHOPITEM::UNDO, "Undo", 3, 250}};
    // The bound must equal the number of offers. Rows start at 2 because the coin offers take rows
    // 0 and 1.
    for (int i = 0; i < 4; ++i) {
        const auto& offer = offers[i];
        ShopRow row =
            MakeShopRow(engine, card, 2 + i, offer.kind, offer.name, "0", "coin", colors::kBlue);
        auto* item = row.node->AddBehaviour<ItemShop>();
        item->data = {offer.kind, offer.count, offer.price};
        // The row is made with "0" as its button text; the real price is in data, and the popup
        // item gets the label to show it.
        item->txtPrice = ButtonLabel(row.button);
        item->txtCount =
            MakeInkLabel(engine, "Count", row.node, {0.0f, 0.5f}, {120, 80}, {420, 0}, "x1", 50);
        row.button->onClick.AddListener([item] { item->TouchBuy(); });
    }
}

}  // namespace

ShopPopup* BuildShopPopup(Engine& engine, SceneObject* canvas) {
    SceneObject* root = MakeScreenRoot(engine, "ShopPopup", canvas);
    auto* shop = root->AddBehaviour<ShopPopup>();
    SceneObject* card = MakePanelCard(engine, "ShopPanel", root, {960, 1440}, {0, -40}, "Shop");
    shop->popup = card;
    AddCoinOffers(engine, card);
    AddItemOffers(engine, card);
    // The shop keeps no pointer to its close button, so the holder is switched on here at once.
    PopHolder(MakePopButton(engine, "BtnShopClose", card, {1.0f, 1.0f}, {120, 120}, {-20, -20}, "",
                            "cross", colors::kRed, [shop] { shop->TouchClose(); }))
        ->SetActive(true);
    return shop;
}

SettingPopup* BuildSettingPopup(Engine& engine, SceneObject* canvas) {
    SceneObject* root = MakeScreenRoot(engine, "SettingPopup", canvas);
    auto* setting = root->AddBehaviour<SettingPopup>();
    SceneObject* card =
        MakePanelCard(engine, "SettingPanel", root, {900, 1240}, {0, 40}, "Settings");
    setting->popup = card;
    // MakeGlyphButton returns the icon and hands the button back through its last argument. Both
    // are needed: the icons go to the popup, the buttons serve to switch on the holders and carry
    // the off marks.
    platform::Button* sound = nullptr;
    platform::Button* music = nullptr;
    setting->icons.iconSound = MakeGlyphButton(
        engine, "BtnSound", card, {0.5f, 1.0f}, 200, {-130, -170}, Glyph::Speaker, colors::kBlue,
        [setting] { setting->TouchSound(); }, &sound);
    setting->icons.iconMusic = MakeGlyphButton(
        engine, "BtnMusic", card, {0.5f, 1.0f}, 200, {130, -170}, Glyph::Note, colors::kPurple,
        [setting] { setting->TouchMusic(); }, &music);
    PopHolder(sound)->SetActive(true);
    PopHolder(music)->SetActive(true);
    // The off marks are made as children of the buttons, after the icons, so they lie over them.
    setting->icons.crossSound = MakeOffMark(engine, &sound->object());
    setting->icons.crossMusic = MakeOffMark(engine, &music->object());
    // The last number of each entry is its height on the card. Steps of 180 with buttons 150 high
    // leave gaps of 30, and the colour-blind button below continues the step at -260 - 180 = -440.
    MakeButtonColumn(engine, card, {560, 150},
                     {
                         {"BtnSettingRate", "Rate Us", "star", colors::kOrange,
                          [setting] { setting->TouchRate(); }, 100},
                         {"BtnContact", "Contact", "heart", colors::kGreen,
                          [setting] { setting->TouchContact(); }, -80},
                         {"BtnFollow", "Follow", "plus", colors::kBlue,
                          [setting] { setting->TouchFollow(); }, -260},
                     });
    platform::Button* colourBlind = MakePopButton(
        engine, "BtnColourBlind", card, {0.5f, 0.5f}, {760, 150}, {0, -440}, ColourBlindCaption(),
        "check", colors::kPurple, [setting] { setting->TouchColourBlind(); });
    PopHolder(colourBlind)->SetActive(true);
    // The caption is worked out once when the button is built, so the popup keeps the label to be
    // able to change it after a tap.
    setting->txtColourBlind = ButtonLabel(colourBlind);
    PopHolder(MakePopButton(engine, "BtnSettingClose", card, {1.0f, 1.0f}, {120, 120}, {-20, -20},
                            "", "cross", colors::kRed, [setting] { setting->TouchClose(); }))
        ->SetActive(true);
    return setting;
}

}  // namespace tilematch
