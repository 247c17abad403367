/*
 * Builds the win, lose, pause and rate screens as node trees under one canvas. Each builder makes
 * a screen root, adds the screen's behaviour to it, builds the panels below and stores in the
 * behaviour's fields the nodes it will need later. Presses run the other way: the button handlers
 * call the behaviour's Touch methods through a captured pointer or reference, so a behaviour has
 * to live as long as its buttons. BuildLevelEndScreens collects the four behaviours for the caller
 * and links the pause screen to the rate screen.
 */
#include "tilematch/screens/level_end_screens.h"

#include <string>

#include "platform/scene/engine.h"
#include "platform/ui/animated_view.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_kit.h"
#include "platform/ui/ui_text.h"
#include "tilematch/screens/popup_parts.h"
#include "tilematch/screens/screen_widgets.h"
#include "tilematch/screens/tile_match_style.h"
#include "view/view_effects.h"

namespace tilematch {

using platform::Color;
using platform::Engine;
using platform::SceneObject;
namespace colors = tm_colors;

namespace {

// The multiplier slider: seven coloured zones and a needle riding them.
void BuildRewardSlider(Engine& engine, SceneObject* card, WinPopup2& win) {
    SceneObject* bar =
        platform::MakeUiNode(engine, "SliderReward", card, {0.5f, 0.5f}, {780, 84}, {0, -90});
    platform::UiImage* back =
        platform::AddImage(bar, Color::Hex(0x7a4a2a), platform::UiShape::RoundedRect, 42.0f);
    back->raycastTarget = false;
    // Eight borders, as fractions of the bar's inner length, for seven zones. The zones mirror
    // each other around the middle one, which pays the most and is also the widest, from 0.4 to
    // 0.6. Code that turns the needle's place into a multiplier has to use the same borders and
    // values, or the reward will not match the picture.
    const float ends[] = {0.0f, 0.114f, 0.24f, 0.4f, 0.6f, 0.76f, 0.886f, 1.0f};
    const int values[] = {2, 3, 4, 5, 4, 3, 2};
    const uint32_t shades[] = {0x5fb4ff, 0x54d17a, 0xffc83d, 0xff7a45,
                               0xffc83d, 0x54d17a, 0x5fb4ff};
    for (int i = 0; i < 7; ++i) {
        // The bar is 780 wide with 10 kept free at each end, which leaves 760 for the zones. Zone
        // 3 runs from 10 + 0.4 * 760 = 314 to 10 + 0.6 * 760 = 466. Taking 2 off each end makes it
        // 148 wide from x = 316 and leaves gaps of 4 between neighbours.
        const float x0 = 10 + ends[i] * 760, x1 = 10 + ends[i + 1] * 760;
        SceneObject* zone = platform::MakeUiNode(engine, "Zone" + std::to_string(i), bar,
                                                 {0.0f, 0.5f}, {x1 - x0 - 4, 64}, {x0 + 2, 0});
        platform::AddImage(zone, Color::Hex(shades[i]), platform::UiShape::RoundedRect, 14.0f)
            ->raycastTarget = false;
        platform::MakeFillLabel(engine, "X", zone, "x" + std::to_string(values[i]), 38.0f);
    }
    // Built after the zones so that it lies over them. It is 124 tall on a bar of 84, so it sticks
    // out by 20 above and below.
    SceneObject* needle =
        platform::MakeUiNode(engine, "Needle", bar, {0.0f, 0.5f}, {30, 124}, {0, 0});
    platform::UiImage* face =
        platform::AddImage(needle, Color::White(), platform::UiShape::RoundedRect, 15.0f);
    face->outlineWidth = 6.0f;
    face->outlineColor = colors::kInk;
    face->raycastTarget = false;
    // The needle is anchored to the bar's left end, so its x counts from there, on the same scale
    // as the zones.
    win.sliderHandle = needle->GetBehaviour<platform::RectTransform>();
}

void BuildWinStars(Engine& engine, SceneObject* card, WinPopup2& win) {
    const glm::vec2 places[] = {{-230, -250}, {0, -215}, {230, -250}};
    const float sides[] = {190, 240, 190};
    for (int i = 0; i < 3; ++i) {
        // A faint socket is built under each gold star with the same place and size, so it shows
        // wherever the star is hidden. The sockets are not kept; listStars gets just the gold
        // stars, from left to right.
        MakeIconImage(engine, "StarSocket" + std::to_string(i), card, {0.5f, 1.0f},
                      glm::vec2(sides[i]), places[i], "star", Color(0.45f, 0.3f, 0.18f, 0.25f));
        win.listStars.push_back(MakeIconImage(engine, "Star" + std::to_string(i), card,
                                              {0.5f, 1.0f}, glm::vec2(sides[i]), places[i], "star",
                                              colors::kGold));
    }
}

void BuildWinReward(Engine& engine, SceneObject* root, WinPopup2& win) {
    SceneObject* card =
        MakePanelCard(engine, "RewardPanel", root, {920, 1000}, {0, 200}, "Level Complete!");
    win.popupReward = card;
    win.txtLevel =
        MakeInkLabel(engine, "LevelText", card, {0.5f, 1.0f}, {700, 70}, {0, -110}, "Level 1", 52);
    AddBackLight(engine, card, {0.5f, 1.0f}, {0, -335}, 560, colors::kGold.WithAlpha(0.5f),
                 card->GetBehaviour<platform::AnimatedView>());
    BuildWinStars(engine, card, win);
    MakeInkLabel(engine, "RewardText", card, {0.5f, 0.5f}, {700, 70}, {0, 0}, "Your reward", 48);
    BuildRewardSlider(engine, card, win);
    // The two claim buttons are 380 wide and centred at -205 and 205, which leaves 30 between
    // them. Their text starts as "+0", and the labels are kept in win so that the amounts can be
    // set once they are known.
    win.btnClaim = MakePopButton(engine, "BtnClaim", card, {0.5f, 0.0f}, {380, 150}, {-205, 140},
                                 "+0", "coin", colors::kGreen, [&win] { win.TouchClaim(); });
    win.txtClaimCoin = ButtonLabel(win.btnClaim.get());
    win.btnClaimxReward =
        MakePopButton(engine, "BtnClaimX", card, {0.5f, 0.0f}, {380, 150}, {205, 140}, "+0", "play",
                      colors::kOrange, [&win] { win.TouchClaimxReward(); });
    win.txtClaimxRewardCoin = ButtonLabel(win.btnClaimxReward.get());
}

WinPopup2* BuildWinPopup(Engine& engine, SceneObject* canvas) {
    SceneObject* root = MakeScreenRoot(engine, "WinPopup", canvas);
    auto* win = root->AddBehaviour<WinPopup2>();
    BuildWinReward(engine, root, *win);
    SceneObject* action =
        platform::MakeUiNode(engine, "ActionPanel", root, {0.5f, 0.5f}, {920, 200}, {0, -470});
    // Starts hidden, so that the reward panel is seen first. The buttons below are still built
    // under it and appear with it.
    action->SetActive(false);
    win->popupAction = action;
    win->btnNextLevel =
        MakePopButton(engine, "BtnNextLevel", action, {0.5f, 0.5f}, {600, 170}, {100, 0},
                      "Next Level", "play", colors::kGreen, [win] { win->TouchNextLevel(); });
    // Needs btnNextLevel to be set already, as both the button's object and its holder are taken
    // from that field.
    AddBreathing(win->btnNextLevel->object(),
                 PopHolder(win->btnNextLevel.get())->GetBehaviour<platform::AnimatedView>());
    win->btnHome = MakePopButton(engine, "BtnHome", action, {0.5f, 0.5f}, {170, 170}, {-330, 0}, "",
                                 "home", colors::kBlue, [win] { win->TouchHome(); });
    // Built last on the root, so that it lies above both panels and can cover their buttons.
    win->lockGroup = MakeInputBlocker(engine, root);
    return win;
}

// A full bar of seven slots holding the theme's pictures: the reason the level ended.
void MakeFullBarPicture(Engine& engine, SceneObject* card, glm::vec2 at) {
    SceneObject* bar = platform::MakeUiNode(engine, "FullBar", card, {0.5f, 0.5f}, {760, 150}, at);
    platform::AddImage(bar, Color::Hex(0x8a5a34), platform::UiShape::RoundedRect, 34.0f)
        ->raycastTarget = false;
    // One picture kind for each of the seven slots. No kind occurs three times, so the bar looks
    // full without holding a group of three. Keep the number of entries equal to the loop's count.
    const int kinds[] = {3, 3, 7, 12, 12, 5, 9};
    for (int i = 0; i < 7; ++i) {
        // Tiles 96 wide at steps of 106 leave gaps of 10. Their centres run from -318 to -318 + 6
        // * 106 = 318, so the outer edges lie at 366, inside the bar's half width of 380.
        SceneObject* tile =
            platform::MakeUiNode(engine, "Tile" + std::to_string(i), bar, {0.5f, 0.5f}, {96, 118},
                                 {-318.0f + 106.0f * static_cast<float>(i), 0});
        platform::UiImage* face =
            platform::AddImage(tile, Color::Hex(0xfffbef), platform::UiShape::RoundedRect, 18.0f);
        face->gradientBottom = Color::Hex(0xffe0a8);
        face->raycastTarget = false;
        MakeItemPicture(engine, "Fruit", tile, 80, kinds[i]);
    }
}

void BuildLoseOffer(Engine& engine, SceneObject* root, LosePopup2& lose) {
    SceneObject* card =
        MakePanelCard(engine, "RevivePanel", root, {920, 900}, {0, 180}, "Out of Space!");
    lose.popupReward = card;
    lose.txtLevel =
        MakeInkLabel(engine, "LevelText", card, {0.5f, 1.0f}, {700, 70}, {0, -110}, "Level 1", 52);
    MakeFullBarPicture(engine, card, {0, 110});
    MakeInkLabel(engine, "Offer", card, {0.5f, 0.5f}, {800, 80}, {0, -20}, "Continue playing?", 60);
    MakeInkLabel(engine, "OfferHint", card, {0.5f, 0.5f}, {800, 60}, {0, -95},
                 "Your tiles go back to the board", 40);
    lose.btnContinue_Video =
        MakePopButton(engine, "BtnContinueVideo", card, {0.5f, 0.0f}, {380, 150}, {-205, 80},
                      "Free", "play", colors::kOrange, [&lose] { lose.TouchContinue_Video(); });
    // The label is made from kReviveCoinPrice, so the price on the button follows the constant.
    lose.btnContinue_Coin =
        MakePopButton(engine, "BtnContinueCoin", card, {0.5f, 0.0f}, {380, 150}, {205, 80},
                      std::to_string(LosePopup2::kReviveCoinPrice), "coin", colors::kGreen,
                      [&lose] { lose.TouchContinue_Coin(); });
    // This button hangs on the root and not on the card, so hiding popupReward does not hide it
    // and it has to be handled separately. It sits below the card, whose lower edge is at 180 -
    // 450 = -270.
    lose.btnNoThanks =
        MakePopButton(engine, "BtnNoThanks", root, {0.5f, 0.5f}, {420, 120}, {0, -400}, "No Thanks",
                      "", Color::Hex(0x9aa3ad), [&lose] { lose.TouchNoThank(); });
}

void BuildLoseAction(Engine& engine, SceneObject* root, LosePopup2& lose) {
    SceneObject* card =
        MakePanelCard(engine, "LoseActionPanel", root, {920, 760}, {0, 120}, "Level Failed");
    lose.popupAction = card;
    MakeIconImage(engine, "Heart", card, {0.5f, 0.5f}, {200, 200}, {0, 140}, "heart",
                  Color::Hex(0xc9b79c));
    MakeInkLabel(engine, "Hint", card, {0.5f, 0.5f}, {800, 80}, {0, -20}, "Try the level again!",
                 48);
    // Retry spans x from 110 - 250 = -140 to 360 and Home from -350 to -190, so the pair is nearly
    // centred with a gap of 50. Widening one means moving the other.
    lose.btnRestart =
        MakePopButton(engine, "BtnRestart", card, {0.5f, 0.0f}, {500, 160}, {110, 130}, "Retry",
                      "undo", colors::kGreen, [&lose] { lose.TouchRestart(); });
    lose.btnHome = MakePopButton(engine, "BtnHome", card, {0.5f, 0.0f}, {160, 160}, {-270, 130}, "",
                                 "home", colors::kBlue, [&lose] { lose.TouchHome(); });
}

LosePopup2* BuildLosePopup(Engine& engine, SceneObject* canvas) {
    SceneObject* root = MakeScreenRoot(engine, "LosePopup", canvas);
    auto* lose = root->AddBehaviour<LosePopup2>();
    BuildLoseOffer(engine, root, *lose);
    BuildLoseAction(engine, root, *lose);
    // Comes after both panels for the same reason as on the win screen: it has to lie above the
    // buttons it blocks.
    lose->lockGroup = MakeInputBlocker(engine, root);
    return lose;
}

// One round switch of the pause or settings screen, shown with its card; answers its picture.
UiGlyph* BuildSwitch(Engine& engine, SceneObject* card, const std::string& name, glm::vec2 at,
                     Glyph glyph, Color color, std::function<void()> onClick,
                     platform::Ref<platform::UiImage>* off = nullptr) {
    // MakeGlyphButton returns the picture and hands the button back through its last argument. The
    // lines below depend on that pointer being filled.
    platform::Button* button = nullptr;
    UiGlyph* picture = MakeGlyphButton(engine, name, card, {0.5f, 0.5f}, 190, at, glyph, color,
                                       std::move(onClick), &button);
    // The holder is switched on here, so the switch needs no later step to appear and comes up
    // together with its card.
    PopHolder(button)->SetActive(true);
    // The off mark is optional: sound and music pass a place to store it, while the rate button
    // passes none because it has no off state.
    if (off) {
        *off = MakeOffMark(engine, &button->object());
    }
    return picture;
}

PausePopup2* BuildPausePopup(Engine& engine, SceneObject* canvas) {
    SceneObject* root = MakeScreenRoot(engine, "PausePopup", canvas);
    auto* pause = root->AddBehaviour<PausePopup2>();
    SceneObject* card = MakePanelCard(engine, "PausePanel", root, {900, 1080}, {0, 60}, "Paused");
    pause->popup = card;
    // Keeps both the picture and the off mark in pause->icons, so that the screen can redraw the
    // switch after a press. BuildSwitch writes the mark through the address given as its last
    // argument.
    pause->icons.iconSound = BuildSwitch(
        engine, card, "BtnSound", {-220, 260}, Glyph::Speaker, colors::kBlue,
        [pause] { pause->TouchSound(); }, &pause->icons.crossSound);
    pause->icons.iconMusic = BuildSwitch(
        engine, card, "BtnMusic", {0, 260}, Glyph::Note, colors::kPurple,
        [pause] { pause->TouchMusic(); }, &pause->icons.crossMusic);
    // The returned picture is dropped, since this button looks the same after a press.
    BuildSwitch(engine, card, "BtnRate", {220, 260}, Glyph::Thumb, colors::kOrange,
                [pause] { pause->TouchRate(); });
    // The last number of an entry is its height on the card. Steps of 190 between buttons 160 high
    // leave gaps of 30.
    MakeButtonColumn(
        engine, card, {600, 160},
        {
            {"BtnContinue", "Continue", "play", colors::kGreen, [pause] { pause->TouchContinue(); },
             20},
            {"BtnRestart", "Restart", "undo", colors::kOrange, [pause] { pause->TouchRestart(); },
             -170},
            {"BtnHome", "Home", "home", colors::kBlue, [pause] { pause->TouchHome(); }, -360},
        });
    pause->btnClose = MakePopButton(engine, "BtnClose", card, {1.0f, 1.0f}, {120, 120}, {-20, -20},
                                    "", "cross", colors::kRed, [pause] { pause->TouchClose(); });
    pause->lockGroup = MakeInputBlocker(engine, root);
    return pause;
}

}  // namespace

// Builds the rate screen, which other screens open through OpenRatePopup. It is visible outside
// this unit, unlike the other three builders, so it can also be used without the level-end
// screens.
RatePopup* BuildRatePopup(Engine& engine, SceneObject* canvas) {
    SceneObject* root = MakeScreenRoot(engine, "RatePopup", canvas);
    auto* rate = root->AddBehaviour<RatePopup>();
    SceneObject* card =
        MakePanelCard(engine, "RatePanel", root, {900, 820}, {0, 60}, "Love Tile Match?");
    rate->popup = card;
    // The stars are pictures without handlers. Their centres run from -300 to 300 in steps of 150,
    // so at 130 wide they stand 20 apart.
    for (int i = 0; i < 5; ++i) {
        MakeIconImage(engine, "RateStar" + std::to_string(i), card, {0.5f, 0.5f}, {130, 130},
                      {-300.0f + 150.0f * static_cast<float>(i), 140}, "star", colors::kGold);
    }
    MakeInkLabel(engine, "Ask", card, {0.5f, 0.5f}, {780, 120}, {0, -20},
                 "Tap Like and rate us on the store!", 46);
    // Neither button is stored in rate, so the behaviour has no field through which to switch them
    // on later. Their holders are therefore activated here, and the buttons show whenever the card
    // does.
    PopHolder(MakePopButton(engine, "BtnLike", card, {0.5f, 0.0f}, {520, 160}, {0, 140}, "Like",
                            "heart", colors::kGreen, [rate] { rate->TouchLike(); }))
        ->SetActive(true);
    PopHolder(MakePopButton(engine, "BtnRateClose", card, {1.0f, 1.0f}, {120, 120}, {-20, -20}, "",
                            "cross", colors::kRed, [rate] { rate->TouchClose(); }))
        ->SetActive(true);
    return rate;
}

LevelEndScreens BuildLevelEndScreens(Engine& engine, SceneObject* canvas) {
    LevelEndScreens screens;
    // The rate screen is built last, so it lies above the pause screen that opens it. Its
    // behaviour also has to exist before the handler below captures it.
    screens.win = BuildWinPopup(engine, canvas);
    screens.lose = BuildLosePopup(engine, canvas);
    screens.pause = BuildPausePopup(engine, canvas);
    screens.rate = BuildRatePopup(engine, canvas);
    // The pause screen's rate button opens this scene's rate screen unless told otherwise.
    screens.pause->onOpenRate = [rate = screens.rate] { rate->OpenRatePopup(); };
    return screens;
}

}  // namespace tilematch
