/*
 * Sells one help item for coins in a popup over the game. BuildBuyItemPopup creates the widgets
 * once and hands them to the screen object. OpenBuyItemPopup then fills them for the wanted item
 * and stores the offer, which TouchBuyItem later charges for, so opening has to come before
 * buying. TouchClose hides the card and, when that is done, lets the game go on. The coin balance
 * lives in Config and is shared with the rest of the program.
 */
#include "tilematch/buy_item_popup.h"

#include "platform/render/icons.h"
#include "platform/scene/engine.h"
#include "platform/ui/button.h"
#include "platform/ui/ui_graphic.h"
#include "platform/ui/ui_icon.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_kit.h"
#include "platform/ui/ui_text.h"
#include "tilematch/game_play_manager.h"
#include "tilematch/notification_popup.h"
#include "tilematch/screens/popup_parts.h"
#include "tilematch/screens/tile_match_style.h"
#include "tilematch/sound_manager.h"

namespace tilematch {

namespace {

const char* IconNameOf(ITEMHELP_TYPE type) {
    switch (type) {
        case ITEMHELP_TYPE::UNDO:
            return "undo";
        case ITEMHELP_TYPE::SUGGEST:
            return "bulb";
        case ITEMHELP_TYPE::SHUFFLE:
            return "shuffle";
    }
    // Reached only by a value outside the three enumerators; the undo icon then stands in.
    return "undo";
}

const char* TitleOf(ITEMHELP_TYPE type) {
    switch (type) {
        case ITEMHELP_TYPE::UNDO:
            return "Undo";
        case ITEMHELP_TYPE::SUGGEST:
            return "Suggest";
        case ITEMHELP_TYPE::SHUFFLE:
            return "Shuffle";
    }
    return "";
}

}  // namespace

std::string BuyItemPopup::Description(ITEMHELP_TYPE type) {
    switch (type) {
        case ITEMHELP_TYPE::UNDO:
            return "Tap to recall the first tile in the Display Bar";
        case ITEMHELP_TYPE::SUGGEST:
            return "Can automatically clear a group of tile one tapped";
        case ITEMHELP_TYPE::SHUFFLE:
            return "Tap to rearrange the order of tiles on the map";
    }
    return {};
}

void BuyItemPopup::OpenBuyItemPopup(ITEMHELP_TYPE type) {
    itemType = type;
    // The offer is one item at the fixed price. TouchBuyItem reads it from here and not from the
    // labels.
    offer = {ConvertItemHelpTypeToShopItem(type), 1, Config::COIN_PRICE_ITEM};
    if (txtCount) {
        txtCount->text = "x" + std::to_string(offer.countItem) + " ";
    }
    if (txtDescription) {
        txtDescription->text = Description(type);
    }
    if (txtTitle) {
        txtTitle->text = TitleOf(type);
    }
    // The icon field may hold either widget type, and each takes the picture differently: UiIcon
    // wants the looked-up icon, UiImage the name. With neither, the picture stays as it is.
    if (auto* shape = dynamic_cast<platform::UiIcon*>(icon)) {
        shape->icon = platform::IconNamed(IconNameOf(type));
    } else if (auto* image = dynamic_cast<platform::UiImage*>(icon)) {
        image->iconName = IconNameOf(type);
    }
    object().SetActive(true);
    // Clears a block that TouchClose may have set, so that the buttons answer again.
    SetBlocker(lockGroup, false);
    ShowView(popup);
    SoundManager::PlaySound_Popup();
}

void BuyItemPopup::TouchBuyItem() {
    // A balance equal to the price is enough and leaves 0 coins. With less, nothing is charged and
    // the popup stays open.
    if (Config::currCoin < offer.price) {
        NotificationPopup::AddNotification("Not enough Coin!");
        return;
    }
    // The price was checked above, so the balance cannot fall below zero here.
    Config::SetCoin(Config::currCoin - offer.price);
    Config::BuySucces_ItemShop(offer);
    // The popup also works without a running game; the purchase then counts in Config alone.
    if (GamePlayManager* game = GamePlayManager::instance) {
        game->SetFreeItem_Success();
    }
    NotificationPopup::AddNotification("Buy Success!");
}

void BuyItemPopup::TouchClose() {
    // Blocks input while the card is hiding, so a second tap cannot buy or close again.
    SetBlocker(lockGroup, true);
    HideView(popup);
    // The rest waits until the card is hidden: deactivating the object at once would cut the
    // hiding short. The callback holds this, so the popup must still exist when it runs.
    OnHiddenOnce(popup, [this] {
        SetBlocker(lockGroup, false);
        if (GamePlayManager* game = GamePlayManager::instance) {
            game->SetUnPause();
        }
        object().SetActive(false);
    });
}

// The texts and icon given here are only starting values, which OpenBuyItemPopup overwrites. The
// returned screen belongs to the root object under the canvas.
BuyItemPopup* BuildBuyItemPopup(platform::Engine& engine, platform::SceneObject* canvas) {
    platform::SceneObject* root = MakeScreenRoot(engine, "BuyItemPopup", canvas);
    auto* screen = root->AddBehaviour<BuyItemPopup>();
    platform::SceneObject* card = MakePanelCard(engine, "Card", root, {820, 900}, {0, 40}, "Undo");
    screen->popup = card;
    // The title label is made by MakePanelCard and has to be looked up by name. If it is not found
    // the field stays null, which OpenBuyItemPopup allows for.
    screen->txtTitle = card->FindInChildren("Title")
                           ? card->FindInChildren("Title")->GetBehaviour<platform::UiText>()
                           : nullptr;
    platform::SceneObject* disc =
        platform::MakeUiNode(engine, "IconDisc", card, {0.5f, 0.5f}, {260, 260}, {0, 160});
    platform::AddImage(disc, tm_colors::kBlue, platform::UiShape::Circle)->outlineWidth = 8;
    screen->icon =
        platform::MakeIcon(engine, "Icon", disc, "undo", platform::Color::White(), 0.62f);
    screen->txtCount =
        MakeInkLabel(engine, "TxtCount", card, {0.5f, 0.5f}, {300, 90}, {150, 40}, "x1 ", 64);
    screen->txtDescription =
        MakeInkLabel(engine, "TxtDescription", card, {0.5f, 0.5f}, {700, 170}, {0, -80}, "", 44);
    // The button shows the same constant that goes into the offer, so the price shown and the
    // price charged agree.
    platform::MakeButton(
        engine, "BtnBuy", card, {0.5f, 0.0f}, {440, 150}, {0, 80},
        std::to_string(Config::COIN_PRICE_ITEM), "coin", tm_colors::kGreen,
        [screen] { screen->TouchBuyItem(); }, TileMatchUiStyle());
    // A corner of 55 is half the button's side of 110, which makes it round.
    platform::MakeButton(
        engine, "BtnClose", card, {1.0f, 1.0f}, {110, 110}, {-10, -10}, "", "cross",
        tm_colors::kRed, [screen] { screen->TouchClose(); }, TileMatchUiStyle().WithCorner(55));
    screen->lockGroup = MakeInputBlocker(engine, root);
    return screen;
}

}  // namespace tilematch
