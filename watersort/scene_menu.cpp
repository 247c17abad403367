/*
 * Builds the main menu and wires its widgets to the behaviours that run it. BuildMenuScene is the
 * entry point: inside one Construct call it chooses the background, places the showcase bottles,
 * creates the managers and then runs the builders that fill a single canvas. The managers have to
 * exist first, because click handlers capture raw pointers to them and the builders store widgets
 * in their fields. The order of the builders matters as well: later siblings on the canvas lie
 * over earlier ones, which puts the level list, the follow sheet and the modals above the main
 * buttons.
 */
#include <functional>
#include <iterator>

#include "platform/audio/audio_clips.h"
#include "platform/audio/audio_source.h"
#include "platform/core/key_value_store.h"
#include "platform/ui/animated_view.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/rect_clip.h"
#include "platform/ui/scroll_list.h"
#include "platform/ui/ui_icon.h"
#include "platform/ui/ui_kit.h"
#include "view/scene_fitting.h"
#include "view/view_effects.h"
#include "watersort/bottle_controller.h"
#include "watersort/general_game_settings.h"
#include "watersort/keys.h"
#include "watersort/level_map.h"
#include "watersort/levle_geneartor.h"
#include "watersort/main_level_list_manager.h"
#include "watersort/main_sc_gm_manager.h"
#include "watersort/music_controller.h"
#include "watersort/scenes.h"
#include "watersort/shop_unlocks.h"
#include "watersort/ui_graphics.h"
#include "watersort/ui_look.h"

