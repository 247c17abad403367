/*
 * Builds the game's screen interface on a HUD canvas and an overlay canvas, and stores the parts
 * that change in GameController's fields. The controller can then show, hide and fill them through
 * those fields, while taps travel the other way: button handlers call into the controller or the
 * touch manager. Pieces that belong to one situation, such as the offer, the tutorial and the
 * overlays, are built in full and left inactive.
 */
#include "lotmanagement/lot_hud.h"

#include <memory>
#include <string>

#include "lotmanagement/game_controller.h"
#include "lotmanagement/input_touch_manager.h"
#include "lotmanagement/lot_labels.h"
#include "lotmanagement/lot_ui_style.h"
#include "lotmanagement/mode_panel_view.h"
#include "platform/animation/animator.h"
#include "platform/animation/pulse_motion.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_kit.h"
#include "platform/ui/ui_text.h"
#include "view/view_effects.h"

namespace lotmanagement {

namespace {

using platform::Color;
using platform::SceneObject;

const Color kPanel = Color(0.06f, 0.09f, 0.16f, 0.72f);
const Color kCashGreen = Color::Hex(0x51CF66);
const Color kHomeBlue = Color::Hex(0x4C8DF6);
const Color kOfferOrange = Color::Hex(0xFF922B);
const Color kGold = Color::Hex(0xFFD43B);
const Color kOverlay = Color::Hex(0x2B8A3E);

// Answers the fill, not the track, since the fill is what changes with progress. Both cards share
// one size and a radius of half the height, so a bar 56 high gets radius 28 and round ends.
platform::UiImage* Bar(platform::Engine& engine, SceneObject* parent, glm::vec2 size,
                       glm::vec2 position, Color fillColor) {
    auto* track = platform::MakeCard(engine, "Track", parent, {0.5f, 0.5f}, size, position,
                                     Color(1, 1, 1, 0.25f), size.y / 2);
    track->raycastTarget = false;
    auto* fill = platform::MakeCard(engine, "Fill", &track->object(), {0.5f, 0.5f}, size, {0, 0},
                                    fillColor, size.y / 2);
    fill->fillMethod = platform::UiFillMethod::Horizontal;
    fill->fillOrigin = platform::UiFillOrigin::Left;
    fill->raycastTarget = false;
    return fill;
}

// Positions count from the anchored edge to the node's own edge. The whole bar is centred 105
// below the top: the cash pill by 50 + 110 / 2, the title by 57 + 96 / 2, Home by 45 + 120 / 2.
// Change a height and its offset together.
void BuildTopBar(platform::Engine& engine, GameController& controller, SceneObject* canvas) {
    SceneObject* cash =
        platform::MakeUiNode(engine, "CashPill", canvas, {0.0f, 1.0f}, {330, 110}, {36, -50});
    auto* back = platform::AddImage(cash, kPanel, platform::UiShape::RoundedRect, 60);
    back->raycastTarget = false;
    back->outlineWidth = 5;
    back->outlineColor = Color(1, 1, 1, 0.5f);
    platform::MakeIcon(engine, "CashIcon", cash, "coin", kGold, 0.75f, {-112, 0}, LotUiStyle());
    controller.CashText = platform::MakeLabel(engine, "CashText", cash, {0.5f, 0.5f}, {220, 100},
                                              {42, 0}, "0", 58, Color::White());
    controller.CashText->raycastTarget = false;
    // The animator sits on the pill's node, so the pulse takes the backing, coin and number as
    // one. CashTextAni lasts 0.35 s and does not loop.
    auto* animator = cash->AddBehaviour<platform::Animator>();
    animator->AddState("Idle");
    animator->AddStateMotion("CashTextAni",
                             std::make_unique<platform::PulseMotion>(platform::PulseSettings{1.2f}),
                             0.35f, false);
    controller.CashTextAnimator = animator;

    auto* title = platform::MakeCard(engine, "LevelTitle", canvas, {0.5f, 1.0f}, {200, 96},
                                     {0, -57}, kPanel, 48);
    title->raycastTarget = false;
    controller.LevelText =
        platform::MakeFillLabel(engine, "LevelText", &title->object(), "LOT 1", 50, Color::White());
    controller.LevelText->raycastTarget = false;

    // The handler holds a Ref and tests it at the tap, so a tap that comes after the controller is
    // gone does nothing.
    platform::Ref<GameController> self(&controller);
    platform::MakeButton(
        engine, "HomeButton", canvas, {1.0f, 1.0f}, {120, 120}, {-36, -45}, "", "home", kHomeBlue,
        [self] {
            if (self) {
                self->home();
            }
        },
        LotUiStyle());
}

// The scene reset, in the top bar beside Home: the lot starts afresh from the saved counts.
void BuildReset(platform::Engine& engine, InputTouchManager& input, SceneObject* canvas) {
    platform::Ref<InputTouchManager> touch(&input);
    // Home covers 36 to 156 from the right edge, so the offset of 176 leaves a gap of 20 between
    // the buttons.
    platform::MakeButton(
        engine, "ResetButton", canvas, {1.0f, 1.0f}, {110, 110}, {-176, -50}, "", "undo",
        kOfferOrange,
        [touch] {
            if (touch) {
                touch->resets();
            }
        },
        LotUiStyle());
}

void BuildDoubleCash(platform::Engine& engine, GameController& controller, SceneObject* canvas) {
    platform::Ref<GameController> self(&controller);
    // The offer with its shadow, shown and hidden as one.
    SceneObject* offerNode =
        platform::MakeUiNode(engine, "TwoXButton", canvas, {0.0f, 0.35f}, {190, 190}, {30, 0});
    platform::MakeButton(
        engine, "TwoXOffer", offerNode, {0.5f, 0.5f}, {190, 190}, {0, 0}, "2x", "", kOfferOrange,
        [self] {
            if (self) {
                self->showVideo();
            }
        },
        LotUiStyle());
    // Looped on the wrapping node, so the button and its shadow swell together while the offer is
    // active.
    auto* pulse = offerNode->AddBehaviour<platform::Animator>();
    pulse->AddStateMotion("Pulse",
                          std::make_unique<platform::PulseMotion>(platform::PulseSettings{1.08f}),
                          1.2f, true);
    offerNode->SetActive(false);
    controller.twoXButton = offerNode;

    // The running bar: its first child is the fill.
    SceneObject* bar =
        platform::MakeUiNode(engine, "TwoXRewardBar", canvas, {0.5f, 0.0f}, {560, 56}, {0, 96});
    // Keep this ahead of the label: a node added to the bar earlier would take the fill's place as
    // first child.
    auto* fill = platform::MakeFillNode(engine, "TwoXFiller", bar);
    auto* image = platform::AddImage(fill, kOfferOrange, platform::UiShape::RoundedRect, 28);
    image->fillMethod = platform::UiFillMethod::Horizontal;
    image->fillOrigin = platform::UiFillOrigin::Left;
    image->raycastTarget = false;
    auto* track = platform::AddImage(bar, kPanel, platform::UiShape::RoundedRect, 28);
    track->raycastTarget = false;
    platform::MakeFillLabel(engine, "TwoXLabel", bar, "2x CASH", 40, Color::White())
        ->raycastTarget = false;
    bar->SetActive(false);
    controller.twoXRewardBar = bar;
}

// A white hand pointing down, its fingertip at the node's bottom middle: the finger, the fist
// it comes out of and the thumb beside it, each outlined dark.
void BuildPointingHand(platform::Engine& engine, SceneObject* hand) {
    struct Part {
        const char* name;
        glm::vec2 size;
        glm::vec2 position;  // of the part's bottom middle, from the hand's
        float radius;
    };
    // Heights count up from the fingertip at 0: the finger ends at 84 and the fist starts at 62,
    // so an overlap of 22 hides the joint. The thumb covers x from -55 to -21 and meets the fist,
    // which starts at -32.
    constexpr Part kParts[] = {{"Finger", {36, 84}, {0, 0}, 18},
                               {"Fist", {92, 74}, {14, 62}, 30},
                               {"Thumb", {34, 54}, {-38, 70}, 17}};
    for (const Part& part : kParts) {
        auto* image = platform::MakeCard(engine, part.name, hand, {0.5f, 0.0f}, part.size,
                                         part.position, Color::White(), part.radius);
        image->outlineWidth = 5;
        image->outlineColor = Color::Hex(0x343A40);
        // The hand lies over the very thing the player should tap, so no part of it may catch the
        // tap.
        image->raycastTarget = false;
    }
}

void BuildTutorial(platform::Engine& engine, GameController& controller, SceneObject* canvas,
                   SceneObject* labels) {
    // The dimmer fills the canvas but takes no taps, so what lies under it can still be used
    // during the tutorial.
    SceneObject* panel = platform::MakeFillNode(engine, "TutorialPanel", canvas);
    platform::AddImage(panel, Color(0, 0, 0, 0.18f), platform::UiShape::Rect)->raycastTarget =
        false;
    panel->SetActive(false);
    controller.TutorialPanel = panel;

    SceneObject* hand =
        platform::MakeUiNode(engine, "handObj", canvas, {0.0f, 0.0f}, {150, 150}, {0, 0});
    auto* handRect = hand->GetBehaviour<platform::RectTransform>();
    // With the pivot at the fingertip, a position given to the hand is the point it touches, and
    // the pulse grows away from that point without shifting it.
    handRect->pivot = {0.5f, 0.0f};
    BuildPointingHand(engine, hand);
    auto* pulse = hand->AddBehaviour<platform::Animator>();
    pulse->AddStateMotion("Point",
                          std::make_unique<platform::PulseMotion>(platform::PulseSettings{1.18f}),
                          0.8f, true);
    hand->SetActive(false);
    controller.handObj = hand;
    // These places go on the label canvas without a target: each anchor has just its offset of 2.4
    // up until a target is set.
    for (int k = 0; k < GameController::kHandPositions; ++k) {
        controller.moveHandPos[static_cast<size_t>(k)] = MakeAnchoredNode(
            engine, labels, "HandPos" + std::to_string(k), nullptr, {0.0f, 2.4f, 0.0f}, {10, 10});
    }
}

// Title, hint, bar and spinner stand at 180, 30, -100 and -240 from the cover's middle. The bar's
// fill comes back through barOut, which is written without a test and so must not be null. The
// answered node is the cover, which hides them all with it.
SceneObject* BuildOverlay(platform::Engine& engine, SceneObject* canvas, const std::string& name,
                          const std::string& title, const std::string& hint, Color color,
                          platform::UiImage** barOut) {
    platform::UiImage* cover = platform::MakeCover(engine, name, canvas, color);
    SceneObject* node = &cover->object();
    platform::MakeLabel(engine, "Title", node, {0.5f, 0.5f}, {960, 200}, {0, 180}, title, 100,
                        Color::White());
    platform::MakeLabel(engine, "Hint", node, {0.5f, 0.5f}, {960, 100}, {0, 30}, hint, 50,
                        Color(1, 1, 1, 0.85f), false);
    *barOut = Bar(engine, node, {700, 56}, {0, -100}, kGold);
    AddSpinner(engine, node, {0.5f, 0.5f}, {0, -240}, 110, Color(1, 1, 1, 0.85f));
    node->SetActive(false);
    return node;
}

}  // namespace

// The label canvas must exist before this call. Call it once per controller: a second call would
// build another interface and point the fields at it, leaving the first in the scene.
void BuildHud(platform::Engine& engine, GameController& controller, InputTouchManager& input,
              SceneObject* labels) {
    SceneObject* canvas = platform::MakeCanvas(engine, "HudCanvas", 10);
    BuildTopBar(engine, controller, canvas);
    BuildReset(engine, input, canvas);
    BuildDoubleCash(engine, controller, canvas);
    BuildTutorial(engine, controller, canvas, labels);
    // The overlays get their own canvas, numbered 20 against the HUD's 10, so that a cover lies
    // over the top bar and its buttons too.
    SceneObject* overlays = platform::MakeCanvas(engine, "OverlayCanvas", 20);
    platform::UiImage* adBar = nullptr;
    controller.adLoadPanel =
        BuildOverlay(engine, overlays, "AdLoadPanel", "Ad break", "The lot waits for you...",
                     Color(0.05f, 0.08f, 0.15f, 0.88f), &adBar);
    controller.adfiller = adBar;
    platform::UiImage* loadBar = nullptr;
    controller.loadingScreen = BuildOverlay(engine, overlays, "LoadingScreen", "Lot Management",
                                            "Loading...", kOverlay, &loadBar);
    controller.loadingfiller = loadBar;
    BuildModePanel(engine, canvas, overlays);
}

}  // namespace lotmanagement
