/*
 * Builds two pieces of interface from code: the progress toward the next environment on the win
 * panel, and the list of challenge levels. Nothing here decides what is unlocked or paid. The
 * builders create the nodes, store them in the fields of EnvUnlockProgress or GameplayHandler, and
 * connect the buttons to methods of those objects, which drive everything later. Parts that appear
 * only in some states are built at once and left inactive. The win card must already sit in its
 * panel, since the progress component and the second card are attached to that parent.
 */
#include "parkingjam/level_end_screen.h"

#include <string>

#include "parkingjam/env_pictures.h"
#include "parkingjam/env_unlock_progress.h"
#include "parkingjam/gameplay_handler.h"
#include "parkingjam/model/challenge_rules.h"
#include "parkingjam/ui_look.h"
#include "platform/ui/button.h"
#include "platform/ui/slider.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_kit.h"
#include "platform/ui/ui_text.h"

namespace parkingjam {

using platform::Color;
using platform::SceneObject;

namespace {

const Color kInk = Color::Hex(0x23364A);
const Color kMuted = Color::Hex(0x6B7A8F);
const Color kGreen = Color::Hex(0x2FB45A);
const Color kPurple = Color::Hex(0x8E6CEF);
const Color kGold = Color::Hex(0xFFC53D);
const Color kTrack = Color::Hex(0xDCE3EE);

// The track, the fill and the knob's starting point all derive from this width, so they stay
// aligned when it changes.
constexpr float kBarWidth = 560.0f;
constexpr float kBarHeight = 44.0f;

platform::UiImage* Shape(platform::Engine& engine, const std::string& name, SceneObject* parent,
                         glm::vec2 anchor, glm::vec2 size, glm::vec2 at, Color color,
                         platform::UiShape shape = platform::UiShape::RoundedRect,
                         float radius = 0.0f) {
    SceneObject* node = platform::MakeUiNode(engine, name, parent, anchor, size, at);
    platform::UiImage* image = platform::AddImage(node, color, shape, radius);
    // These shapes are decoration: they take no touches themselves, so a tag or sign drawn over a
    // button doesn't block it.
    image->raycastTarget = false;
    return image;
}

// The bar: a track, its fill cut to the progress, the knob riding the fill's end.
void BuildBar(platform::Engine& engine, SceneObject* parent, EnvUnlockProgress& progress) {
    SceneObject* bar = platform::MakeUiNode(engine, "EnvBar", parent, {0.5f, 0.5f},
                                            {kBarWidth, kBarHeight}, {120, -40});
    auto* slider = bar->AddBehaviour<platform::Slider>();
    // The slider only displays progress; the player can't drag it.
    slider->setInteractable(false);
    progress._slider = slider;
    // A radius of half the height, 22, makes the ends fully round.
    Shape(engine, "Track", bar, {0.5f, 0.5f}, {kBarWidth, kBarHeight}, {0, 0}, kTrack,
          platform::UiShape::RoundedRect, kBarHeight / 2);
    platform::UiImage* fill = Shape(engine, "Fill", bar, {0.5f, 0.5f}, {kBarWidth, kBarHeight},
                                    {0, 0}, kGreen, platform::UiShape::RoundedRect, kBarHeight / 2);
    fill->gradientBottom = Color::Hex(0x1E8E47);
    fill->fillMethod = platform::UiFillMethod::Horizontal;
    fill->fillAmount = 0.0f;
    progress.fillImage = fill;
    // Starts at -280, the left end of the bar, to match the fill amount of 0.
    platform::UiImage* knob = Shape(engine, "Knob", bar, {0.5f, 0.5f}, {76, 76},
                                    {-kBarWidth / 2, 0}, kGold, platform::UiShape::Circle);
    knob->outlineWidth = 6.0f;
    knob->outlineColor = Color::White();
    platform::MakeIcon(engine, "Icon", &knob->object(), "star", Color::White(), 0.6f, {0, 0},
                       Style());
    progress._obj = &knob->object();
    // The knob follows each change of the slider's value. The callback holds progress by
    // reference, which works because that component sits on the panel containing this bar. The
    // slider, the fill and the knob are all stored before it is connected.
    slider->onValueChanged.AddListener([&progress](float) { progress.SetKnobPos(); });
}

// The card that announces a new environment, in the same panel as the level-complete card.
void BuildUnlockedCard(platform::Engine& engine, SceneObject* completeCard,
                       EnvUnlockProgress& progress) {
    SceneObject* panel = completeCard->parent();
    // A modal's card, moved into this panel: the two cards share the panel's dim.
    SceneObject* card = platform::MakeModal(engine, "Scratch", panel, {880, 1300},
                                            "NEW PLACE UNLOCKED!", kPurple, Style());
    // The order matters: note the modal's own root while the card still hangs under it, move the
    // card out, and only then destroy the root. Destroyed earlier, it would take the card with it.
    SceneObject* scratch = card->parent();
    card->SetParent(panel, false);
    card->setName("EnvUnlockedCard");
    engine.Destroy(scratch);
    progress.unlockedEnv_img =
        MakeEnvPictureView(engine, "UnlockedEnvPicture", card, {0.5f, 1.0f}, {600, 380}, {0, -230});
    platform::MakeLabel(engine, "UnlockedText", card, {0.5f, 1.0f}, {780, 120}, {0, -650},
                        "Your next levels are parked here!", 46, kInk);
    // The two buttons lead to different methods: this one to onDoubleRewardBtn, the Later button
    // below straight to Continue.
    platform::MakeButton(
        engine, "ClaimButton", card, {0.5f, 0.0f}, {600, 150}, {0, 280}, "Let's Go!", "play",
        kGreen, [&progress] { progress.onDoubleRewardBtn(); }, Style());
    platform::MakeLabel(engine, "ClaimHint", card, {0.5f, 0.0f}, {700, 60}, {0, 200},
                        "Watch a short video to move in", 34, kMuted, false);
    platform::MakeButton(
        engine, "LaterButton", card, {0.5f, 0.0f}, {400, 100}, {0, 60}, "Later", "",
        Color::Hex(0x3D8BFD), [&progress] { progress.Continue(); }, Style());
    // Hidden until the progress component needs it, as it shares the panel with the win card.
    card->SetActive(false);
    progress.envUnlockedPanel = card;
}

}  // namespace

void BuildEnvProgress(platform::Engine& engine, SceneObject* completeCard, SceneObject* buttons) {
    SceneObject* panel = completeCard->parent();
    // Placed on the panel and not on the win card, so it doesn't depend on which of the two cards
    // is active.
    auto* progress = panel->AddBehaviour<EnvUnlockProgress>();
    progress->lvlCompPanel = completeCard;
    progress->lvlComp_btns = buttons;
    // Gathers the picture, the caption and the bar under one node, so a single reference can show
    // or hide them together.
    SceneObject* area = platform::MakeUiNode(engine, "EnvProgress", completeCard, {0.5f, 1.0f},
                                             {820, 240}, {0, -745});
    progress->envProgress = area;
    platform::UiImage* well = Shape(engine, "Well", area, {0.5f, 0.5f}, {820, 240}, {0, 0},
                                    Color::Hex(0xEAF1FB), platform::UiShape::RoundedRect, 40);
    well->outlineWidth = 4.0f;
    well->outlineColor = Color::Hex(0xC9D8EE);
    progress->lc_envImage =
        MakeEnvPictureView(engine, "EnvPicture", area, {0.5f, 0.5f}, {220, 160}, {-290, 0});
    platform::MakeLabel(engine, "EnvCaption", area, {0.5f, 0.5f}, {560, 70}, {120, 40},
                        "NEXT PLACE", 40, kMuted);
    BuildBar(engine, area, *progress);
    // Where the bar was, once the new place is claimed.
    platform::UiImage* badge =
        Shape(engine, "EnvUnlockedBadge", completeCard, {0.5f, 1.0f}, {620, 110}, {0, -790},
              kPurple, platform::UiShape::RoundedRect, 55);
    platform::MakeFillLabel(engine, "Text", &badge->object(), "NEW PLACE UNLOCKED!", 44);
    // The badge takes over the bar's place on the card, so the two aren't meant to be seen
    // together; it starts hidden.
    badge->object().SetActive(false);
    progress->unlocked = &badge->object();
    platform::UiText* notice = platform::MakeLabel(
        engine, "NoVideoNotice", completeCard, {0.5f, 1.0f}, {780, 60}, {0, -915},
        "No video right now - it is yours anyway!", 34, kMuted, false);
    // Hidden as well; the component receives the notice's object, not its text, so the wording is
    // fixed here.
    notice->object().SetActive(false);
    progress->noVideo = &notice->object();
    BuildUnlockedCard(engine, completeCard, *progress);
}

namespace {

// One challenge button. Children 0..3 as the unlocking rules expect: the price tag, the
// cleared mark (with its own price label), the title and the lock sign.
void BuildChallengeButton(platform::Engine& engine, GameplayHandler& handler, SceneObject* grid,
                          int n) {
    // Challenges count from 1 and fill two columns row by row: number 4 gives column 1 and row 1,
    // which places it at x = 205, y = 450 - 210 = 240.
    const int column = (n - 1) % 2, row = (n - 1) / 2;
    const glm::vec2 size{390, 190};
    const glm::vec2 at{column == 0 ? -205.0f : 205.0f, 450.0f - 210.0f * static_cast<float>(row)};
    static const Color kinds[3] = {Color::Hex(0x22408F), Color::Hex(0xE0524F),
                                   Color::Hex(0x1F6FD1)};
    platform::Button* button = platform::MakeButton(
        engine, "Challenge" + std::to_string(n), grid, {0.5f, 0.5f}, size, at, "", "", kinds[n % 3],
        [&handler, n] { handler.PlayChallangeLevel(n); }, Style());
    SceneObject* o = button->gameObject();
    SceneObject* tag = Shape(engine, "PriceTag", o, {1.0f, 0.5f}, {200, 70}, {-22, -14},
                             Color(0, 0, 0, 0.28f), platform::UiShape::RoundedRect, 35)
                           ->gameObject();
    platform::MakeIcon(engine, "Coin", tag, "coin", kGold, 0.75f, {-66, 0}, Style());
    // Moved to the front so that the price is child 0 of its tag, ahead of the coin, although it
    // is created after it. The text is empty at this point. The cleared mark below has its price
    // label in the same slot.
    platform::MakeLabel(engine, "Price", tag, {0.5f, 0.5f}, {130, 60}, {22, 0}, "", 38,
                        Color::White())
        ->object()
        .SetSiblingIndex(0);
    SceneObject* cleared = Shape(engine, "ClearedMark", o, {1.0f, 1.0f}, {140, 50}, {-32, -18},
                                 kGreen, platform::UiShape::RoundedRect, 25)
                               ->gameObject();
    platform::MakeLabel(engine, "Price", cleared, {0.5f, 0.5f}, {90, 46}, {18, 0}, "", 28,
                        Color::White())
        ->object()
        .SetSiblingIndex(0);
    platform::MakeIcon(engine, "Check", cleared, "check", Color::White(), 0.7f, {-42, 0}, Style());
    // A new button shows its price tag and its lock; the cleared mark waits for the handler's side
    // to switch it on.
    cleared->SetActive(false);
    platform::MakeLabel(engine, "Title", o, {0.0f, 0.5f}, {130, 90}, {26, -8},
                        "#" + std::to_string(n), 64, Color::White());
    // As large as the button itself and nearly opaque, so it dims the number and the price beneath
    // it.
    SceneObject* lock = Shape(engine, "Lock", o, {0.5f, 0.5f}, size, {0, 0},
                              Color(0.1f, 0.12f, 0.2f, 0.86f), platform::UiShape::RoundedRect, 40)
                            ->gameObject();
    platform::MakeIcon(engine, "LockIcon", lock, "lock", Color::White(), 0.42f, {0, 10}, Style());
    // Only a caption, ten levels per challenge: number 3 reads "After level 30". Changing the rule
    // that unlocks challenges means changing this text too.
    platform::MakeLabel(engine, "Needs", lock, {0.5f, 0.0f}, {360, 50}, {0, 30},
                        "After level " + std::to_string(10 * n), 30, Color::White());
    // Set from the lowest slot up, so that placing one child doesn't shift those already placed.
    // Any children the button brought along end up behind these four. Being last of the four, the
    // lock is also drawn over the other three.
    tag->SetSiblingIndex(0);
    cleared->SetSiblingIndex(1);
    o->Find("Title")->SetSiblingIndex(2);
    lock->SetSiblingIndex(3);
    // The array counts from 0, so challenge 1 is stored at index 0. It needs a slot for every
    // challenge up to kChallengeLevelCount.
    handler.challangeLevelsArr[static_cast<size_t>(n - 1)] = button;
}

}  // namespace

void BuildChallengeList(platform::Engine& engine, GameplayHandler& handler, SceneObject* canvas,
                        SceneObject* hud) {
    SceneObject* card = platform::MakeModal(engine, "ChallengePanel", canvas, {940, 1560},
                                            "CHALLENGES", kInk, Style());
    // The modal's root is stored, not the card, so that hiding the list also removes the dim
    // behind it.
    handler.challangeModePanel = card->parent();
    platform::MakeLabel(engine, "Subtitle", card, {0.5f, 1.0f}, {840, 60}, {0, -170},
                        "Free the ambulance, police car and police van!", 32, kMuted, false);
    SceneObject* grid =
        platform::MakeUiNode(engine, "Grid", card, {0.5f, 0.5f}, {840, 1100}, {0, -20});
    for (int n = 1; n <= kChallengeLevelCount; ++n) {
        BuildChallengeButton(engine, handler, grid, n);
    }
    // Between the last row and the close button.
    platform::UiText* toast = platform::MakeLabel(engine, "ChallengeToast", card, {0.5f, 0.0f},
                                                  {880, 60}, {0, 205}, "", 36, kInk);
    // The message is filled in later and may be of any length, so it shrinks to stay within its
    // line.
    toast->shrinkToFit = true;
    toast->object().SetActive(false);
    handler.challangeModeToast = toast;
    platform::MakeButton(
        engine, "CloseButton", card, {0.5f, 0.0f}, {460, 130}, {0, 60}, "Close", "cross",
        Color::Hex(0x3D8BFD), [&handler] { handler.HideChallengeList(); }, Style());
    // The list starts closed and is opened by the button built next.
    card->parent()->SetActive(false);
    // MakeButton puts a shadow next to the button, under the same parent. With a holder of their
    // own, both can be hidden through the one node the handler keeps.
    SceneObject* open = platform::MakeUiNode(engine, "ChallengesButtonHolder", hud, {0.0f, 1.0f},
                                             {340, 110}, {125, -250});
    platform::MakeButton(
        engine, "ChallengesButton", open, {0.5f, 0.5f}, {340, 110}, {0, 0}, "Challenges", "",
        kPurple, [&handler] { handler.ShowChallengeList(); }, Style());
    handler.challangeModeOpenBtn = open;
}

}  // namespace parkingjam
