/*
 * Builds the controls for the three power-ups and connects them to the gameplay handler in both
 * directions: button presses call the handler, and the created buttons, counters, rings and panels
 * are stored in its fields. One table of kinds supplies the names, icons, colours and texts for
 * the round buttons, the tutorial cards and the offer pictures. Tutorials and buttons hang from
 * the HUD, the offer from the canvas. Panels, button nodes and hands are created inactive, and
 * showing them is left to other code. The pointing hands move by a small behaviour that remembers
 * its resting height.
 */
#include "parkingjam/power_up_panels.h"

#include <cmath>
#include <functional>
#include <numbers>
#include <string>

#include "parkingjam/gameplay_handler.h"
#include "parkingjam/ui_look.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_kit.h"
#include "platform/ui/ui_text.h"

namespace parkingjam {

using platform::Color;
using platform::SceneObject;

namespace {

const Color kInk = Color::Hex(0x23364A);
const Color kMuted = Color::Hex(0x5B6B7F);
const Color kGreen = Color::Hex(0x2FB45A);
const Color kPurple = Color::Hex(0x8E6CEF);
const Color kRed = Color::Hex(0xF0524F);
const Color kGold = Color::Hex(0xFFC53D);

// One power-up as the interface shows it.
struct Kind {
    // Also the prefix of node names, as in BarrierDisk, BarrierPowerUp and BarrierTutorialPanel,
    // so changing it renames the nodes of all three parts of the interface.
    const char* name;  // object names
    const char* icon;
    Color color;
    const char* title;
    const char* line;
    const char* offerName;
};

// Position carries meaning: entries 0, 1 and 2 are picked by index when the handlers are wired,
// and the offer creates its pictures in this order. Reordering the table would pair a picture and
// text with the wrong action.
const Kind kKinds[3] = {
    {"Barrier", "cone", Color::Hex(0xFF8A3D), "NO MORE BARRIERS!",
     "Every barrier vanishes for 6 seconds: drive right through.", "BARRIER BREAK"},
    {"Pedestrian", "walker", Color::Hex(0x3D8BFD), "STOP THE WALKERS!",
     "Everyone on foot stands still for 6 seconds.", "FREEZE WALKERS"},
    {"Hammer", "hammer", Color::Hex(0xE0457B), "THE HAMMER!",
     "Tap any car in the lot and smash it out of the way.", "HAMMER"},
};

// Passed by const reference, yet the engine and handler stay modifiable because the members are
// references. Both must outlive the building.
struct Builder {
    platform::Engine& engine;
    GameplayHandler& handler;
};

// Does nothing for an object without a RectTransform.
void SetAnchoredY(SceneObject* o, float y) {
    if (auto* rect = o->GetBehaviour<platform::RectTransform>()) {
        rect->anchoredPosition.y = y;
    }
}

// A round disk of the power-up's colour with its icon in white.
SceneObject* Disk(const Builder& b, SceneObject* parent, const Kind& kind, glm::vec2 anchor,
                  float size, glm::vec2 at) {
    SceneObject* disk = platform::MakeUiNode(b.engine, std::string(kind.name) + "Disk", parent,
                                             anchor, {size, size}, at);
    platform::UiImage* face = platform::AddImage(disk, kind.color, platform::UiShape::Circle);
    // The outline scales with the disk: 10 units at size 200 on a tutorial card, 11.5 at size 230
    // in the offer.
    face->outlineWidth = size * 0.05f;
    face->outlineColor = Color::White();
    // Lets presses pass through the picture to whatever lies beneath it.
    face->raycastTarget = false;
    platform::MakeIcon(b.engine, "Icon", disk, kind.icon, Color::White(), 0.62f, {0, 0}, Style());
    return disk;
}

// A white hand pointing down at the top of parent, with a soft shadow; hidden.
SceneObject* PointingHand(const Builder& b, SceneObject* parent) {
    SceneObject* hand =
        platform::MakeUiNode(b.engine, "Hand", parent, {0.5f, 1.0f}, {150, 150}, {-40, 110});
    // Made before the white icon, so it is drawn beneath it, shifted 6 units right and 6 down.
    platform::MakeIcon(b.engine, "Shadow", hand, "hand", Color(0, 0, 0, 0.35f), 1.0f, {6, -6},
                       Style());
    platform::MakeIcon(b.engine, "Icon", hand, "hand", Color::White(), 1.0f, {0, 0}, Style());
    hand->AddBehaviour<PointerBob>();
    // Moved to the front of the button's children, ahead of the icon MakeButton added; code that
    // reads the button's first child depends on this place.
    hand->SetSiblingIndex(0);
    hand->SetActive(false);
    return hand;
}

// Says where in the handler the new controls are stored. The pointers refer to the handler's own
// fields, and BuildSlot writes through them.
struct Slot {
    GameplayHandler::ButtonRef* button;
    GameplayHandler::TextRef* count;
    platform::Ref<platform::UiImage>* fillBar;  // none for the hammer
    std::function<void()> use;
};

// A round button in a node of its own (its shadow hides with it) ringed by the time left.
void BuildSlot(const Builder& b, SceneObject* hud, const Kind& kind, float x, const Slot& slot) {
    SceneObject* node = platform::MakeUiNode(b.engine, std::string(kind.name) + "PowerUp", hud,
                                             {0.0f, 0.0f}, {196, 196}, {x, 250});
    // Ring and fill are 196 wide and lie beneath a button of 160, so a band of 18 units shows
    // around it. They are created before the button to stay under it.
    SceneObject* ringNode =
        platform::MakeUiNode(b.engine, "TimeRing", node, {0.5f, 0.5f}, {196, 196});
    platform::AddImage(ringNode, kInk.WithAlpha(0.55f), platform::UiShape::Circle)->raycastTarget =
        false;
    SceneObject* fillNode =
        platform::MakeUiNode(b.engine, "Fill", ringNode, {0.5f, 0.5f}, {196, 196});
    platform::UiImage* ring = platform::AddImage(fillNode, kGold, platform::UiShape::Circle);
    ring->raycastTarget = false;
    // A radial fill starting at the top, so changing the fill amount sweeps the gold band around
    // the dark one.
    ring->fillMethod = platform::UiFillMethod::Radial;
    ring->fillOrigin = platform::UiFillOrigin::Top;
    platform::Button* button =
        platform::MakeButton(b.engine, "Button", node, {0.5f, 0.5f}, {160, 160}, {0, 0}, "",
                             kind.icon, kind.color, slot.use, Style());
    PointingHand(b, &button->object());
    *slot.count = platform::MakeBadge(b.engine, &button->object(), "0", kRed, Style());
    *slot.button = button;
    // The hammer passes null because it has no running time; its ring is still built but the
    // handler gets no reference to it.
    if (slot.fillBar) {
        *slot.fillBar = ring;
    }
    // Hides the whole node, so ring, badge and hand go with the button.
    node->SetActive(false);
}

// The tutorial of one power-up: a card above the buttons; its button uses the power-up. The
// dim lies under the power-up buttons, so the one the hand points at can be pressed too.
void BuildTutorial(const Builder& b, SceneObject* hud, const Kind& kind,
                   GameplayHandler::ObjectRef& slot, std::function<void()> use) {
    SceneObject* card = platform::MakeModal(b.engine, std::string(kind.name) + "TutorialPanel", hud,
                                            {860, 760}, "", kInk, Style());
    // Raises the card by setting its height to 120, which leaves room for the power-up buttons at
    // the bottom of the HUD.
    SetAnchoredY(card, 120.0f);
    // Elements sit on the card by their edge at the anchor: tops from the top, the button's
    // bottom from the bottom.
    Disk(b, card, kind, {0.5f, 1.0f}, 200, {0, -45});
    platform::MakeLabel(b.engine, "Title", card, {0.5f, 1.0f}, {780, 90}, {0, -265}, kind.title, 60,
                        kInk);
    platform::UiText* line = platform::MakeLabel(b.engine, "Line", card, {0.5f, 1.0f}, {720, 150},
                                                 {0, -365}, kind.line, 42, kMuted);
    line->bold = false;
    platform::MakeButton(b.engine, "UseButton", card, {0.5f, 0.0f}, {460, 140}, {0, 60}, "Use it!",
                         "play", kGreen, std::move(use), Style());
    // MakeModal returns the card, and its parent is the full panel with the dim. The handler is
    // given the parent, so that one SetActive shows or hides both.
    slot = card->parent();
    card->parent()->SetActive(false);
}

void BuildOffer(const Builder& b, SceneObject* canvas) {
    GameplayHandler& h = b.handler;
    // Hung from the canvas rather than the HUD, unlike the tutorials.
    SceneObject* card = platform::MakeModal(b.engine, "PowerUpOffer", canvas, {860, 1100},
                                            "GET ONE MORE!", kInk, Style());
    // The close button sits on the card's corner, clear of the title.
    platform::MakeButton(
        b.engine, "CloseButton", card, {1.0f, 1.0f}, {104, 104}, {36, 36}, "", "cross", kRed,
        [&h] { h.ClosePowerUpOffer(); }, Style());
    // One picture per power-up, in the order of their ids; the offer shows the one it sells.
    SceneObject* pictures =
        platform::MakeUiNode(b.engine, "Pictures", card, {0.5f, 1.0f}, {780, 330}, {0, -170});
    for (const Kind& kind : kKinds) {
        // Each picture fills the same area and starts hidden, so exactly one should be active at a
        // time. Child 0 is the barriers, which is power-up id 1.
        SceneObject* picture = platform::MakeFillNode(b.engine, kind.name, pictures);
        Disk(b, picture, kind, {0.5f, 1.0f}, 230, {0, 0});
        platform::MakeLabel(b.engine, "Name", picture, {0.5f, 0.0f}, {760, 80}, {0, 0},
                            kind.offerName, 54, kind.color);
        picture->SetActive(false);
    }
    SceneObject* price =
        platform::MakeUiNode(b.engine, "Price", card, {0.5f, 1.0f}, {520, 110}, {0, -530});
    platform::AddImage(price, kGold.WithAlpha(0.22f), platform::UiShape::RoundedRect, 55)
        ->raycastTarget = false;
    SceneObject* coin =
        platform::MakeUiNode(b.engine, "Coin", price, {0.0f, 0.5f}, {84, 84}, {60, 0});
    platform::MakeIcon(b.engine, "CoinIcon", coin, "coin", kGold, 1.0f, {0, 0}, Style());
    // Placeholder text; the handler keeps the label so the real price can be written when the
    // offer opens.
    h.coinsAmountForPowerUpsPurchase =
        platform::MakeLabel(b.engine, "PriceText", price, {0.5f, 0.5f}, {370, 100}, {58, 0},
                            "0 COINS", 56, Color::Hex(0xC77800));
    // Measured from the card's bottom edge: the video button covers 70 to 200 and this one 240 to
    // 380, which leaves a gap of 40.
    platform::MakeButton(
        b.engine, "BuyButton", card, {0.5f, 0.0f}, {580, 140}, {0, 240}, "Buy", "coin", kGreen,
        [&h] { h.PurchasePowerUpWithCoins(); }, Style());
    platform::MakeButton(
        b.engine, "VideoButton", card, {0.5f, 0.0f}, {580, 130}, {0, 70}, "Watch a video", "play",
        kPurple, [&h] { h.onRewardForPowerUpsBtn(); }, Style());
    // White on the dim, just below the card.
    platform::UiText* toast = platform::MakeLabel(b.engine, "PowerUpToast", card, {0.5f, 0.0f},
                                                  {900, 80}, {0, -100}, "", 42, Color::White());
    // The text node itself is hidden too, so opening the offer does not show a toast by itself.
    toast->object().SetActive(false);
    h.powerupToast = toast;
    h.rewardedPanelForPowerUps = card->parent();
    card->parent()->SetActive(false);
}

}  // namespace

void BuildPowerUpPanels(platform::Engine& engine, GameplayHandler& handler, SceneObject* canvas) {
    const Builder b{engine, handler};
    GameplayHandler& h = handler;
    SceneObject* hud = h.HUD.get();
    // The HUD must already be set on the handler. Without it nothing is built, not even the offer,
    // and the handler's fields stay as they were.
    if (!hud) {
        return;
    }
    // Tutorials are created before the slots, because later siblings are drawn on top and receive
    // presses first. Swapping the two groups would put the dim over the buttons.
    BuildTutorial(b, hud, kKinds[0], h.barrierTutorialPanel, [&h] { h.DisableBarriersPowerUp(); });
    BuildTutorial(b, hud, kKinds[1], h.characterTutorialPanel,
                  [&h] { h.DisableGranniesPowerUp(); });
    BuildTutorial(b, hud, kKinds[2], h.hammerTutorialPanel, [&h] { h.HammerPowerUp(); });
    // Slots are 196 wide and 210 apart, at x = 60, 270 and 480, which leaves 14 units between
    // them.
    BuildSlot(b, hud, kKinds[0], 60,
              {&h.disableBarriersPowerUpBtn, &h.disableBarriersCount, &h.barriersFillBar,
               [&h] { h.DisableBarriersPowerUp(); }});
    BuildSlot(b, hud, kKinds[1], 270,
              {&h.disableGranniesPowerUpBtn, &h.disableGranniesCount, &h.granniesFillBar,
               [&h] { h.DisableGranniesPowerUp(); }});
    BuildSlot(b, hud, kKinds[2], 480,
              {&h.hammerPowerUpBtn, &h.hammerCount, nullptr, [&h] { h.HammerPowerUp(); }});
    BuildOffer(b, canvas);
}

void PointerBob::OnEnable() {
    if (auto* rect = object().GetBehaviour<platform::RectTransform>()) {
        // The resting height is read only the first time. A hand hidden in mid-bob is still
        // displaced, and reading it again on the next showing would make it creep upwards.
        if (!rested_) {
            restY_ = rect->anchoredPosition.y;
            rested_ = true;
        }
    }
}

void PointerBob::OnUpdate() {
    auto* rect = object().GetBehaviour<platform::RectTransform>();
    if (!rect) {
        return;
    }
    // Unscaled time keeps the hand moving while the game is paused by a time scale of 0.
    const double t = engine().clock().unscaledTime * static_cast<double>(cyclesPerSecond);
    const float wave = static_cast<float>(std::sin(2.0 * std::numbers::pi * t));
    // The absolute value turns each sine cycle into two hops, so 1.6 cycles give 3.2 hops a
    // second, and the hand never goes below its rest. With a rest of 110 and an amplitude of 18 it
    // moves between 110 and 128.
    rect->anchoredPosition.y = restY_ + amplitude * std::abs(wave);
}

}  // namespace parkingjam
