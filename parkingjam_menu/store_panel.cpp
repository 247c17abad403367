/*
 * Builds the store panel: a header with coin and cash counters, three tab buttons and the three
 * tab contents they switch between. BuildStorePanel attaches StoreScript and Store, then fills the
 * references that they and Tarn_MainMenu use later, so this code sets up the objects and the
 * behaviours run them. Taps on an item card go to StoreScript, while taps on tabs and cash offers
 * go to the menu. Array positions are the contract between the two sides: tab, panel and card
 * indices here must match those the behaviours use.
 */
#include <string>

#include "parkingjam_menu/menu_parts.h"
#include "parkingjam_menu/store_art.h"
#include "parkingjam_menu/store_script.h"
#include "parkingjam_menu/tarn_main_menu.h"
#include "platform/ui/button.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_kit.h"
#include "platform/ui/ui_text.h"
#include "shell/progress/store_catalogue.h"

namespace menu_parts {
namespace {

using platform::Color;
using platform::Engine;
using platform::SceneObject;

// A card of the store: picture, name, and one of three states (chosen, choose, price).
StoreItem* ItemCard(Engine& e, SceneObject* panel, StoreScript& store, CardType type, int index,
                    glm::vec2 at) {
    const bool vehicle = type == CardType::Vehicle;
    auto* face = platform::MakeCard(e, (vehicle ? "Vehicle" : "Trail") + std::to_string(index),
                                    panel, {0.5f, 0.5f}, {280, 430}, at, Color::White(), 36);
    face->outlineWidth = 5;
    face->outlineColor = Color::Hex(0xdee2e6);
    face->raycastTarget = false;
    SceneObject* node = &face->object();
    SceneObject* art = platform::MakeUiNode(e, "Art", node, {0.5f, 1.0f}, {240, 240}, {0, -20});
    if (vehicle) {
        store_art::DrawLook(e, art, index);
    } else {
        store_art::DrawTrail(e, art, index);
    }
    // The names are read without the wrap that store_art applies, so index must be a real
    // catalogue entry; ItemsTab passes 0 to 5.
    const auto entry = static_cast<std::size_t>(index);
    const char* name =
        vehicle ? store_catalogue::kLooks[entry].name : store_catalogue::kTrails[entry].name;
    platform::MakeLabel(e, "Name", node, {0.5f, 0.0f}, {260, 60}, {0, 135}, name, 40, kInk);

    auto* item = node->AddBehaviour<StoreItem>();
    item->_cardType = type;
    item->indx = index;
    // The button callback keeps a Ref and tests it on each tap, so a tap does nothing once the
    // script is gone.
    platform::Ref<StoreScript> script(&store);
    // The price button and the choose button share this callback. StoreScript looks at the saved
    // locked flag to decide between buying and selecting, so the card needs no state of its own
    // here.
    auto choose = [script, vehicle, index] {
        if (script) {
            vehicle ? script->ChooseVehiclePack(index) : script->ChooseTrail(index);
        }
    };
    // The price button, the choose button and the "In use" plate occupy the same 240 x 100 spot.
    // StoreItem::ShowState keeps one of them active at a time; without it they would lie on top of
    // each other.
    auto* priceBtn = menu_parts::MakeButton(e, "PriceButton", node, {0.5f, 0.0f}, {240, 100},
                                            {0, 25}, "", "", kOrange, choose);
    // The "0" is a placeholder that StoreItem::LoadPrice replaces with the price from the menu's
    // arrays.
    item->_pricetxt = platform::MakeLabel(e, "Price", &priceBtn->object(), {0.6f, 0.5f}, {150, 80},
                                          {0, 0}, "0", 42, Color::White());
    menu_parts::MakeIcon(e, "Coin", &priceBtn->object(), "coin", Color::Hex(0xffc53d), 0.6f,
                         {-75, 0});
    item->_priceBtn = &priceBtn->object();
    item->_select = &menu_parts::MakeButton(e, "ChooseButton", node, {0.5f, 0.0f}, {240, 100},
                                            {0, 25}, "Choose", "", kBlue, choose)
                         ->object();
    auto* chosen =
        platform::MakeCard(e, "Chosen", node, {0.5f, 0.0f}, {240, 100}, {0, 25}, kGreen, 50);
    chosen->raycastTarget = false;
    platform::MakeLabel(e, "Label", &chosen->object(), {0.5f, 0.5f}, {220, 80}, {0, 0}, "In use",
                        40, Color::White());
    item->_selected = &chosen->object();
    return item;
}

// Lays out six cards in two rows of three and stores them in the StoreScript array for their type,
// where slot j holds the card of entry j. The count must stay equal to the size of those arrays.
SceneObject* ItemsTab(Engine& e, SceneObject* card, StoreScript& store, CardType type) {
    SceneObject* panel =
        platform::MakeUiNode(e, type == CardType::Vehicle ? "VehiclesPanel" : "TrailsPanel", card,
                             {0.5f, 0.5f}, {940, 1000}, {0, -130});
    auto& items = type == CardType::Vehicle ? store.vehicle_items : store.trail_items;
    for (int j = 0; j < 6; ++j) {
        // The column is j % 3 and the first three cards form the upper row: card 4 lands at x 0, y
        // -235. Cards are 280 wide at a step of 300, which leaves gaps of 20.
        const glm::vec2 at{-300.0f + 300.0f * static_cast<float>(j % 3), j < 3 ? 235.0f : -235.0f};
        items[static_cast<std::size_t>(j)] = ItemCard(e, panel, store, type, j, at);
    }
    return panel;
}

SceneObject* CashTab(Engine& e, SceneObject* card, Tarn_MainMenu& menu) {
    SceneObject* panel =
        platform::MakeUiNode(e, "CashPanel", card, {0.5f, 0.5f}, {940, 1000}, {0, -130});
    // These figures are only what the player reads. The tap passes just the id, and
    // Tarn_MainMenu::PurchaseCashByCoins holds its own amounts for ids 1 to 3, so a change to an
    // offer has to be made in both places.
    const struct {
        int id;
        int cash;
        int coins;
    } offers[] = {{1, 100, 3000}, {2, 200, 5000}, {3, 350, 7000}};
    for (int k = 0; k < 3; ++k) {
        const auto& o = offers[k];
        // Rows sit at y 300, 0 and -300; at a height of 250 that leaves 50 between them.
        auto* face = platform::MakeCard(e, "Offer" + std::to_string(o.id), panel, {0.5f, 0.5f},
                                        {880, 250}, {0, 300.0f - 300.0f * k}, Color::White(), 40);
        face->outlineWidth = 5;
        face->outlineColor = Color::Hex(0xdee2e6);
        face->raycastTarget = false;
        auto* cash =
            platform::MakeLabel(e, "Cash", &face->object(), {0.0f, 0.5f}, {420, 90}, {50, 35},
                                std::to_string(o.cash) + " cash", 54, Color::Hex(0x2b8a3e));
        cash->align = platform::TextAlign::Left;
        auto* note = platform::MakeLabel(e, "Note", &face->object(), {0.0f, 0.5f}, {420, 60},
                                         {50, -45}, "for Lot Management", 34, kGrey, false);
        note->align = platform::TextAlign::Left;
        // The callback runs long after this function has returned, so it captures a copy of the id
        // rather than the reference into the local table.
        const int id = o.id;
        auto* buy = menu_parts::MakeButton(
            e, "BuyButton", &face->object(), {1.0f, 0.5f}, {300, 120}, {-40, 0}, "", "", kOrange,
            OnMenu(&menu, [id](Tarn_MainMenu& m) { m.PurchaseCashByCoins(id); }));
        platform::MakeLabel(e, "Price", &buy->object(), {0.6f, 0.5f}, {200, 90}, {0, 0},
                            std::to_string(o.coins), 44, Color::White());
        menu_parts::MakeIcon(e, "Coin", &buy->object(), "coin", Color::Hex(0xffc53d), 0.6f,
                             {-100, 0});
    }
    return panel;
}

}  // namespace

// StoreScript sits on the panel and Store on the card inside it. The tab index i is used for the
// title, for btnsArr and for the argument of OpenStorePanel, and panelsArr is filled in the same
// order, so reordering the tabs means changing them together.
void BuildStorePanel(Engine& e, SceneObject* canvas, Tarn_MainMenu& menu) {
    SceneObject* card = MakePanel(e, "StorePanel", canvas, {1000, 1640}, "Store");
    SceneObject* panel = PanelOf(card);
    auto* store = panel->AddBehaviour<StoreScript>();
    auto* counters = card->AddBehaviour<Store>();
    counters->availableCoinsText = menu_parts::MakeCounterPill(
        e, "CoinsPill", card, {0.5f, 1.0f}, {-170, -200}, "coin", Color::Hex(0xffc53d));
    counters->availableCashText = menu_parts::MakeCounterPill(
        e, "CashPill", card, {0.5f, 1.0f}, {170, -200}, "plus", Color::Hex(0x40c057));
    // Lets Tarn_MainMenu::RefreshCounters update the header while the store is open, for example
    // after a purchase.
    menu.storeCounters = counters;
    const char* titles[] = {"Vehicles", "Trails", "Cash"};
    for (int i = 0; i < 3; ++i) {
        auto* tab =
            menu_parts::MakeButton(e, std::string(titles[i]) + "Tab", card, {0.5f, 1.0f},
                                   {290, 110}, {-305.0f + 305.0f * i, -330}, titles[i], "", kBlue,
                                   OnMenu(&menu, [i](Tarn_MainMenu& m) { m.OpenStorePanel(i); }));
        // Its first child is the highlight of the open tab.
        SceneObject* mark =
            platform::MakeUiNode(e, "Highlight", &tab->object(), {0.5f, 0.0f}, {200, 12}, {0, -14});
        platform::AddImage(mark, Color::Hex(0xffc53d), platform::UiShape::RoundedRect, 6)
            ->raycastTarget = false;
        // OpenStorePanel switches the highlight as child 0 of the button, so it has to come before
        // any child the button already has. It starts hidden until a tab is opened.
        mark->SetAsFirstSibling();
        mark->SetActive(false);
        menu.btnsArr[static_cast<std::size_t>(i)] = tab;
    }
    menu.panelsArr[0] = ItemsTab(e, card, *store, CardType::Vehicle);
    menu.panelsArr[1] = ItemsTab(e, card, *store, CardType::Trail);
    menu.panelsArr[2] = CashTab(e, card, menu);
}

}  // namespace menu_parts
