/*
 * Lays out a shop list as cards and handles buying and choosing from it. On start the stored
 * unlocks are copied into the shared settings, then one card is built per item, so a card and its
 * item have the same index. A click runs selectBack, which may buy the item, stores the choice and
 * refreshes the two cards it affects. The subclasses supply the item list, the store key and the
 * way a purchase is recorded.
 */
#include "watersort/shop_list_managers.h"

#include "platform/core/key_value_store.h"
#include "platform/core/log.h"
#include "platform/ui/ui_icon.h"
#include "platform/ui/ui_kit.h"
#include "watersort/game_sc_manger.h"
#include "watersort/keys.h"
#include "watersort/shop_system_manager.h"
#include "watersort/shop_unlocks.h"
#include "watersort/ui_look.h"

namespace watersort {

using platform::AddImage;
using platform::MakeIcon;
using platform::MakeUiNode;

using platform::Prefs;

void ShopListBase::OnStart() {
    // The unlocks come first because BuildCards refreshes each card as it goes, and that reads
    // isOpened.
    ApplyStoredUnlocks(GameSettings());
    BuildCards();
}

void ShopListBase::BuildCards() {
    platform::SceneObject* parent = listParent.get();
    if (!parent) {
        return;
    }
    platform::Engine& e = engine();
    const std::vector<TubeBack>& list = items();
    for (int i = 0; i < static_cast<int>(list.size()); ++i) {
        // Two columns, with the integer division i / 2 giving the row. For i = 3 the card is at x
        // = 118 and y = -10 - 250 * 1 = -260, beside card 2.
        const glm::vec2 position{(i % 2 == 0 ? -118.0f : 118.0f), -10.0f - 250.0f * (i / 2)};
        platform::SceneObject* shadow =
            MakeUiNode(e, "CardShadow" + std::to_string(i), parent, {0.5f, 1.0f}, {210, 232},
                       position + glm::vec2(0, -6));
        AddImage(shadow, platform::Color(0, 0, 0, 0.25f), platform::UiShape::RoundedRect, 18.0f)
            ->raycastTarget = false;
        platform::SceneObject* card =
            MakeUiNode(e, "Card" + std::to_string(i), parent, {0.5f, 1.0f}, {210, 232}, position);
        auto* face =
            AddImage(card, platform::Color(1, 1, 1, 1), platform::UiShape::RoundedRect, 18.0f);
        face->gradientBottom = platform::Color(0.88f, 0.92f, 1.0f, 1.0f);
        face->outlineWidth = 4.0f;
        face->outlineColor = platform::Color(0.60f, 0.72f, 1.0f, 1.0f);
        ShopCard built;
        built.button = card->AddBehaviour<platform::Button>();
        built.button->targetGraphic = face;
        // The index is captured by value so that each button keeps its own; a reference to i would
        // dangle once the loop ends.
        built.button->onClick.AddListener([this, i] { selectBack(i); });
        platform::SceneObject* picture = MakeUiNode(
            e, "Picture", card, {0.5f, 1.0f}, {backgrounds() ? 170.0f : 120.0f, 150}, {0, -14});
        built.picture = picture->AddBehaviour<ui::SkinPreview>();
        built.picture->background = backgrounds();
        built.picture->styleIndex = list[i].templateSprite;
        platform::SceneObject* lock = MakeUiNode(e, "Lock", picture, {0.5f, 0.5f}, {56, 56});
        auto* lockIcon = lock->AddBehaviour<platform::UiIcon>();
        lockIcon->icon = platform::Icon::Lock;
        lockIcon->color = platform::Color(1, 1, 1, 0.95f);
        lockIcon->outlineWidth = 1.5f;
        built.lock = lock;
        // The label and the price row take the same spot at the foot of the card. RefreshCard
        // keeps one of them active: the label for an open item, the price row for a locked one.
        platform::SceneObject* labelBox =
            MakeUiNode(e, "Label", card, {0.5f, 0.0f}, {190, 46}, {0, 12});
        built.label = labelBox->AddBehaviour<platform::UiText>();
        built.label->fontSize = 30.0f;
        built.label->bold = true;
        built.label->color = ui::colours::kInk;
        platform::SceneObject* priceRow =
            MakeUiNode(e, "PriceRow", card, {0.5f, 0.0f}, {150, 46}, {0, 12});
        // The row lies over the card's button, so its image is kept out of raycasts and doesn't
        // take the click.
        AddImage(priceRow, ui::colours::kGold, platform::UiShape::RoundedRect, 23.0f)
            ->raycastTarget = false;
        auto* coin = MakeIcon(e, "Coin", priceRow, "coin", platform::Color::Hex(0xFFF1A8), 0.8f,
                              {-46, 0}, ui::Style());
        (void)coin;
        platform::SceneObject* priceBox =
            MakeUiNode(e, "Price", priceRow, {0.5f, 0.5f}, {90, 40}, {16, 0});
        built.price = priceBox->AddBehaviour<platform::UiText>();
        built.price->fontSize = 28.0f;
        built.price->bold = true;
        built.price->color = ui::colours::kInk;
        built.priceRow = priceRow;
        platform::SceneObject* mark =
            MakeUiNode(e, "SelectionMark", card, {1.0f, 1.0f}, {48, 48}, {8, 8});
        AddImage(mark, ui::colours::kGreen, platform::UiShape::Circle)->raycastTarget = false;
        MakeIcon(e, "Check", mark, "check", ui::colours::kWhite, 0.6f, {0, 0}, ui::Style());
        built.selectionMark = mark;
        // The card has to be in the list before RefreshCard runs, or the range check there would
        // skip it.
        cards.push_back(built);
        RefreshCard(i);
    }
}

// Works out the whole look of a card from the item's isOpened flag and the stored selection, so it
// can be called again after either changes.
void ShopListBase::RefreshCard(int index) {
    // Checked against the cards, since the index may be an old one read from the store, or the
    // cards may not have been built for want of a parent.
    if (index < 0 || index >= static_cast<int>(cards.size())) {
        return;
    }
    const TubeBack& item = items()[index];
    ShopCard& card = cards[index];
    // With nothing stored the selection reads as 0, the item that ApplyStoredUnlocks opens without
    // a purchase.
    const bool selected = Prefs::GetInt(key(), 0) == index;
    if (card.picture) {
        card.picture->locked = !item.isOpened;
    }
    if (card.lock) {
        card.lock->SetActive(!item.isOpened);
    }
    if (card.label) {
        card.label->text = selected ? "Selected" : "Use";
        card.label->object().SetActive(item.isOpened);
        card.label->color = selected ? platform::Color::Hex(0x2E8B57) : ui::colours::kInk;
    }
    if (card.priceRow) {
        card.priceRow->SetActive(!item.isOpened);
    }
    if (card.price) {
        card.price->text = std::to_string(item.coinsNumber_To_Unlock);
    }
    if (card.selectionMark) {
        card.selectionMark->SetActive(item.isOpened && selected);
    }
}

void ShopListBase::selectBack(int index) {
    std::vector<TubeBack>& list = items();
    if (index < 0 || index >= static_cast<int>(list.size())) {
        return;
    }
    TubeBack& item = list[index];
    if (!item.isOpened) {
        // A balance equal to the price is enough: 100 coins buy an item costing 100 and leave 0.
        // When it falls short, the stored selection stays as it was.
        if (CoinBalance() < item.coinsNumber_To_Unlock) {
            OnTooPoor();
            if (ShopSystem_Manager::instance) {
                ShopSystem_Manager::instance->ShowNotEnoughPanel();
            }
            return;
        }
        // The flag lives in the shared settings, where RefreshCard sees it below; StoreBought
        // keeps the purchase for the next start.
        item.isOpened = true;
        StoreBought(index);
        SetCoinBalance(CoinBalance() - item.coinsNumber_To_Unlock);
        // Has to follow SetCoinBalance, because the panel reads the balance again for its text.
        if (ShopSystem_Manager::instance) {
            ShopSystem_Manager::instance->UpdateCoinsSHopPanel();
        }
    }
    // Read before the key is overwritten, so that the card losing the selection can be refreshed
    // too. Choosing the selected item again just refreshes the same card twice.
    const int previous = Prefs::GetInt(key(), 0);
    Prefs::SetInt(key(), index);
    Prefs::Save();
    RefreshCard(previous);
    RefreshCard(index);
    OnSelected(index);
}

std::string_view backgShopListManager::key() const {
    return kKeySelectedBack;
}

void backgShopListManager::StoreBought(int index) const {
    StoreBackgroundBought(index);
}

void backgShopListManager::OnSelected(int index) {
    if (previewSprite) {
        // The large picture uses templateSpritebg, while the small one on the card uses
        // templateSprite.
        previewSprite->styleIndex = items()[index].templateSpritebg;
    }
}

void backgShopListManager::OnTooPoor() {
    platform::LogInfo("not enough coins you have, please recharge your coins");
}

std::string_view tubeShopListManager::key() const {
    return kKeySelectedTube;
}

void tubeShopListManager::StoreBought(int index) const {
    StoreTubeBought(index);
}

}  // namespace watersort
