/*
 * Builds the water-sort game scene: the world objects, the managers that run play, and a canvas
 * with its bars, banner, panels and hint controls. BuildGameScene creates the managers first and
 * passes their pointers to the builders as a GameManagers value. Each builder makes its part of
 * the screen, stores the objects a manager needs in that manager's fields, and gives the buttons
 * callbacks that call back into the managers. Links between the managers and the world objects are
 * set last.
 */
#include <algorithm>

#include "platform/audio/audio_clips.h"
#include "platform/audio/audio_source.h"
#include "platform/render/line_renderer.h"
#include "platform/render/particle_effect.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/automation_hint.h"
#include "platform/ui/animated_view.h"
#include "platform/ui/ui_icon.h"
#include "platform/ui/ui_kit.h"
#include "platform/ui/ui_text.h"
#include "shell/progress/colour_blind_mode.h"
#include "view/scene_fitting.h"
#include "view/screen_fitting.h"
#include "view/timed_switch_off.h"
#include "view/view_effects.h"
#include "watersort/game_controller_watersort.h"
#include "watersort/game_sc_manger.h"
#include "watersort/general_game_settings.h"
#include "watersort/glass_renderer.h"
#include "watersort/hint_controller.h"
#include "watersort/level_start_banner.h"
#include "watersort/levle_geneartor.h"
#include "watersort/music_controller.h"
#include "watersort/scenes.h"
#include "watersort/ui_graphics.h"
#include "watersort/ui_look.h"