namespace watersort {

using platform::AddImage;
using platform::MakeButton;
using platform::MakeCanvas;
using platform::MakeCounterPill;
using platform::MakeFillLabel;
using platform::MakeFillNode;
using platform::MakeModal;
using platform::MakeUiNode;
namespace {

using namespace ui;

// Makes the node that moves inside the viewport. It hangs from the viewport's top edge, so a
// change of height extends it downwards and leaves the top where it was.
platform::SceneObject* CreateContent(platform::Engine& engine, platform::SceneObject* viewport) {
    platform::SceneObject* content =
        MakeUiNode(engine, "Content", viewport, {0.5f, 1.0f}, {520, 800});
    auto* rect = content->GetBehaviour<platform::RectTransform>();
    // Anchored to both upper corners, the node takes its width from the viewport, and sizeDelta.x
    // becomes an addition to that width. It therefore has to drop from 520 to 0: keeping 520
    // inside the 520-wide viewport would give 1040.
    rect->SetAnchors({0, 1}, {1, 1});
    rect->pivot = {0.5f, 1.0f};
    rect->sizeDelta = {0, 800};
    return content;
}

// Three bottles under the title, poured nearly sorted: the game at a glance.
void BuildShowcaseBottles(platform::Engine& engine) {
    GeneralGameSettings& settings = GameSettings();
    // Has to run before shopTubes is read. BuildMenuScene has already made the same call, but
    // repeating it keeps this builder from depending on its caller.
    ApplyStoredUnlocks(settings);
    // The saved index may lie outside the list, and clamping moves it to the nearer end: with five
    // tubes a stored 9 becomes 4 and a stored -1 becomes 0.
    const int tube = std::clamp(platform::Prefs::GetInt(kKeySelectedTube, 0), 0,
                                static_cast<int>(settings.shopTubes.size()) - 1);
    const std::vector<platform::Color>& p = LevelPalette();
    // The palette must hold at least four colours, since index 3 is used. The third bottle also
    // lists four layers, but its count below is 3, which leaves the last entry, p[0], outside the
    // count.
    const LayerColors layers[3] = {
        {p[0], p[0], p[1], p[2]}, {p[1], p[1], p[3], p[3]}, {p[2], p[2], p[2], p[0]}};
    const int counts[3] = {4, 4, 3};
    platform::SceneObject* holder = engine.CreateObject("ShowcaseBottles");
    for (int i = 0; i < 3; ++i) {
        // The three bottles land at x = -0.75, 0 and 0.75, so the row is centred on the world's
        // origin.
        platform::SceneObject* o =
            engine.Instantiate(settings.shopTubes[tube].objectTemplate,
                               {-0.75f + 0.75f * i, 0.55f, 0.0f}, glm::quat(1, 0, 0, 0), holder);
        auto* bottle = o->GetBehaviour<BottleController>();
        bottle->bottleColors = layers[i];
        bottle->numberOfColorsInBottle = counts[i];
        o->setLocalScale({1.25f, 1.25f, 1.0f});
    }
}

// Builds the level chooser as a panel filling the canvas: a header with the title, close button
// and category tabs, and a clipped viewport in which the map scrolls. The parts the list manager
// works on are handed over at the end, so its methods that touch them must wait until this has
// returned. The handlers here meet that condition because they run on a click.
platform::SceneObject* BuildLevelList(platform::Engine& engine, platform::SceneObject* canvas,
                                      MainLevelListManager* list, MainSCgmManager* menu) {
    platform::SceneObject* panel = MakeFillNode(engine, "LevelPanel", canvas);
    auto* backdrop = AddImage(panel, platform::Color::Hex(0x1B3C8C), platform::UiShape::Rect);
    backdrop->gradientBottom = platform::Color::Hex(0x0C1A4A);
    auto* view = panel->AddBehaviour<platform::AnimatedView>();
    view->duration = 0.25f;
    view->startScale = 0.92f;

    platform::SceneObject* header = MakeUiNode(engine, "Header", panel, {0.5f, 1.0f}, {540, 190});
    platform::SceneObject* titleBox =
        MakeUiNode(engine, "Title", header, {0.5f, 1.0f}, {300, 60}, {0, -22});
    platform::UiText* category = MakeFillLabel(engine, "CategoryText", titleBox, "EASY", 44.0f);
    MakeButton(
        engine, "CloseButton", header, {1.0f, 1.0f}, {60, 60}, {-18, -20}, "", "cross",
        colours::kPink,
        [list, menu] {
            menu->playClikAudio();
            list->closeLevelsPanel();
        },
        Round());
    const char* names[] = {"Easy", "Normal", "Hard"};
    const platform::Color tabColours[] = {colours::kGreen, colours::kOrange, colours::kPink};
    // The offset (i - 1) * 164 puts the tabs at -164, 0 and 164, which at 150 wide leaves gaps of
    // 14. The handler captures i by value because it outlives the loop.
    for (int i = 0; i < 3; ++i) {
        MakeButton(
            engine, std::string(names[i]) + "Tab", header, {0.5f, 0.0f}, {150, 58},
            {(i - 1) * 164.0f, 26}, names[i], "", tabColours[i],
            [list, menu, i] {
                menu->playClikAudio();
                // Switching category replaces the list rather than adding to it.
                list->clearTheListButtons();
                if (i == 0) {
                    list->selectEasyLevels();
                } else if (i == 1) {
                    list->selectNormaleLevels();
                } else {
                    list->selectHardLevels();
                }
            },
            Corner(29.0f));
    }

    platform::SceneObject* viewport =
        MakeUiNode(engine, "Viewport", panel, {0.5f, 0.0f}, {520, 750}, {0, 10});
    AddImage(viewport, platform::Color(1, 1, 1, 0.06f), platform::UiShape::RoundedRect, 26.0f);
    // The content starts 800 high in a viewport of 750, so it overhangs by 50 from the outset. The
    // clip keeps that overhang from being drawn outside the viewport.
    viewport->AddBehaviour<platform::RectClip>();
    auto* scroll = viewport->AddBehaviour<platform::ScrollList>();
    platform::SceneObject* content = CreateContent(engine, viewport);
    scroll->content = content->GetBehaviour<platform::RectTransform>();

    platform::SceneObject* mapObject =
        MakeUiNode(engine, "LevelMap", content, {0.5f, 1.0f}, {520, 10});
    mapObject->GetBehaviour<platform::RectTransform>()->SetAnchors({0, 1}, {1, 1});
    mapObject->GetBehaviour<platform::RectTransform>()->sizeDelta = {0, 10};
    auto* map = mapObject->AddBehaviour<LevelMapMaker>();
    map->AppendSection();
    // Created after the map, so that the star is the later sibling and lies over it. It starts
    // inactive, and the map receives the pointer to it.
    platform::SceneObject* marker =
        MakeUiNode(engine, "YouAreHere", content, {0.5f, 1.0f}, {40, 40});
    auto* arrow = marker->AddBehaviour<platform::UiIcon>();
    arrow->icon = platform::Icon::Star;
    arrow->color = colours::kGold;
    arrow->outlineWidth = 1.5f;
    arrow->outlineColor = platform::Color::Hex(0xB8860B);
    marker->SetActive(false);
    map->marker = marker;

    // The scroll list and the manager must be given the same content node: buttons parented
    // anywhere else would neither scroll with the map nor be clipped by the viewport.
    list->buttonsParrent = content;
    list->list_panel = panel;
    list->categoryText = category;
    list->listscrollrect = scroll;
    list->levelButtonTemplate = MakeLevelButtonTemplate();
    list->map_maker = map;
    return panel;
}

void BuildTopBar(platform::Engine& engine, platform::SceneObject* canvas, MainSCgmManager* menu) {
    // Two buttons are anchored to the bar's left edge and the coin counter to its right edge, so
    // they stay at the sides whatever width the bar ends up with. The quit button's offset of 94
    // depends on the hub button: 16 + 64 for its far edge, plus a gap of 14.
    platform::SceneObject* top = MakeUiNode(engine, "TopBar", canvas, {0.5f, 1.0f}, {540, 100});
    SpanScreenWidth(*top);
    MakeButton(
        engine, "HubButton", top, {0.0f, 0.5f}, {64, 64}, {16, 0}, "", "home", colours::kPurple,
        [menu] {
            menu->playClikAudio();
            menu->openHub();
        },
        Corner(20.0f));
    MakeButton(
        engine, "QuitButton", top, {0.0f, 0.5f}, {96, 52}, {94, 0}, "Quit", "", colours::kGrey,
        [menu] {
            menu->playClikAudio();
            menu->clickOnQuit();
        },
        Corner(26.0f));
    menu->coinsText = MakeCounterPill(engine, "Coins", top, {1.0f, 0.5f}, {-14, 0}, "coin",
                                      colours::kGold, Style());
}

void BuildTitle(platform::Engine& engine, platform::SceneObject* canvas) {
    platform::SceneObject* titleBox =
        MakeUiNode(engine, "Title", canvas, {0.5f, 1.0f}, {530, 90}, {0, -130});
    // The shadow is the same text in translucent dark blue, moved 3 right and 5 down. It has to be
    // created before the real title to lie beneath it, and both need the same size, 62, to line
    // up.
    platform::UiText* shadow = MakeFillLabel(engine, "Shadow", titleBox, "WATER SORT", 62.0f,
                                             platform::Color(0.05f, 0.1f, 0.35f, 0.6f));
    shadow->object().GetBehaviour<platform::RectTransform>()->anchoredPosition = {3, -5};
    MakeFillLabel(engine, "Text", titleBox, "WATER SORT", 62.0f);
    platform::SceneObject* subtitle =
        MakeUiNode(engine, "Subtitle", canvas, {0.5f, 1.0f}, {400, 40}, {0, -212});
    MakeFillLabel(engine, "Text", subtitle, "Pour. Sort. Relax.", 28.0f, colours::kGold);
}

void BuildMainButtons(platform::Engine& engine, platform::SceneObject* canvas,
                      MainSCgmManager* menu, MainLevelListManager* list) {
    // Read once while the scene is being built, so the hint on the play button keeps this number
    // until the menu is built again. With nothing stored the level is 1.
    const int level = platform::Prefs::GetInt(kKeyCurrentLevelIndex, 1);
    platform::Button* play = MakeButton(
        engine, "PlayButton", canvas, {0.5f, 0.0f}, {320, 108}, {0, 300}, "PLAY", "",
        colours::kGreen,
        [menu] {
            menu->playClikAudio();
            menu->clickOnPlay();
        },
        Corner(54.0f));
    AddBreathing(play->object(), nullptr);
    // Lifts the caption by 12 to make room for the level hint along the bottom of the same button.
    // The lookup relies on the child being named after the button with "Label" added; if it is not
    // found, the caption simply stays where it was.
    if (auto* label = play->object().Find("PlayButtonLabel")) {
        label->GetBehaviour<platform::RectTransform>()->anchoredPosition = {0, 12};
    }
    // A child of the play button rather than of the canvas, so the hint follows whatever the
    // breathing effect does to the button.
    platform::SceneObject* levelHint =
        MakeUiNode(engine, "LevelHint", &play->object(), {0.5f, 0.0f}, {300, 30}, {0, 12});
    MakeFillLabel(engine, "Text", levelHint, "Level " + std::to_string(level), 22.0f,
                  platform::Color(1, 1, 1, 0.9f));
    MakeButton(
        engine, "LevelsButton", canvas, {0.5f, 0.0f}, {200, 78}, {-110, 190}, "Levels", "",
        colours::kBlue,
        [menu, list] {
            menu->playClikAudio();
            // The same two calls as the Easy tab, so the chooser opens on the easy levels
            // whichever category was shown before. Without the clear, buttons from an earlier
            // visit would still be in the list.
            list->clearTheListButtons();
            list->selectEasyLevels();
        },
        Corner(39.0f));
    MakeButton(
        engine, "ShopButton", canvas, {0.5f, 0.0f}, {200, 78}, {110, 190}, "Shop", "",
        colours::kOrange,
        [menu] {
            menu->playClikAudio();
            menu->clickOnShop();
        },
        Corner(39.0f));
}

// The row of small round buttons along the bottom, the music switch last.
void BuildSmallButtons(platform::Engine& engine, platform::SceneObject* canvas,
                       MainSCgmManager* menu, MusicController* music) {
    struct Small {
        const char* name;
        const char* icon;
        platform::Color colour;
        std::function<void()> click;
    };
    const Small smalls[] = {
        {"BottleSkinsButton", "bottle", colours::kPurple, [menu] { menu->Bottlebutton(); }},
        {"BackgroundsButton", "star", colours::kPink, [menu] { menu->BGbutton(); }},
        {"PrivacyButton", "gear", colours::kGrey, [menu] { menu->showGdprPanel(); }},
        {"RateButton", "heart", colours::kOrange, [menu] { menu->RateUS(); }},
        {"MoreGamesButton", "plus", colours::kBlue, [menu] { menu->clickOnMoreGames(); }},
        {"FollowButton", "arrow", colours::kGreen, [menu] { menu->ShowCanvas(); }},
    };
    constexpr float kSide = 62.0f;
    constexpr float kStep = 74.0f;
    const int count = static_cast<int>(std::size(smalls));
    // Subtracting count / 2 rather than (count - 1) / 2 reserves one more place for the music
    // switch. With six entries the buttons run from x(0) = -222 to x(5) = 148, and the switch
    // takes x(6) = 222, which centres the row of seven. That row is 506 wide; another entry would
    // make it 580.
    auto x = [&](int i) { return (static_cast<float>(i) - count / 2.0f) * kStep; };
    for (int i = 0; i < count; ++i) {
        // The handler takes its own copy of the std::function, because smalls is a local array
        // that no longer exists by the time a click arrives.
        MakeButton(
            engine, smalls[i].name, canvas, {0.5f, 0.0f}, {kSide, kSide}, {x(i), 80}, "",
            smalls[i].icon, smalls[i].colour,
            [menu, click = smalls[i].click] {
                menu->OtherClickAudio();
                click();
            },
            Round());
    }
    const float musicX = x(count);
    // Both music buttons occupy the same slot and get no click handler here; their pointers go to
    // the MusicController instead. MusicOnBtn is the grey one with the muted speaker, MusicOffBtn
    // the green one with the plain speaker, so the two assignments below must not be swapped.
    platform::Button* musicOn =
        MakeButton(engine, "MusicOnButton", canvas, {0.5f, 0.0f}, {kSide, kSide}, {musicX, 80}, "",
                   "", colours::kGrey, nullptr, Round());
    MakeUiNode(engine, "Icon", &musicOn->object(), {0.5f, 0.5f}, {36, 36})
        ->AddBehaviour<SpeakerIcon>()
        ->muted = true;
    platform::Button* musicOff =
        MakeButton(engine, "MusicOffButton", canvas, {0.5f, 0.0f}, {kSide, kSide}, {musicX, 80}, "",
                   "", colours::kGreen, nullptr, Round());
    MakeUiNode(engine, "Icon", &musicOff->object(), {0.5f, 0.5f}, {36, 36})
        ->AddBehaviour<SpeakerIcon>();
    music->MusicOnBtn = musicOn;
    music->MusicOffBtn = musicOff;
}

// The social pages: a sheet the Follow button shows; the page last chosen stays highlighted.
void BuildFollowPanel(platform::Engine& engine, platform::SceneObject* canvas,
                      MainSCgmManager* menu) {
    platform::SceneObject* panel = MakeFillNode(engine, "FollowPanel", canvas);
    AddImage(panel, platform::Color(0.02f, 0.03f, 0.10f, 0.62f), platform::UiShape::Rect);
    // The sheet stays active but invisible. Alpha 0 alone would not be enough: the sheet fills the
    // canvas above the main buttons, so it must also stop blocking raycasts or it would swallow
    // their taps. The menu gets this group as selectionCanvas.
    auto* group = panel->AddBehaviour<platform::CanvasGroup>();
    group->alpha = 0.0f;
    group->interactable = false;
    group->blocksRaycasts = false;
    platform::UiImage* card = platform::MakeCard(engine, "Card", panel, {0.5f, 0.5f}, {420, 330},
                                                 {0, 0}, platform::Color(1, 1, 1, 1), 34.0f);
    card->gradientBottom = platform::Color(0.86f, 0.91f, 1.0f, 1.0f);
    card->outlineWidth = 5.0f;
    card->outlineColor = platform::Color(0.55f, 0.70f, 1.0f, 1.0f);
    platform::SceneObject* cardObject = &card->object();
    platform::MakeLabel(engine, "Title", cardObject, {0.5f, 1.0f}, {380, 70}, {0, -20}, "Follow us",
                        40.0f, colours::kInk);
    // A pointer to member lets one handler body serve both pages. The y values are offsets from
    // the card's centre: 25 and -65 are 90 apart, so the highlights, 88 high, stay 2 clear of each
    // other.
    struct Page {
        const char* name;
        const char* label;
        platform::Color colour;
        float y;
        void (MainSCgmManager::*open)();
    };
    const Page pages[] = {
        {"InstagramButton", "Instagram", colours::kPink, 25.0f, &MainSCgmManager::clickOnInstagram},
        {"FacebookButton", "Facebook", colours::kBlue, -65.0f,
         &MainSCgmManager::clickOnFacebookBtn},
    };
    for (const Page& page : pages) {
        // The highlight is 320 by 88 behind a button of 300 by 70, so it shows as a border 10 wide
        // at the sides and 9 above and below. It has to be created before the button, or it would
        // cover it.
        platform::SceneObject* ringNode =
            MakeUiNode(engine, std::string(page.name) + "Highlight", cardObject, {0.5f, 0.5f},
                       {320, 88}, {0, page.y});
        platform::UiImage* ring =
            AddImage(ringNode, colours::kGold, platform::UiShape::RoundedRect, 44.0f);
        // The highlight reaches past the button, and without this its border would catch taps. It
        // starts disabled, so no page looks chosen until UiHighlighter is called, and it joins the
        // menu's list of highlights.
        ring->raycastTarget = false;
        ring->setEnabled(false);
        menu->highlighters.push_back(ring);
        MakeButton(
            engine, page.name, cardObject, {0.5f, 0.5f}, {300, 70}, {0, page.y}, page.label, "",
            page.colour,
            [menu, ring, open = page.open] {
                menu->OtherClickAudio();
                menu->UiHighlighter(ring);
                (menu->*open)();
            },
            Corner(35.0f));
    }
    MakeButton(
        engine, "CloseFollowButton", cardObject, {1.0f, 1.0f}, {56, 56}, {-14, -14}, "", "cross",
        colours::kPink,
        [menu] {
            menu->playClikAudio();
            menu->HideCanvas();
        },
        Round());
    menu->selectionCanvas = group;
}

// The data-usage question, asked once.
void BuildDataUsagePanel(platform::Engine& engine, platform::SceneObject* canvas,
                         MainSCgmManager* menu) {
    platform::SceneObject* gdprCard =
        MakeModal(engine, "GdprPanel", canvas, {460, 470}, "Your data", colours::kInk, Style());
    platform::SceneObject* messageBox =
        MakeUiNode(engine, "Message", gdprCard, {0.5f, 0.5f}, {400, 180}, {0, 40});
    // Left empty here; the menu receives this text as gdprText at the end of the function.
    platform::UiText* message =
        MakeFillLabel(engine, "Text", messageBox, "", 24.0f, colours::kInk, false);
    MakeButton(
        engine, "AcceptButton", gdprCard, {0.5f, 0.0f}, {300, 70}, {0, 110}, "Accept", "",
        colours::kGreen,
        [menu] {
            menu->playClikAudio();
            menu->acceptDatausage();
        },
        Corner(35.0f));
    MakeButton(
        engine, "DeclineButton", gdprCard, {0.5f, 0.0f}, {180, 52}, {-100, 36}, "Decline", "",
        colours::kGrey,
        [menu] {
            menu->playClikAudio();
            menu->DesmissDataUsage();
        },
        Corner(26.0f));
    MakeButton(
        engine, "PolicyButton", gdprCard, {0.5f, 0.0f}, {180, 52}, {100, 36}, "Privacy", "",
        colours::kBlue,
        [menu] {
            menu->playClikAudio();
            menu->openPrivacyPolicy();
        },
        Corner(26.0f));
    // MakeModal returns the inner card, so the menu is given the card's parent. That way it holds
    // the card together with whatever surrounds it.
    menu->gdprPanel = gdprCard->parent();
    menu->gdprText = message;
}

}  // namespace

// Entry point for the menu scene. The level settings start loading before Construct, so that work
// is under way while the objects are being made.
void BuildMenuScene(platform::Engine& engine) {
    // Ready long before the level list needs it, two seconds on.
    ReadShippedLevelSettingsInBackground();
    engine.Construct([&] {
        const int back = platform::Prefs::GetInt(kKeySelectedBack, 0);
        ApplyStoredUnlocks(GameSettings());
        // An empty background list is handled apart and gives sprite 0: the clamp would otherwise
        // get an upper bound of -1, below its lower bound of 0, which std::clamp does not allow.
        // Otherwise a saved index outside the list goes to its nearer end.
        BuildWorld(
            engine,
            GameSettings().shopBackgrounds.empty()
                ? 0
                : GameSettings()
                      .shopBackgrounds[std::clamp(
                          back, 0, static_cast<int>(GameSettings().shopBackgrounds.size()) - 1)]
                      .templateSpritebg);
        BuildShowcaseBottles(engine);

        platform::SceneObject* managers = engine.CreateObject("MenuManagers");
        auto* menu = managers->AddBehaviour<MainSCgmManager>();
        auto* list = managers->AddBehaviour<MainLevelListManager>();
        // One source is shared by the menu and the list manager. It does not play on awake, so the
        // click it holds is not heard as the scene opens.
        auto* audio = managers->AddBehaviour<platform::AudioSource>();
        audio->setPlayOnAwake(false);
        audio->setClip(platform::AudioClips::Get("click"));
        menu->audioSource = audio;
        menu->clickSound = platform::AudioClips::Get("click");
        menu->otherClickSound = platform::AudioClips::Get("pop");
        list->audioSource = audio;

        platform::SceneObject* musicObject = engine.CreateObject("MusicController");
        auto* musicSource = musicObject->AddBehaviour<platform::AudioSource>();
        musicSource->setClip(platform::AudioClips::Get("music_menu"));
        musicSource->setLoop(true);
        // The track must not start by itself; the source is handed to the MusicController, which
        // also gets the two music buttons from BuildSmallButtons and so has to exist before that
        // call.
        musicSource->setPlayOnAwake(false);
        musicSource->setVolume(0.5f);
        auto* music = musicObject->AddBehaviour<MusicController>();
        music->music = musicSource;

        platform::SceneObject* canvas = MakeCanvas(engine, "Canvas", 0, Style());
        BuildTopBar(engine, canvas, menu);
        BuildTitle(engine, canvas);
        BuildMainButtons(engine, canvas, menu, list);
        BuildSmallButtons(engine, canvas, menu, music);
        menu->levelPanel = BuildLevelList(engine, canvas, list, menu);
        BuildFollowPanel(engine, canvas, menu);
        BuildDataUsagePanel(engine, canvas, menu);
        // Added last, so it lies over everything else on the canvas. The modal gets nothing beyond
        // its title here, and as with the data panel the menu keeps the card's parent.
        platform::SceneObject* quitCard = MakeModal(engine, "QuitPanel", canvas, {400, 220},
                                                    "See you soon!", colours::kInk, Style());
        menu->quitPanel = quitCard->parent();
    });
}

}  // namespace watersort
