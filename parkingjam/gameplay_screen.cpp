/*
 * Builds the gameplay UI in code under one canvas: the HUD, the pop-ups, the pause, revive, win
 * and fail panels, and the error and loading covers. The builders create scene nodes, store the
 * ones that must change later in the GameplayHandler's fields, and wire button clicks back to the
 * handler or to the ReviveController. After that the handler's fields are the link to the screen,
 * and panels are shown or hidden through them. Build order matters, because later children of the
 * canvas lie over earlier ones and some builders need nodes that earlier ones stored.
 */
#include "parkingjam/gameplay_screen.h"

#include <string>

#include "parkingjam/delayed_counter.h"
#include "parkingjam/gameplay_handler.h"
#include "parkingjam/level_end_screen.h"
#include "parkingjam/power_up_panels.h"
#include "parkingjam/revive_controller.h"
#include "parkingjam/ui_look.h"
#include "platform/scene/behaviour.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_kit.h"
#include "platform/ui/ui_text.h"

namespace parkingjam {

using platform::Color;
using platform::SceneObject;
using platform::UiText;

namespace {

// Palette shared by the builders. On buttons, green marks the way onward (Resume, Next Level, Try
// Again), blue is for Home, Later and pause, orange restarts, and purple marks extras such as Skip
// and 2x Coins.
const Color kInk = Color::Hex(0x23364A);
const Color kGreen = Color::Hex(0x2FB45A);
const Color kOrange = Color::Hex(0xFF9F1C);
const Color kBlue = Color::Hex(0x3D8BFD);
const Color kPurple = Color::Hex(0x8E6CEF);
const Color kRed = Color::Hex(0xF0524F);
const Color kGold = Color::Hex(0xFFC53D);

// What the helpers below need, passed together. It is a local of BuildGameplayScreen and is gone
// once that returns, so click callbacks capture the handler by reference, or plain pointers to
// scene objects, but not this struct. The handler must therefore outlive the buttons.
struct Screen {
    platform::Engine& engine;
    GameplayHandler& handler;
    // Parent of the HUD, the panels and the loading cover; sibling order under it decides which of
    // them lies on top.
    SceneObject* canvas;
};

platform::Button* Button(const Screen& s, const std::string& name, SceneObject* parent,
                         glm::vec2 anchor, glm::vec2 size, glm::vec2 at, const std::string& label,
                         const std::string& icon, Color color, std::function<void()> onClick) {
    return platform::MakeButton(s.engine, name, parent, anchor, size, at, label, icon, color,
                                std::move(onClick), Style());
}

// A button inside a node of its own, so that showing and hiding the node takes the button's
// shadow with it. Answers the node.
SceneObject* ToggledButton(const Screen& s, const std::string& name, SceneObject* parent,
                           glm::vec2 anchor, glm::vec2 size, glm::vec2 at, const std::string& label,
                           const std::string& icon, Color color, std::function<void()> onClick) {
    // The node takes the anchor and offset, and the button is centred in it at the same size, so
    // the pair sits just where a plain Button with these arguments would.
    SceneObject* node = platform::MakeUiNode(s.engine, name, parent, anchor, size, at);
    Button(s, "Button", node, {0.5f, 0.5f}, size, {0, 0}, label, icon, color, std::move(onClick));
    return node;
}

UiText* Label(const Screen& s, const std::string& name, SceneObject* parent, glm::vec2 anchor,
              glm::vec2 size, glm::vec2 at, const std::string& text, float font, Color color) {
    return platform::MakeLabel(s.engine, name, parent, anchor, size, at, text, font, color);
}

// A panel with a title card; hidden until shown. Answers the card.
SceneObject* Panel(const Screen& s, const std::string& name, glm::vec2 size,
                   const std::string& title, GameplayHandler::ObjectRef& slot) {
    // The modal has two levels: the card that content is added to, and the card's parent, which is
    // the whole panel. The handler's slot gets the parent, since hiding the card alone would leave
    // the rest of the modal on screen.
    SceneObject* card = platform::MakeModal(s.engine, name, s.canvas, size, title, kInk, Style());
    slot = card->parent();
    card->parent()->SetActive(false);
    return card;
}

// A full-size node holding one alternative set of buttons, hidden until chosen. It fills its
// parent, so offsets inside it read as if the buttons were placed on the parent directly, and sets
// may reuse the same places because one is shown at a time.
SceneObject* Group(const Screen& s, const std::string& name, SceneObject* parent,
                   GameplayHandler::ObjectRef& slot) {
    SceneObject* group = platform::MakeFillNode(s.engine, name, parent);
    slot = group;
    group->SetActive(false);
    return group;
}

// A round face of the end screens: happy (win) or sad (loss), variant 0..2.
SceneObject* Face(const Screen& s, SceneObject* parent, bool happy, int variant) {
    SceneObject* node = platform::MakeUiNode(s.engine, happy ? "WinFace" : "FailFace", parent,
                                             {0.5f, 1.0f}, {160, 160}, {0, -245});
    platform::AddImage(node, happy ? kGold : Color::Hex(0xFF8A65), platform::UiShape::Circle);
    // The variant indexes this array without a check, so it must stay within 0..2: 0 gives the
    // star, 2 the check. A sad face ignores the variant and has the cross, so the three on the
    // fail panel look alike.
    const char* icons[3] = {"star", "heart", "check"};
    if (happy) {
        platform::MakeIcon(s.engine, "Icon", node, icons[variant], Color::White(), 0.55f, {0, 0},
                           Style());
    } else {
        platform::MakeIcon(s.engine, "Icon", node, "cross", Color::White(), 0.5f, {0, 0}, Style());
    }
    // The three variants lie on the same spot, so they start hidden and one is picked to show.
    node->SetActive(false);
    return node;
}

// Keeps a backdrop shown, and as opaque as the text, while the toast text it sits on shows.
class ToastBackdrop : public platform::Behaviour {
  public:
    // Checked for null at each use, since the follower exists for a moment before HudToast fills
    // in its fields.
    platform::Ref<platform::UiImage> backdrop;
    UiText* text = nullptr;
    // Opacity of the backdrop under fully opaque text; the same 0.92 that HudToast gives the
    // card's colour.
    float opacity = 0.92f;