namespace watersort {

using platform::AddImage;
using platform::MakeBadge;
using platform::MakeButton;
using platform::MakeCanvas;
using platform::MakeCounterPill;
using platform::MakeFillLabel;
using platform::MakeIcon;
using platform::MakeModal;
using platform::MakeUiNode;
namespace {

using namespace ui;

// The stream of a pour, shared by every bottle.
platform::LineRenderer* BuildStreamLine(platform::Engine& engine) {
    // Starts disabled, so no stream shows before a pour. BuildGameScene gives this one line to
    // both the generator and the controller, so a change to its look affects every pour.
    platform::SceneObject* o = engine.CreateObject("PouringLine");
    auto* line = o->AddBehaviour<platform::LineRenderer>();
    line->width = 0.065f;
    line->roundCaps = true;
    line->sortingOrder = 1;
    line->setEnabled(false);
    return line;
}

// Builds five confetti emitters under one parent and returns the parent, so the win effect is
// handled as a single object.
platform::SceneObject* BuildWinParticles(platform::Engine& engine) {
    platform::SceneObject* o = engine.CreateObject("WinParticles");
    o->setPosition({0.0f, 3.4f, 0.0f});
    // Confetti falling from the top edge, in the level's bright colours.
    const platform::Color colours[] = {
        platform::Color::Hex(0xF2433B), platform::Color::Hex(0xFFD23F),
        platform::Color::Hex(0x3CC46A), platform::Color::Hex(0x3D7BF2),
        platform::Color::Hex(0xFF6FB5)};
    for (int i = 0; i < 5; ++i) {
        platform::SceneObject* emitter = engine.CreateObject("Confetti" + std::to_string(i), o);
        // Spreads the emitters evenly about the parent: 0 sits at x -1.6, 2 at 0 and 4 at 1.6. The
        // loop count must match the number of colours above, since i also indexes that array.
        emitter->setLocalPosition({-1.6f + 0.8f * i, 0.0f, 0.0f});
        auto* fx = emitter->AddBehaviour<platform::ParticleEffect>();
        fx->burstCount = 26;
        fx->duration = 1.2f;
        fx->emissionRate = 14.0f;
        fx->lifetime = 2.4f;
        fx->minSpeed = 0.4f;
        fx->maxSpeed = 1.6f;
        fx->spreadDegrees = 120.0f;
        fx->gravity = {0.0f, -2.2f, 0.0f};
        fx->startColor = colours[i];
        // The end colour is the same hue at zero alpha, so a piece fades out without changing
        // colour.
        fx->endColor = colours[i].WithAlpha(0.0f);
        fx->startSize = 0.11f;
        fx->endSize = 0.06f;
        fx->particleShape = platform::ParticleShape::Square;
        fx->sortingOrder = 20;
        // Half a turn about z makes the emitter's own up direction point down the screen.
        emitter->setLocalEulerAngles({0.0f, 0.0f, 180.0f});
    }
    // Left inactive, so no confetti plays as the level opens; the pointer goes to the screen
    // manager's winParticle.
    o->SetActive(false);
    return o;
}

// The scene's managers, which the screen's controls call.
struct GameManagers {
    // Plain pointers to behaviours on one object. The struct is passed by value, so all four must
    // be set before a builder receives its copy; later changes would not reach it.
    LevleGeneartor* generator = nullptr;
    GameController_watersort* controller = nullptr;
    GameScManger* screen = nullptr;
    HintController* hints = nullptr;
};

// The canvas width and where the top bar's side controls end, for the title between them.
constexpr float kCanvasWidth = 540.0f;
constexpr float kLeftControlsEnd = 144.0f;                    // sound button: x 92, 52 wide
constexpr float kCoinsStart = kCanvasWidth - 14.0f - 150.0f;  // coin pill: 14 in, 150 wide
constexpr float kTitleGap = 8.0f;
// The title is centred, so the narrower side sets its width. The left leaves 270 - 144 = 126 and
// the right 376 - 270 = 106, so the width is 2 * 106 - 16 = 196. Moving the sound button or the
// coin pill means changing the constants above as well.
constexpr float kTitleWidth =
    2.0f * std::min(kCanvasWidth / 2 - kLeftControlsEnd, kCoinsStart - kCanvasWidth / 2) -
    2.0f * kTitleGap;

// Builds the strip with the home and sound buttons, the level title and the coin counter. The
// generator receives the two title texts, the screen manager the counter and the sound icons.
void BuildTopBar(platform::Engine& engine, platform::SceneObject* canvas, GameManagers m) {
    GameScManger* screen = m.screen;
    platform::SceneObject* top = MakeUiNode(engine, "TopBar", canvas, {0.5f, 1.0f}, {540, 118});
    SpanScreenWidth(*top);
    AddImage(top, platform::Color(0.03f, 0.06f, 0.20f, 0.35f), platform::UiShape::Rect)
        ->raycastTarget = false;
    // The callback captures the screen pointer by value because it outlives this function. The
    // click sound is requested before the scene change.
    MakeButton(
        engine, "HomeButton", top, {0.0f, 0.5f}, {64, 64}, {16, 4}, "", "home", colours::kPurple,
        [screen] { screen->palyClickSound(), screen->openHomeScene(); }, Corner(20.0f));
    // The title never reaches the side controls: it shrinks to fit the room between them.
    platform::SceneObject* titleBox =
        MakeUiNode(engine, "Title", top, {0.5f, 0.5f}, {kTitleWidth, 50}, {0, 16});
    // The text here is only a starting value; the generator gets the pointer below. Shrinking
    // matters because a longer level number has the same 196 units of room.
    platform::UiText* levelText = MakeFillLabel(engine, "LevelNumber", titleBox, "Level 1", 40.0f);
    levelText->shrinkToFit = true;
    platform::SceneObject* diffBox =
        MakeUiNode(engine, "Difficulty", top, {0.5f, 0.5f}, {kTitleWidth, 30}, {0, -28});
    platform::UiText* difficulty =
        MakeFillLabel(engine, "DifficultyText", diffBox, "Easy", 24.0f, colours::kGold);
    difficulty->shrinkToFit = true;
    m.generator->levelNumber = levelText;
    m.generator->level_difficulty_txt = difficulty;
    screen->CoinsUIText = MakeCounterPill(engine, "Coins", top, {1.0f, 0.5f}, {-14, 4}, "coin",
                                          colours::kGold, Style());
    platform::Button* sound = MakeButton(
        engine, "SoundButton", top, {0.0f, 0.5f}, {52, 52}, {92, 4}, "", "", colours::kBlue,
        [screen] {
            // The switch is flipped before the click sound, the reverse of the other buttons here,
            // so the sound is requested under the new setting.
            screen->CLickOnSOundBtn();
            screen->palyClickSound();
        },
        Round());
    // Both speaker icons lie at the same spot on the button, so only one should show at a time.
    // The screen manager gets both, and they differ only in the muted flag.
    platform::SceneObject* soundOn =
        MakeUiNode(engine, "SoundOn", &sound->object(), {0.5f, 0.5f}, {34, 34});
    soundOn->AddBehaviour<SpeakerIcon>();
    platform::SceneObject* soundOff =
        MakeUiNode(engine, "SoundOff", &sound->object(), {0.5f, 0.5f}, {34, 34});
    soundOff->AddBehaviour<SpeakerIcon>()->muted = true;
    screen->soundOnIcon = soundOn;
    screen->soundOffIcon = soundOff;
}

void BuildCoinsPopup(platform::Engine& engine, platform::SceneObject* canvas,
                     GameScManger* screen) {
    platform::SceneObject* coinsPopup =
        MakeUiNode(engine, "CoinsEarned", canvas, {1.0f, 1.0f}, {110, 44}, {-40, -128});
    AddImage(coinsPopup, colours::kGold, platform::UiShape::RoundedRect, 22.0f)->raycastTarget =
        false;
    // The amount is read from the settings once, while the scene is built, so the popup does not
    // follow a later change by itself.
    const std::string reward =
        "+" + std::to_string(GameSettings().coinsNumberRewarded_bottleFillsUp);
    MakeFillLabel(engine, "Text", coinsPopup, reward, 28.0f, colours::kInk);
    // The view's animation is set to 0.18 and the switch-off timer to 1.2, so the popup has time
    // to appear fully before it goes. Keep the timer well above the duration.
    coinsPopup->AddBehaviour<platform::AnimatedView>()->duration = 0.18f;
    coinsPopup->AddBehaviour<AutoDeactivate>()->timer = 1.2f;
    screen->addCoinsAfterBottleFilled = coinsPopup;
}

// First child of the add-bottle button: the used-up marker, shown once both extra bottles are
// taken.
void AddUsedUpMarker(platform::Engine& engine, platform::Button* addBottle, glm::vec2 size) {
    platform::SceneObject* used =
        MakeUiNode(engine, "UsedUp", &addBottle->object(), {0.5f, 0.5f}, size);
    AddImage(used, platform::Color(0.1f, 0.1f, 0.15f, 0.55f), platform::UiShape::RoundedRect, 22.0f)
        ->raycastTarget = false;
    MakeIcon(engine, "Check", used, "check", colours::kWhite, 0.5f, {0, 0}, Style());
    // The button already exists with its own content, so the marker is appended behind it and has
    // to be moved to the front. Code that counts on the marker being child 0 breaks if another
    // child is put first later.
    used->SetAsFirstSibling();
    used->SetActive(false);
}

// Builds the row of five action buttons. The undo and skip price texts and the add-bottle button
// are handed to the screen manager, which also handles every press.
void BuildBottomBar(platform::Engine& engine, platform::SceneObject* canvas, GameManagers m) {
    GameScManger* screen = m.screen;
    platform::SceneObject* bar = MakeUiNode(engine, "BottomBar", canvas, {0.5f, 0.0f}, {540, 112});
    SpanScreenWidth(*bar);
    AddImage(bar, platform::Color(0.03f, 0.06f, 0.20f, 0.35f), platform::UiShape::Rect)
        ->raycastTarget = false;
    const GeneralGameSettings& settings = GameSettings();
    constexpr glm::vec2 kSize{90, 84};
    // Slot 2 is the centre: slot 0 lies at x -212 and slot 4 at 212. Steps of 106 with buttons 90
    // wide leave gaps of 16, and the outer edges reach 257 of the 270 available on each side.
    auto at = [](int slot) { return glm::vec2((slot - 2) * 106.0f, 4); };
    MakeButton(
        engine, "PauseButton", bar, {0.5f, 0.5f}, kSize, at(0), "Pause", "pause", colours::kPurple,
        [screen] { screen->palyClickSound(), screen->pauseGame(); }, Style());
    MakeButton(
        engine, "RestartButton", bar, {0.5f, 0.5f}, kSize, at(1), "Retry", "shuffle",
        colours::kOrange, [screen] { screen->palyClickSound(), screen->restartBtnCLikced(); },
        Style());
    platform::Button* undo = MakeButton(
        engine, "UndoButton", bar, {0.5f, 0.5f}, kSize, at(2), "Undo", "undo", colours::kBlue,
        [screen] { screen->palyClickSound(), screen->UndoMoveCLicked(); }, Style());
    // The price shown comes from the same settings object as the skip price below. The badge text
    // is kept by the screen manager so that it can be changed after the build.
    screen->undoPriceTxt =
        MakeBadge(engine, &undo->object(), std::to_string(settings.coinsNumber_to_UndoMoves),
                  colours::kPink, Style());
    platform::Button* addBottle = MakeButton(
        engine, "AddBottleButton", bar, {0.5f, 0.5f}, kSize, at(3), "Bottle", "plus",
        colours::kGreen, [screen] { screen->palyClickSound(), screen->reward_player_addBottle(); },
        Style());
    // Must follow the creation of the button, as the marker becomes its child; it has the button's
    // size and so covers it whole.
    AddUsedUpMarker(engine, addBottle, kSize);
    screen->add_bottle_btn = addBottle;
    platform::Button* skip = MakeButton(
        engine, "SkipButton", bar, {0.5f, 0.5f}, kSize, at(4), "Skip", "arrow", colours::kPink,
        [screen] { screen->palyClickSound(), screen->clickOnSkipbutoon(); }, Style());
    screen->skipLevelPrice_txt =
        MakeBadge(engine, &skip->object(), std::to_string(settings.coinsNumber_to_skip),
                  colours::kPurple, Style());
}

// The level's name as it opens.
void BuildStartBanner(platform::Engine& engine, platform::SceneObject* canvas,
                      LevleGeneartor* generator) {
    // The banner carries its own level and difficulty texts, separate from those in the top bar,
    // so the generator holds a pointer to each pair.
    platform::SceneObject* banner =
        MakeUiNode(engine, "StartBanner", canvas, {0.5f, 0.5f}, {360, 130}, {0, 60});
    auto* bannerFace = AddImage(banner, platform::Color(0.05f, 0.10f, 0.30f, 0.82f),
                                platform::UiShape::RoundedRect, 30.0f);
    bannerFace->outlineWidth = 3.0f;
    bannerFace->outlineColor = platform::Color(1, 1, 1, 0.5f);
    // The face is decoration over the bottles, so it is kept from being a target for touches.
    bannerFace->raycastTarget = false;
    platform::SceneObject* bannerLevel =
        MakeUiNode(engine, "LevelText", banner, {0.5f, 0.5f}, {340, 60}, {0, 18});
    generator->levelNumber_txt_startAnimation =
        MakeFillLabel(engine, "Text", bannerLevel, "Level 1", 46.0f);
    platform::SceneObject* bannerDifficulty =
        MakeUiNode(engine, "DifficultyText", banner, {0.5f, 0.5f}, {340, 40}, {0, -32});
    generator->levelDifficulty_txt_startAnimaiton =
        MakeFillLabel(engine, "Text", bannerDifficulty, "Easy", 28.0f, colours::kGold);
    // The animated view is in place, with its duration set, before LevelStartBanner joins it on
    // the same object.
    auto* bannerView = banner->AddBehaviour<platform::AnimatedView>();
    bannerView->duration = 0.3f;
    banner->AddBehaviour<LevelStartBanner>();
}

// Builds the card shown after a win. MakeModal returns the card, while the panel as a whole is the
// card's parent, so the parent is what the screen manager receives at the end.
void BuildWinPanel(platform::Engine& engine, platform::SceneObject* canvas, GameManagers m) {
    GameScManger* screen = m.screen;
    LevleGeneartor* generator = m.generator;
    platform::SceneObject* winCard =
        MakeModal(engine, "WinPanel", canvas, {440, 560}, "Level Complete!",
                  platform::Color::Hex(0x2E8B57), Style());
    for (int i = 0; i < 3; ++i) {
        // The middle star is larger and higher: 96 wide at y -120, against 76 at y -136 and x -100
        // or 100 for its neighbours.
        platform::SceneObject* star =
            MakeUiNode(engine, "Star" + std::to_string(i), winCard, {0.5f, 1.0f},
                       i == 1 ? glm::vec2(96, 96) : glm::vec2(76, 76),
                       {(i - 1) * 100.0f, i == 1 ? -120.0f : -136.0f});
        auto* icon = star->AddBehaviour<platform::UiIcon>();
        icon->icon = platform::Icon::Star;
        icon->color = colours::kGold;
        icon->outlineWidth = 2.0f;
        icon->outlineColor = platform::Color::Hex(0xC98A00);
    }
    platform::SceneObject* winLevelBox =
        MakeUiNode(engine, "LevelBox", winCard, {0.5f, 0.5f}, {300, 44}, {0, 2});
    generator->levelNumber_winPanel =
        MakeFillLabel(engine, "LevelNumber", winLevelBox, "Level 1", 34.0f, colours::kInk);
    platform::SceneObject* hintsBox =
        MakeUiNode(engine, "HintsUsed", winCard, {0.5f, 0.5f}, {300, 28}, {0, -88});
    // Without a hint controller the box stays empty and the rest of the panel is still built.
    if (HintController* hints = m.hints) {
        hints->winPanelCount =
            MakeFillLabel(engine, "Text", hintsBox, "Hints used: 0", 22.0f, colours::kInk);
    }
    screen->coinsTextWinPanel = MakeCounterPill(engine, "WinCoins", winCard, {0.5f, 0.5f}, {0, -52},
                                                "coin", colours::kGold, Style());
    // The animated view sits on the card's parent, not on the card. The back light and the
    // breathing button are both given it, so they are tied to the panel's own view.
    auto* winView = winCard->parent()->GetBehaviour<platform::AnimatedView>();
    AddBackLight(engine, winCard, {0.5f, 1.0f}, {0, -170}, 300, colours::kGold.WithAlpha(0.5f),
                 winView);
    platform::Button* next = MakeButton(
        engine, "NextButton", winCard, {0.5f, 0.0f}, {250, 78}, {0, 96}, "Next", "",
        colours::kGreen,
        [generator, screen] {
            // The next level is loaded last, after the sound and the request for the interstitial.
            // Both pointers are captured by value, since the button is pressed long after this
            // function has returned.
            screen->palyClickSound();
            // An interstitial between levels; it plays over the next level.
            screen->ShowIntersitialAdd();
            generator->loadNextLevel();
        },
        Corner(39.0f));
    AddBreathing(next->object(), winView);
    MakeButton(
        engine, "WinHomeButton", winCard, {0.5f, 0.0f}, {160, 56}, {0, 24}, "Home", "",
        colours::kPurple, [screen] { screen->palyClickSound(), screen->openHomeScene(); },
        Corner(28.0f));
    screen->winPanel = winCard->parent();
}

void BuildNotEnoughCoinsPanel(platform::Engine& engine, platform::SceneObject* canvas,
                              GameScManger* screen) {
    // The shared builder makes the panel; only the closing action is particular to this scene. The
    // result is stored directly, without the step to a parent that the other panels need.
    screen->notEnoughGames = MakeNotEnoughCoinsPanel(
        engine, canvas, [screen] { screen->palyClickSound(), screen->closeNotEnoughPanel(); });
}

// The music switch of the pause panel: the button shown offers the other state. The choice is
// remembered through the persistent music switch when the menu has made one.
void BuildMusicSwitch(platform::Engine& engine, platform::SceneObject* card, GameManagers m) {
    platform::MakeLabel(engine, "MusicLabel", card, {0.5f, 1.0f}, {200, 50}, {-60, -110}, "Music",
                        32.0f, colours::kInk);
    // Both buttons share this handler. It captures the managers by value because the callbacks
    // keep it after the local struct is gone.
    auto setMusic = [m](bool enabled) {
        m.screen->palyClickSound();
        m.controller->SetMusicState(enabled);
        // The instance is looked up at each press, not at build time, and may be null when the
        // game scene runs without the menu having come first. The controller is still told in that
        // case.
        if (MusicController* music = MusicController::instance) {
            music->SetMusicEnabled(enabled);
        }
    };
    // The two buttons have the same place and size, so one must hide the other's state. The grey
    // one with the muted icon stands for music that is off, and pressing it turns music on.
    platform::Button* on = MakeButton(
        engine, "MusicOnButton", card, {0.5f, 1.0f}, {62, 62}, {90, -104}, "", "", colours::kGrey,
        [setMusic] { setMusic(true); }, Round());
    MakeUiNode(engine, "Icon", &on->object(), {0.5f, 0.5f}, {36, 36})
        ->AddBehaviour<SpeakerIcon>()
        ->muted = true;
    platform::Button* off = MakeButton(
        engine, "MusicOffButton", card, {0.5f, 1.0f}, {62, 62}, {90, -104}, "", "", colours::kGreen,
        [setMusic] { setMusic(false); }, Round());
    MakeUiNode(engine, "Icon", &off->object(), {0.5f, 0.5f}, {36, 36})->AddBehaviour<SpeakerIcon>();
    // The controller gets both button objects so that it can swap them when the music state
    // changes.
    m.controller->MusicOnBtn = &on->object();
    m.controller->MusicOffBtn = &off->object();
}

// The colour-blind switch of the pause panel. The bottles follow it at once: they read it each
// time they draw.
void BuildColourBlindSwitch(platform::Engine& engine, platform::SceneObject* card) {
    // Reads the mode on each call, so the same function serves for the first caption and for the
    // one after a press.
    auto caption = [] {
        return std::string(ColourBlindMode::IsOn() ? "Colour-blind mode: on"
                                                   : "Colour-blind mode: off");
    };
    // Made without a callback, because the listener needs the button's text, which exists only
    // once the button does.
    platform::Button* button =
        MakeButton(engine, "ColourBlindButton", card, {0.5f, 0.0f}, {330, 54}, {0, 200}, caption(),
                   "", colours::kBlue, nullptr, Corner(27.0f));
    platform::UiText* text = button->object().GetBehaviourInChildren<platform::UiText>(true);
    button->onClick.AddListener([text, caption] {
        // The mode is changed before the caption is read; the other way round the button would
        // show the old state.
        ColourBlindMode::Set(!ColourBlindMode::IsOn());
        if (text) {
            text->text = caption();
        }
    });
}

// Builds the pause card around the two switches and three buttons. As with the win panel, the
// screen manager is given the card's parent, so that the whole modal is shown or hidden.
void BuildPausePanel(platform::Engine& engine, platform::SceneObject* canvas, GameManagers m) {
    GameScManger* screen = m.screen;
    platform::SceneObject* card =
        MakeModal(engine, "PausePanel", canvas, {420, 460}, "Paused", colours::kInk, Style());
    BuildMusicSwitch(engine, card, m);
    BuildColourBlindSwitch(engine, card);
    MakeButton(
        engine, "ResumeButton", card, {0.5f, 0.0f}, {280, 72}, {0, 110}, "Resume", "",
        colours::kGreen, [screen] { screen->palyClickSound(), screen->resumeGame(); },
        Corner(36.0f));
    // Retry and Menu share a row: 170 wide at x -95 and 95, they leave 20 between them.
    MakeButton(
        engine, "PauseRestartButton", card, {0.5f, 0.0f}, {170, 56}, {-95, 34}, "Retry", "",
        colours::kOrange, [screen] { screen->palyClickSound(), screen->restartBtnCLikced(); },
        Corner(28.0f));
    MakeButton(
        engine, "PauseMenuButton", card, {0.5f, 0.0f}, {170, 56}, {95, 34}, "Menu", "",
        colours::kPurple, [screen] { screen->palyClickSound(), screen->openMainMenu(); },
        Corner(28.0f));
    screen->pausePanel = card->parent();
}

// A ring around a bottle the hint names; gold like the coins, above the glass.
platform::SpriteRenderer* BuildHintRing(platform::Engine& engine, const std::string& name) {
    // The rings and the pointer are sprites in the world, not canvas nodes, so their sizes are in
    // world units and they can be placed at a bottle's position.
    auto* ring = engine.CreateObject(name)->AddBehaviour<platform::SpriteRenderer>();
    ring->size = {0.70f, 1.50f};
    ring->cornerRadius = 0.22f;
    // Only the outline is drawn, so the bottle inside the ring stays visible.
    ring->filled = false;
    ring->outlineWidth = 0.06f;
    ring->outlineColor = colours::kGold;
    ring->color = colours::kGold;
    ring->sortingOrder = 18;
    return ring;
}

platform::SpriteRenderer* BuildHintPointer(platform::Engine& engine) {
    platform::SceneObject* o = engine.CreateObject("HintPointer");
    auto* arrow = o->AddBehaviour<platform::SpriteRenderer>();
    arrow->shape = platform::SpriteShape::Icon;
    arrow->icon = platform::Icon::Arrow;
    arrow->size = {0.46f, 0.46f};
    arrow->color = colours::kGold;
    arrow->outlineWidth = 0.03f;
    arrow->outlineColor = colours::kInk;
    // One above the rings' 18, so the arrow is not hidden by a ring, and one below the confetti's
    // 20.
    arrow->sortingOrder = 19;
    o->setLocalEulerAngles({0.0f, 0.0f, -90.0f});  // the arrow points down at the bottle
    return arrow;
}

// The Hint button in the strip between the top bar and the bottles' first row, and
// the message for a board that cannot be won any more.
void BuildHint(platform::Engine& engine, platform::SceneObject* canvas, GameManagers m) {
    // Everything made here except the button is stored in the hint controller, which then owns the
    // decision of what to show; the button only plays the click and calls HintPressed.
    HintController* hints = m.hints;
    GameScManger* screen = m.screen;
    MakeButton(
        engine, "HintButton", canvas, {0.5f, 1.0f}, {150, 44}, {0, -143}, "Hint", "",
        colours::kGold, [hints, screen] { screen->palyClickSound(), hints->HintPressed(); },
        Style());
    platform::SceneObject* message =
        MakeUiNode(engine, "NoWayOut", canvas, {0.5f, 0.0f}, {500, 64}, {0, 150});
    AddImage(message, platform::Color(0.05f, 0.08f, 0.25f, 0.88f), platform::UiShape::RoundedRect,
             24.0f)
        ->raycastTarget = false;
    platform::UiText* text = MakeFillLabel(engine, "Text", message,
                                           "No way out from here \u2014 undo or restart", 24.0f);
    text->shrinkToFit = true;
    hints->noWayOut = message;
    hints->pointer = BuildHintPointer(engine);
    // Source and target get separate rings because a hint names two bottles at once.
    hints->sourceRing = BuildHintRing(engine, "HintSourceRing");
    hints->targetRing = BuildHintRing(engine, "HintTargetRing");
    hints->marker = engine.CreateObject("HintMarker")->AddBehaviour<platform::AutomationHint>();
}

}  // namespace

// Assembles the scene in a fixed order: world objects, managers, canvas, then the links between
// them. The managers must exist before the canvas builders run, because these write into manager
// fields and capture the pointers in callbacks.
void BuildGameScene(platform::Engine& engine) {
    engine.Construct([&] {
        platform::SceneObject* background = BuildWorld(engine, 0);
        platform::LineRenderer* line = BuildStreamLine(engine);
        platform::SceneObject* bottles = engine.CreateObject("Bottles");
        platform::SceneObject* winParticles = BuildWinParticles(engine);

        platform::SceneObject* managers = engine.CreateObject("GameManagers");
        GameManagers m;
        m.generator = managers->AddBehaviour<LevleGeneartor>();
        m.controller = managers->AddBehaviour<GameController_watersort>();
        m.screen = managers->AddBehaviour<GameScManger>();
        m.hints = managers->AddBehaviour<HintController>();
        // The callback is stored on the behaviour, so it copies the generator pointer; a reference
        // to the local m would dangle after the build.
        managers->AddBehaviour<ScreenChangeRefit>()->fit = [generator = m.generator] {
            generator->RefitView();
        };
        // One audio source serves both the controller and the screen manager. It does not play on
        // awake, so the scene opens without a sound from it.
        auto* audio = managers->AddBehaviour<platform::AudioSource>();
        audio->setPlayOnAwake(false);

        // Children of the canvas are layered in the order they are made, so moving a call below
        // changes what covers what. The pause panel comes last and lies over the rest.
        platform::SceneObject* canvas = MakeCanvas(engine, "Canvas", 0, Style());
        BuildTopBar(engine, canvas, m);
        BuildCoinsPopup(engine, canvas, m.screen);
        BuildBottomBar(engine, canvas, m);
        BuildHint(engine, canvas, m);  // below the banner and the panels
        BuildStartBanner(engine, canvas, m.generator);
        BuildWinPanel(engine, canvas, m);
        BuildNotEnoughCoinsPanel(engine, canvas, m.screen);
        BuildPausePanel(engine, canvas, m);

        m.generator->BackgroundImage = background->GetBehaviour<BackgroundRenderer>();
        // The generator gets the empty Bottles object as the parent for its bottles, which keeps
        // them apart from the managers and the canvas.
        m.generator->parrentRefrence = bottles;
        m.generator->pouringEfectLine = line;
        m.controller->lineRenderer = line;
        m.controller->audioSource = audio;
        m.controller->tapclip = platform::AudioClips::Get("tap");
        m.screen->winParticle = winParticles;
        m.screen->game_AudioSOurce = audio;
    });
}

}  // namespace watersort
