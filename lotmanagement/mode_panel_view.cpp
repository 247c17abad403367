/*
 * Builds the mode-unlock panel as a tree of interface nodes and hands the parts that change later
 * to PurchasePanel through its fields. Unlock, video and mode presses go to that behaviour's
 * methods, while opening and closing go to the AnimatedView on the same node. The notices, the
 * congratulations card and the loading screen are built in full and left inactive, so showing one
 * means activating it. The panel itself is hidden at the end of the build, and the star button
 * shows it.
 */
#include "lotmanagement/mode_panel_view.h"

#include <string>

#include "lotmanagement/lot_ui_style.h"
#include "lotmanagement/purchase_panel.h"
#include "platform/ui/animated_view.h"
#include "platform/ui/button.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_kit.h"
#include "platform/ui/ui_text.h"
#include "view/view_effects.h"

namespace lotmanagement {

namespace {

using platform::Color;
using platform::SceneObject;

const Color kModeViolet = Color::Hex(0x7048E8);
const Color kCashGreen = Color::Hex(0x37B24D);
const Color kVideoOrange = Color::Hex(0xFF922B);
const Color kCloseRed = Color::Hex(0xF03E3E);
const Color kNotice = Color(0.08f, 0.1f, 0.16f, 0.9f);

// Both notices use the same place near the card's bottom edge, so they would cover each other if
// active together. Raycasts are off on the card and its text, so a notice takes no touches meant
// for what lies under it.
SceneObject* Notice(platform::Engine& engine, SceneObject* card, const std::string& name,
                    const std::string& text) {
    auto* back =
        platform::MakeCard(engine, name, card, {0.5f, 0.0f}, {700, 90}, {0, 110}, kNotice, 45);
    back->raycastTarget = false;
    platform::MakeFillLabel(engine, "Text", &back->object(), text, 44)->raycastTarget = false;
    back->object().SetActive(false);
    return &back->object();
}

// The mode button: its first child is the lock sign; usable once bought.
platform::Button* ModeButton(platform::Engine& engine, SceneObject* card, PurchasePanel& panel) {
    SceneObject* node =
        platform::MakeUiNode(engine, "CarEscapeMode", card, {0.5f, 0.5f}, {620, 170}, {0, 170});
    // Made before the label, as the lock has to be the node's first child. The label's box is 500
    // wide and centred at x = 50, so it starts at -200, to the right of the lock's centre at -240.
    platform::MakeIcon(engine, "Lock", node, "lock", Color::White(), 0.55f, {-240, 0},
                       LotUiStyle());
    platform::UiImage* face =
        platform::AddImage(node, kModeViolet, platform::UiShape::RoundedRect, 40);
    platform::MakeLabel(engine, "Label", node, {0.5f, 0.5f}, {500, 150}, {50, 0}, "CAR ESCAPE", 60,
                        Color::White())
        ->raycastTarget = false;
    auto* button = node->AddBehaviour<platform::Button>();
    button->targetGraphic = face;
    button->setInteractable(false);
    platform::Ref<PurchasePanel> self(&panel);
    button->onClick.AddListener([self] {
        if (self) {
            self->LevelSelection();
        }
    });
    return button;
}

// Returns the card inactive. Its OK button switches the card off again without destroying it, so
// it can be shown more than once.
SceneObject* Congratulations(platform::Engine& engine, SceneObject* card) {
    auto* back = platform::MakeCard(engine, "CongratsPanel", card, {0.5f, 0.5f}, {780, 560},
                                    {0, -40}, Color::Hex(0x2B8A3E), 48);
    platform::MakeLabel(engine, "Title", &back->object(), {0.5f, 0.5f}, {740, 200}, {0, 120},
                        "UNLOCKED!", 90, Color::White());
    platform::MakeLabel(engine, "Hint", &back->object(), {0.5f, 0.5f}, {740, 120}, {0, 0},
                        "Car Escape is yours", 50, Color(1, 1, 1, 0.9f), false);
    SceneObject* node = &back->object();
    // Switched on when the mode is bought: the glow turns from then on.
    AddBackLight(engine, node, {0.5f, 0.5f}, {0, 120}, 700, Color(1.0f, 0.9f, 0.4f, 0.4f), nullptr);
    platform::MakeButton(
        engine, "OkButton", node, {0.5f, 0.5f}, {360, 130}, {0, -170}, "OK", "check", kVideoOrange,
        [node] { node->SetActive(false); }, LotUiStyle());
    node->SetActive(false);
    return node;
}

}  // namespace

void BuildModePanel(platform::Engine& engine, SceneObject* canvas, SceneObject* overlays) {
    SceneObject* card = platform::MakeModal(engine, "PurchasePanel", canvas, {900, 1000},
                                            "NEW MODE", Color::Hex(0x5F3DC4), LotUiStyle());
    // MakeModal returns the inner card, while the AnimatedView is on its parent, so PurchasePanel
    // goes on the parent too.
    SceneObject* panelNode = card->parent();
    auto* view = panelNode->GetBehaviour<platform::AnimatedView>();
    auto* panel = panelNode->AddBehaviour<PurchasePanel>();
    panel->CarEscapeMode = ModeButton(engine, card, *panel);
    platform::Ref<PurchasePanel> self(panel);
    // The three wide buttons are stacked around the card's centre: the mode button covers y from
    // 85 to 255, this one -90 to 50 and the video button -270 to -130. The label reads the price
    // from PurchasePanel's constant, so the number is not repeated here.
    platform::MakeButton(
        engine, "UnlockButton", card, {0.5f, 0.5f}, {620, 140}, {0, -20},
        "UNLOCK " + std::to_string(PurchasePanel::kUnlockPrice), "coin", kCashGreen,
        [self] {
            if (self) {
                self->UnlockwithCoins();
            }
        },
        LotUiStyle());
    platform::MakeButton(
        engine, "VideoButton", card, {0.5f, 0.5f}, {620, 140}, {0, -200}, "FREE TRY", "play",
        kVideoOrange,
        [self] {
            if (self) {
                self->RewardedVideoCount();
            }
        },
        LotUiStyle());
    platform::MakeButton(
        engine, "CloseButton", card, {1.0f, 1.0f}, {110, 110}, {-20, -20}, "", "cross", kCloseRed,
        [view] {
            if (view) {
                view->Hide();
            }
        },
        LotUiStyle());
    panel->NoVideoAvail = Notice(engine, card, "NoVideoAvail", "No video available");
    panel->NoCoinsAvail = Notice(engine, card, "NoCoinsAvail", "Not enough cash");
    panel->CongratsPanel = Congratulations(engine, card);
    // The cover hangs on the overlays rather than on the card, so hiding the panel does not hide
    // it.
    panel->LoadingScreen =
        &platform::MakeCover(engine, "ModeLoadingScreen", overlays, Color::Hex(0x5F3DC4))->object();
    platform::MakeFillLabel(engine, "Loading", panel->LoadingScreen.get(), "Loading...", 80);
    AddSpinner(engine, panel->LoadingScreen.get(), {0.5f, 0.5f}, {0, -200}, 120,
               Color(1, 1, 1, 0.85f));
    panel->LoadingScreen->SetActive(false);
    view->HideImmediately();

    platform::Ref<platform::AnimatedView> opener(view);
    platform::MakeButton(
        engine, "ModesButton", canvas, {1.0f, 1.0f}, {110, 110}, {-316, -50}, "", "star",
        kModeViolet,
        [opener] {
            if (opener) {
                opener->Show();
            }
        },
        LotUiStyle());
}

}  // namespace lotmanagement