  protected:
    // The follower sits on the text's object, so switching the text on or off is what runs these
    // two. The card is a sibling of the text rather than its child and would not follow by itself.
    void OnEnable() override { ShowBackdrop(true); }
    void OnDisable() override { ShowBackdrop(false); }
    void OnLateUpdate() override {
        if (platform::UiImage* image = backdrop.get(); image && text) {
            // Scales rather than copies the text's alpha, so the card fades along but stays
            // slightly see-through: text at 0.5 gives 0.92 * 0.5 = 0.46.
            image->color.a = opacity * text->color.a;
        }
    }

  private:
    void ShowBackdrop(bool shown) {
        if (platform::UiImage* image = backdrop.get()) {
            image->object().SetActive(shown);
        }
    }
};

// The HUD's toast line on a small light card (the offers' toasts are black) above the hint's
// message; both hidden until a toast shows.
void HudToast(const Screen& s, SceneObject* hud) {
    SceneObject* holder =
        platform::MakeUiNode(s.engine, "HudToast", hud, {0.5f, 0.0f}, {860, 100}, {0, 620});
    // Made before the text so that the text, a later sibling, is drawn over it.
    auto* card = platform::MakeCard(s.engine, "Backdrop", holder, {0.5f, 0.5f}, {860, 100}, {0, 0},
                                    Color(1, 1, 1, 0.92f), 44);
    // A decoration must not catch taps meant for what lies behind it.
    card->raycastTarget = false;
    card->object().SetActive(false);
    UiText* text = Label(s, "Toast", holder, {0.5f, 0.5f}, {820, 90}, {0, 0}, "", 40, kInk);
    text->object().SetActive(false);
    // Goes on the text's own object, because the holder is left active and its state says nothing
    // about whether a toast is showing.
    auto* follower = text->object().AddBehaviour<ToastBackdrop>();
    follower->backdrop = card;
    follower->text = text;
    // The handler gets just the text; switching that on or off brings the card along through the
    // follower.
    s.handler.hudToastMsg = text;
}

// A dark pill with a coin at its left and the count beside it; answers the count.
UiText* CoinPill(const Screen& s, const std::string& name, SceneObject* parent, glm::vec2 anchor,
                 glm::vec2 at) {
    // The corner radius 48 is half the height of 96, which makes the ends full half circles.
    auto* pill = platform::MakeCard(s.engine, name, parent, anchor, {260, 96}, at,
                                    Color::Hex(0x23364A).WithAlpha(0.88f), 48);
    pill->raycastTarget = false;
    SceneObject* coin =
        platform::MakeUiNode(s.engine, "Coin", &pill->object(), {0.0f, 0.5f}, {84, 84}, {20, 0});
    platform::MakeIcon(s.engine, "CoinIcon", coin, "coin", kGold, 1.0f, {0, 0}, Style());
    UiText* count = Label(s, "Count", &pill->object(), {0.5f, 0.5f}, {140, 90}, {50, 0}, "0", 50,
                          Color::White());
    // Right-aligned digits keep their last place still as the count grows leftward towards the
    // coin, and shrinking keeps a long number inside the 140 wide box.
    count->align = platform::TextAlign::Right;
    count->shrinkToFit = true;
    return count;
}

void BuildHud(const Screen& s) {
    GameplayHandler& h = s.handler;
    SceneObject* hud = platform::MakeFillNode(s.engine, "HUD", s.canvas);
    // Stored straight away because BuildGameplayScreen reads it back to give BuildChallengeList
    // its parent.
    h.HUD = hud;
    auto* bar = platform::MakeCard(s.engine, "TopBar", hud, {0.5f, 1.0f}, {1040, 170}, {0, -20},
                                   Color(1, 1, 1, 0.9f), 60);
    bar->raycastTarget = false;
    SceneObject* top = &bar->object();
    // A boss title is longer than the space between the coins and the pause button.
    h.levelText =
        Label(s, "LevelText", top, {0.5f, 0.5f}, {390, 120}, {80, 0}, "LEVEL  #  1", 52, kInk);
    h.levelText->shrinkToFit = true;
    h.availableCoins = CoinPill(s, "Coins", top, {0.0f, 0.5f}, {140, 0});
    Button(s, "PauseButton", top, {1.0f, 0.5f}, {130, 130}, {-90, 0}, "", "pause", kBlue,
           [&h] { h.PauseLevel(); });
    // The move counter of boss levels, shown by the generator; below the row of the challenge
    // list and hint buttons.
    auto* moves = platform::MakeCard(s.engine, "MovesBadge", hud, {0.5f, 1.0f}, {330, 110},
                                     {0, -380}, Color::Hex(0xE63946), 55);
    moves->raycastTarget = false;
    Label(s, "MovesLabel", &moves->object(), {0.0f, 0.5f}, {190, 100}, {20, 0}, "MOVES", 40,
          Color::White());
    // The handler keeps the number, not the badge; the badge is the text's parent object and has
    // to be switched on for the number to be seen.
    h.movesText = Label(s, "MovesText", &moves->object(), {1.0f, 0.5f}, {110, 100}, {-20, 0}, "0",
                        56, Color::White());
    moves->object().SetActive(false);
    // At the right edge, clear of the three power-up buttons along the bottom.
    SceneObject* skip =
        ToggledButton(s, "SkipLevelButton", hud, {1.0f, 0.0f}, {270, 120}, {-30, 240}, "Skip",
                      "play", kPurple, [&h] { h.onSkipLevelShowClick(); });
    // Starts hidden, and the stored node is the wrapper, so showing it brings back the button with
    // its shadow.
    skip->SetActive(false);
    h.inGameSkipLevelButton = skip;
    HudToast(s, hud);
}

void BuildPause(const Screen& s) {
    GameplayHandler& h = s.handler;
    SceneObject* card = Panel(s, "PausePanel", {820, 900}, "PAUSED", h.pausePanel);
    // The three buttons are 180 apart (110, -70, -250) and 150 high, which leaves gaps of 30.
    Button(s, "ResumeButton", card, {0.5f, 0.5f}, {560, 150}, {0, 110}, "Resume", "play", kGreen,
           [&h] { h.ResumeLevel(); });
    Button(s, "RestartButton", card, {0.5f, 0.5f}, {560, 150}, {0, -70}, "Restart", "undo", kOrange,
           [&h] { h.RestartLevel(); });
    Button(s, "HomeButton", card, {0.5f, 0.5f}, {560, 150}, {0, -250}, "Home", "home", kBlue,
           [&h] { h.Home(); });
}

void BuildComplete(const Screen& s) {
    GameplayHandler& h = s.handler;
    SceneObject* card = Panel(s, "CompletePanel", {900, 1480}, "LEVEL COMPLETE!", h.completePanel);
    // The array index is also the face variant, so entry 0 is the star, 1 the heart and 2 the
    // check.
    for (int k = 0; k < 3; ++k) {
        h.emojiesArr[static_cast<size_t>(k)] = Face(s, card, true, k);
    }
    h.commentText =
        Label(s, "CommentText", card, {0.5f, 1.0f}, {800, 100}, {0, -395}, "", 64, kGreen);
    Label(s, "RewardLabel", card, {0.5f, 1.0f}, {400, 70}, {-180, -500}, "REWARD", 40,
          Color::Hex(0x6B7A8F));
    Label(s, "CoinsLabel", card, {0.5f, 1.0f}, {400, 70}, {180, -500}, "COINS", 40,
          Color::Hex(0x6B7A8F));
    // Makes one of the two number columns. A DelayedCounter is put on the label and pointed at it,
    // and the handler is given the counter instead of the text, so changes to the number go
    // through the counter. The columns differ just in their x, -180 and 180, matching the headings
    // above them.
    auto counter = [&](const char* name, float x) {
        UiText* text = Label(s, name, card, {0.5f, 1.0f}, {380, 110}, {x, -585}, "0", 76, kOrange);
        auto* c = text->object().AddBehaviour<DelayedCounter>();
        c->text = text;
        return c;
    };
    h.scoreText = counter("ScoreText", -180);
    h.totalCoins = counter("TotalCoinsText", 180);
    // Lies on the card itself, outside the button groups, so it can show whichever group is in
    // use.
    h.completeToastMsg =
        Label(s, "CompleteToast", card, {0.5f, 0.0f}, {820, 70}, {0, 370}, "", 40, kInk);
    h.completeToastMsg->object().SetActive(false);
    // Shown once the environment bar has filled.
    SceneObject* buttons = platform::MakeFillNode(s.engine, "Buttons", card);
    // This node gates all three groups: a group's buttons are visible when both this node and the
    // group are active. A group can therefore be chosen early and still stay out of sight while
    // the bar fills.
    buttons->SetActive(false);
    SceneObject* next = Group(s, "LevelCompleteButtons", buttons, h.levelCompleteBtns);
    Button(s, "NextButton", next, {0.5f, 0.0f}, {600, 150}, {0, 230}, "Next Level", "play", kGreen,
           [&h] { h.NextLevel(); });
    // Kept in the handler so that it can be hidden apart from its neighbours. With a width of 380
    // and centres at -200 and 200, it and Replay leave a gap of 20 between them.
    h.doubleCoinsBtn =
        ToggledButton(s, "DoubleCoinsButton", next, {0.5f, 0.0f}, {380, 130}, {-200, 70},
                      "2x Coins", "coin", kPurple, [&h] { h.onDoubleRewardBtn(); });
    Button(s, "ReplayButton", next, {0.5f, 0.0f}, {380, 130}, {200, 70}, "Replay", "undo", kOrange,
           [&h] { h.RestartLevelOnCompletePanl(); });
    SceneObject* game = Group(s, "GameCompleteButtons", buttons, h.gameCompleteBtns);
    Label(s, "AllClear", game, {0.5f, 0.0f}, {800, 90}, {0, 330}, "ALL LEVELS CLEARED!", 52,
          kPurple);
    // Next Level and both Play Again buttons call the same NextLevel, so telling the normal,
    // finished-game and challenge cases apart is left to the handler.
    Button(s, "PlayAgainButton", game, {0.5f, 0.0f}, {600, 150}, {0, 170}, "Play Again", "play",
           kGreen, [&h] { h.NextLevel(); });
    Button(s, "GameHomeButton", game, {0.5f, 0.0f}, {600, 120}, {0, 30}, "Home", "home", kBlue,
           [&h] { h.Home(); });
    SceneObject* challenge = Group(s, "ChallengeCompleteButtons", buttons, h.challangeCompleteBtns);
    Button(s, "ChallengeAgainButton", challenge, {0.5f, 0.0f}, {600, 150}, {0, 200}, "Play Again",
           "play", kGreen, [&h] { h.NextLevel(); });
    Button(s, "ChallengeHomeButton", challenge, {0.5f, 0.0f}, {600, 130}, {0, 50}, "Home", "home",
           kBlue, [&h] { h.Home(); });
    // Comes last because it is handed the finished buttons node, which is to appear when the bar
    // is full.
    BuildEnvProgress(s.engine, card, buttons);
}

// The picture the pedestrian's camera took of the accident, hidden until there is one.
platform::UiImage* AccidentPicture(const Screen& s, SceneObject* card, glm::vec2 size, float y) {
    SceneObject* picture =
        platform::MakeUiNode(s.engine, "AccidentPicture", card, {0.5f, 1.0f}, size, {0, y});
    auto* image = picture->AddBehaviour<platform::UiImage>();
    // No picture is set here; the handler holds the image so that one can be given to it before
    // the node is switched on.
    image->shape = platform::UiShape::Picture;
    image->raycastTarget = false;
    picture->SetActive(false);
    return image;
}

void BuildFail(const Screen& s) {
    GameplayHandler& h = s.handler;
    SceneObject* card = Panel(s, "FailPanel", {900, 1600}, "LEVEL FAILED", h.failPanel);
    for (int k = 0; k < 3; ++k) {
        // The handler expects three entries, as on the win panel, though the sad variants do not
        // differ.
        h.failEmojiesArr[static_cast<size_t>(k)] = Face(s, card, false, k);
    }
    h.failCommentText =
        Label(s, "FailCommentText", card, {0.5f, 1.0f}, {800, 90}, {0, -460}, "", 60, kRed);
    h.snapshotOnHit = AccidentPicture(s, card, {560, 370}, -600);
    UiText* coins = CoinPill(s, "FailCoins", card, {0.5f, 0.0f}, {0, 500});
    // A plain text, unlike the counters of the win panel: the number changes at once when the text
    // is set.
    h.failTotalCoins = coins;
    h.failToastMsg = Label(s, "FailToast", card, {0.5f, 0.0f}, {820, 70}, {0, 420}, "", 40, kInk);
    h.failToastMsg->object().SetActive(false);
    // The normal and challenge groups overlap, both with Try Again at height 300, so one of the
    // two may be active at a time. The challenge group has no Skip, which leaves room for a wide
    // Home button.
    SceneObject* normal = Group(s, "LevelFailButtons", card, h.levelFailButtons);
    Button(s, "RetryButton", normal, {0.5f, 0.0f}, {600, 150}, {0, 300}, "Try Again", "undo",
           kGreen, [&h] { h.RestartLevel(); });
    Button(s, "FailHomeButton", normal, {0.5f, 0.0f}, {380, 120}, {-200, 130}, "Home", "home",
           kBlue, [&h] { h.Home(); });
    SceneObject* skip =
        ToggledButton(s, "FailSkipButton", normal, {0.5f, 0.0f}, {380, 120}, {200, 130}, "Skip",
                      "play", kPurple, [&h] { h.onSkipLevelShowClick(); });
    // Hidden apart from its group, so showing the normal fail buttons does not by itself offer a
    // skip.
    skip->SetActive(false);
    h.onfailScreenSkipLevelButton = skip;
    SceneObject* challenge = Group(s, "ChallengeFailButtons", card, h.challangeFailBtns);
    Button(s, "ChallengeRetryButton", challenge, {0.5f, 0.0f}, {600, 150}, {0, 300}, "Try Again",
           "undo", kGreen, [&h] { h.RestartLevel(); });
    Button(s, "ChallengeFailHomeButton", challenge, {0.5f, 0.0f}, {600, 120}, {0, 130}, "Home",
           "home", kBlue, [&h] { h.Home(); });
}

void BuildRevive(const Screen& s) {
    GameplayHandler& h = s.handler;
    SceneObject* card = Panel(s, "RevivePanel", {880, GameplayHandler::kReviveCardHeight},
                              "REVIVE?", h.revivePenal);
    // Panel has just filled revivePenal, so this must come after it. The controller lives on the
    // panel, which also holds the buttons whose callbacks keep a plain pointer to it, so they
    // share one lifetime.
    auto* revive = h.revivePenal->AddBehaviour<ReviveController>();
    revive->toast = Label(s, "ReviveToast", card, {0.5f, 0.0f}, {820, 70}, {0, 410}, "", 40, kInk);
    revive->toast->object().SetActive(false);
    Label(s, "ReviveText", card, {0.5f, 1.0f}, {780, 120}, {0, -190},
          "Watch a video to keep playing", 46, kInk);
    h.reviveSnapshotOnHit = AccidentPicture(s, card, {560, 370}, -395);
    // Both offers share one place; each lives in a node of its own so that the hidden one's
    // shadow does not lie over the shown one.
    h.reviveToResetBtn =
        ToggledButton(s, "ReviveButton", card, {0.5f, 0.0f}, {600, 150}, {0, 290}, "Revive", "play",
                      kGreen, [revive] { revive->OfferRevive(); });
    // Goes straight to the handler, while Revive and No Thanks go through the controller. Both
    // offers start active under the hidden panel, so one has to be switched off before the panel
    // is shown.
    h.reviveForMovesBtn =
        ToggledButton(s, "ExtraMovesButton", card, {0.5f, 0.0f}, {600, 150}, {0, 290}, "+5 Moves",
                      "plus", kGreen, [&h] { h.onReviveForExtraMovesBtn(); });
    Button(s, "NoThanksButton", card, {0.5f, 0.0f}, {500, 120}, {0, 100}, "No Thanks", "", kRed,
           [revive] { revive->RewardSkipped(); });
}

// A pop-up with a line of text and an OK button that closes it.
SceneObject* Popup(const Screen& s, const std::string& name, const std::string& title,
                   const std::string& text, GameplayHandler::ObjectRef& slot, Color accent) {
    SceneObject* card = Panel(s, name, {860, 760}, title, slot);
    // Read after Panel has filled the slot; before that the slot would not yet refer to this
    // pop-up. The callback copies this pointer, so closing acts on the whole modal and not on the
    // card.
    SceneObject* panel = slot.get();
    // The name "Text" is relied on: BuildPopups finds the granny line by it.
    Label(s, "Text", card, {0.5f, 0.5f}, {760, 200}, {0, 40}, text, 48, accent);
    GameplayHandler& h = s.handler;
    Button(s, "OkButton", card, {0.5f, 0.0f}, {460, 140}, {0, 70}, "OK", "check", kGreen,
           [&h, panel] { h.CheckOnPopUpClosed(panel); });
    return card;
}

void BuildPopups(const Screen& s) {
    GameplayHandler& h = s.handler;
    Popup(s, "BossLevelPopup", "BOSS LEVEL", "Clear the lot before your moves run out!",
          h.bossLevelPopup, kRed);
    // The text is left empty here and reached through grannyText, as the message changes with the
    // occasion.
    SceneObject* granny = Popup(s, "GrannyPanel", "HEADS UP!", "", h.grannyPanel, kPurple);
    SceneObject* grannyTextNode = granny->Find("Text");
    // Between the picture that the pop-up shows above its line and the OK button.
    auto* grannyLine = grannyTextNode->GetBehaviour<platform::RectTransform>();
    // Overrides the place Popup gave the line. It is 160 high and centred 80 below the card's
    // middle, so it spans from the middle down to -160 and leaves the upper half to the picture.
    grannyLine->anchoredPosition = {0.0f, -80.0f};
    grannyLine->sizeDelta = {760.0f, 160.0f};
    h.grannyText = grannyTextNode->GetBehaviour<UiText>();
    const char* icons[3] = {"heart", "star", "bulb"};
    for (int k = 0; k < 3; ++k) {
        SceneObject* pic = platform::MakeUiNode(s.engine, "GrannyPicture", granny, {0.5f, 1.0f},
                                                {150, 150}, {0, -220});
        platform::AddImage(pic, Color::Hex(0xB565A7), platform::UiShape::Circle);
        platform::MakeIcon(s.engine, "Icon", pic, icons[k], Color::White(), 0.6f, {0, 0}, Style());
        // All three pictures share one place, so they start hidden and the index into
        // grannySpritesArr selects the one to show.
        pic->SetActive(false);
        h.grannySpritesArr[static_cast<size_t>(k)] = pic;
    }
    // Child 0 the text, child 1 the three pictures: ambulance, police car, police van.
    SceneObject* card =
        Panel(s, "ChallengeIntro", {860, 800}, "CHALLENGE", h.challangeModeTutorial);
    SceneObject* textNode =
        platform::MakeUiNode(s.engine, "IntroText", card, {0.5f, 0.5f}, {760, 200}, {0, -60});
    // Children are looked up by position here, so the index is set outright rather than left to
    // the order in which the card was filled. Text goes to 0 first and pictures to 1 after it,
    // which leaves the text where it was; the button added later comes behind both.
    textNode->SetSiblingIndex(0);
    auto* text = textNode->AddBehaviour<UiText>();
    text->fontSize = 46;
    text->color = kInk;
    text->bold = true;
    SceneObject* pictures =
        platform::MakeUiNode(s.engine, "Pictures", card, {0.5f, 0.5f}, {200, 200}, {0, 150});
    // Centred at 150 and 200 high, the pictures reach down to 50, while the text centred at -60
    // reaches up to 40, so the two do not touch.
    pictures->SetSiblingIndex(1);
    // The order must match the vehicle order named above, since a picture is known by its child
    // index. The icon is the same red plus on each, so the tint is what tells them apart.
    const Color tints[3] = {Color::White(), Color::Hex(0x1F3A93), Color::Hex(0x22408F)};
    for (const Color& c : tints) {
        SceneObject* pic =
            platform::MakeUiNode(s.engine, "VehiclePicture", pictures, {0.5f, 0.5f}, {180, 180});
        platform::AddImage(pic, c, platform::UiShape::Circle)->outlineWidth = 8;
        platform::MakeIcon(s.engine, "Icon", pic, "plus", kRed, 0.6f, {0, 0}, Style());
        pic->SetActive(false);
    }
    // Reads the slot at the time of the click, unlike Popup, which keeps the pointer from build
    // time; both pass the panel's root.
    Button(s, "IntroOkButton", card, {0.5f, 0.0f}, {460, 140}, {0, 70}, "GO!", "play", kGreen,
           [&h] { h.CheckOnPopUpClosed(h.challangeModeTutorial.get()); });
    SceneObject* mode = Panel(s, "NewModePopup", {860, 760}, "NEW MODE!", h.newModePopup_stay);
    Label(s, "Text", mode, {0.5f, 0.5f}, {760, 200}, {0, 60}, "Lot Management is open!", 50,
          kGreen);
    // Play leaves through GoToNewMode, while Later closes the pop-up in the same way as the OK
    // buttons do.
    Button(s, "PlayModeButton", mode, {0.5f, 0.0f}, {460, 140}, {0, 200}, "Play", "play", kGreen,
           [&h] { h.GoToNewMode(); });
    Button(s, "LaterButton", mode, {0.5f, 0.0f}, {460, 120}, {0, 50}, "Later", "", kBlue,
           [&h] { h.CheckOnPopUpClosed(h.newModePopup_stay.get()); });
}

void BuildCovers(const Screen& s) {
    GameplayHandler& h = s.handler;
    SceneObject* card = Panel(s, "LevelErrorPanel", {900, 760}, "OOPS!", h.levelErrorPanel);
    // Shrinks nothing and starts empty: the box is 820 by 300 with a small font of 38 to leave
    // room for a longer message.
    h.levelErrorText =
        Label(s, "LevelErrorText", card, {0.5f, 0.5f}, {820, 300}, {0, 30}, "", 38, kInk);
    Button(s, "ErrorHomeButton", card, {0.5f, 0.0f}, {520, 150}, {0, 70}, "Home", "home", kBlue,
           [&h] { h.Home(); });
    auto* cover = platform::MakeCover(s.engine, "LoadingScreen", s.canvas, Color::Hex(0xF7971E));
    cover->gradientBottom = Color::Hex(0xFFD200);
    SceneObject* loading = &cover->object();
    Label(s, "Title", loading, {0.5f, 0.5f}, {900, 200}, {0, 160}, "Parking Jam", 120,
          Color::White());
    Label(s, "Loading", loading, {0.5f, 0.5f}, {900, 100}, {0, -20}, "Loading...", 56,
          Color(1, 1, 1, 0.9f));
    // Unlike the panels, the cover is not switched off here; the handler gets the node so that it
    // can take it away and bring it back.
    h.LoadingScreen = loading;
}

}  // namespace

// Call once per handler, as a second call would build another canvas and overwrite the stored
// references. The HUD must come before the challenge list, and the pop-ups before the line that
// moves one of them.
void BuildGameplayScreen(platform::Engine& engine, GameplayHandler& handler) {
    SceneObject* canvas = platform::MakeCanvas(engine, "Canvas", 0, Style());
    const Screen s{engine, handler, canvas};
    BuildHud(s);
    BuildChallengeList(engine, handler, canvas, handler.HUD.get());
    BuildPowerUpPanels(engine, handler, canvas);
    BuildPopups(s);
    BuildPause(s);
    BuildRevive(s);
    BuildComplete(s);
    BuildFail(s);
    // Level 30's pop-up opens over the win screen.
    handler.newModePopup_stay->SetSiblingIndex(canvas->childCount() - 1);
    // Must follow the move above. That move makes the new-mode pop-up the last child at that
    // moment, and the error panel and loading cover added now still end up over it.
    BuildCovers(s);
}

}  // namespace parkingjam
