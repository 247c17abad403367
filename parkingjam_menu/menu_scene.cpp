/*
 * Builds the main menu scene and registers it with the engine. The menu behaviour is created early
 * and passed to the builders, which store in its fields the labels, locks and panels it works on;
 * clicks go the other way, through OnMenu. Three canvases keep the layers apart: the menu itself,
 * the panels at order 20, and the overlay with toasts and loading cover at 40. Buttons that open a
 * panel find it when clicked, so they can be built before the panels are.
 */
#include "parkingjam_menu/menu_scene.h"

#include <string>

#include "parkingjam_menu/menu_parts.h"
#include "parkingjam_menu/store_art.h"
#include "parkingjam_menu/tarn_main_menu.h"
#include "platform/scene/engine.h"
#include "platform/ui/button.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_kit.h"
#include "platform/ui/ui_text.h"
#include "shell/app_links.h"
#include "shell/hub_reset.h"
#include "shell/hub_scene.h"
#include "shell/select_mode.h"
#include "shell/shell_art.h"
#include "view/decorative_motion.h"
#include "view/scene_fitting.h"

namespace {

using platform::Color;
using platform::Engine;
using platform::SceneObject;
using namespace menu_parts;

// Coins and cash at the top, between the exit and settings buttons.
void BuildTopBar(Engine& e, SceneObject* canvas, Tarn_MainMenu& menu) {
    SceneObject* bar =
        platform::MakeUiNode(e, "TopBar", canvas, {0.5f, 1.0f}, {1080, 150}, {0, -20});
    // BuildDialogs fills ExitDialogue after this bar is built, so the handler must read the field
    // at the click; a value captured here would come too early.
    menu_parts::MakeButton(e, "ExitButton", bar, {0.5f, 0.5f}, {120, 120}, {-465, 0}, "", "cross",
                           Color::Hex(0xe5484d), OnMenu(&menu, [](Tarn_MainMenu& m) {
                               OpenPanel(m.ExitDialogue.get());
                           }));
    menu.availableCoins = menu_parts::MakeCounterPill(e, "CoinsPill", bar, {0.5f, 0.5f}, {-165, 0},
                                                      "coin", Color::Hex(0xffc53d));
    menu.availableCash = menu_parts::MakeCounterPill(e, "CashPill", bar, {0.5f, 0.5f}, {165, 0},
                                                     "plus", Color::Hex(0x40c057));
    menu_parts::MakeButton(
        e, "SettingsButton", bar, {0.5f, 0.5f}, {120, 120}, {465, 0}, "", "gear", kBlue,
        OnMenu(&menu, [](Tarn_MainMenu& m) { OpenPanel(m.engine().Find("SettingsPanel", true)); }));
}

// A square entry: its icon above a caption.
platform::Button* Entry(Engine& e, SceneObject* row, const std::string& name, float x,
                        const std::string& label, const std::string& icon, Color colour,
                        std::function<void()> onClick) {
    // The button is made without label or icon, so that the icon can be placed above the centre
    // and the caption along the bottom edge by hand.
    platform::Button* button = menu_parts::MakeButton(e, name, row, {0.5f, 0.5f}, {225, 215},
                                                      {x, 0}, "", "", colour, std::move(onClick));
    menu_parts::MakeIcon(e, "Icon", &button->object(), icon, Color::White(), 0.46f, {0, 28});
    // Clear of the rounded corners; a long caption shrinks rather than run off the face.
    platform::MakeLabel(e, "Caption", &button->object(), {0.5f, 0.0f}, {195, 56}, {0, 16}, label,
                        36, Color::White())
        ->shrinkToFit = true;
    return button;
}

void BuildEntries(Engine& e, SceneObject* block, Tarn_MainMenu& menu) {
    // The four centres are 242 apart, so the 225-wide buttons leave gaps of 17. The outer edges,
    // at 363 + 112.5 = 475.5, stay within the row's half-width of 490.
    SceneObject* row =
        platform::MakeUiNode(e, "Entries", block, {0.5f, 0.5f}, {980, 230}, {0, -300});
    Entry(e, row, "ChallengesButton", -363, "Challenges", "star", Color::Hex(0x845ef7),
          OnMenu(&menu,
                 [](Tarn_MainMenu& m) { OpenPanel(m.engine().Find("ChallengesPanel", true)); }));
    Entry(e, row, "StoreButton", -121, "Store", "coin", Color::Hex(0x12b886),
          OnMenu(&menu, [](Tarn_MainMenu& m) {
              // The panel is opened first, so OpenStorePanel(0) runs on a store that is already
              // open.
              OpenPanel(m.engine().Find("StorePanel", true));
              m.OpenStorePanel(0);
          }));
    platform::Button* tasks = Entry(
        e, row, "TasksButton", 121, "Tasks", "check", Color::Hex(0xf76707),
        OnMenu(&menu, [](Tarn_MainMenu& m) { OpenPanel(m.engine().Find("TasksPanel", true)); }));
    SceneObject* badge =
        platform::MakeUiNode(e, "ClaimBadge", &tasks->object(), {1.0f, 1.0f}, {64, 64}, {-18, -18});
    auto* dot = platform::AddImage(badge, Color::Hex(0xe03131), platform::UiShape::Circle);
    dot->outlineWidth = 5;
    dot->outlineColor = Color::White();
    dot->raycastTarget = false;
    platform::MakeFillLabel(e, "Mark", badge, "!", 40);
    badge->AddBehaviour<IconNotification>()->iconNotify = dot;
    // Starts hidden. The menu gets the badge node and not just the dot, so switching it shows or
    // hides the dot and its mark together.
    badge->SetActive(false);
    menu.tasksBadge = badge;

    platform::Button* lot =
        Entry(e, row, "LotManagementButton", 363, "Lot Mgmt", "home", Color::Hex(0x37b24d),
              OnMenu(&menu, [](Tarn_MainMenu& m) { m.OpenLotManagement(); }));
    // As large as the button, with the padlock set 10 units beyond its top right corner. Hiding
    // this one node removes both the veil and the padlock.
    SceneObject* lock = platform::MakeUiNode(e, "Lock", &lot->object(), {0.5f, 0.5f}, {225, 215});
    platform::AddImage(lock, kInk.WithAlpha(0.45f), platform::UiShape::RoundedRect, 40)
        ->raycastTarget = false;
    SceneObject* padlock =
        platform::MakeUiNode(e, "Padlock", lock, {1.0f, 1.0f}, {84, 84}, {10, 10});
    platform::AddImage(padlock, Color::Hex(0xe03131), platform::UiShape::Circle)->raycastTarget =
        false;
    menu_parts::MakeIcon(e, "LockIcon", padlock, "lock", Color::White(), 0.62f);
    // Entry has already given the button an icon and a caption, so the lock, made after them, has
    // to be moved ahead.
    lock->SetAsFirstSibling();  // the menu shows and hides the button's first child
    // Starts disabled to agree with the visible lock. The two are separate states: unlocking takes
    // both hiding the lock and making the button interactable.
    lot->setInteractable(false);
    menu.lotMngmntModeBtn = &lot->object();
}

// The Parking Jam block: title, level and score, a lot of cars, play and the four entries.
void BuildParkingJamBlock(Engine& e, SceneObject* canvas, Tarn_MainMenu& menu) {
    auto* card = platform::MakeCard(e, "ParkingJamMenu", canvas, {0.5f, 0.5f}, {1000, 920},
                                    {0, 290}, Color::Hex(0xf7971e), 64);
    card->gradientBottom = Color::Hex(0xf45c43);
    card->outlineWidth = 8;
    card->outlineColor = Color::White().WithAlpha(0.85f);
    card->raycastTarget = false;
    SceneObject* block = &card->object();
    platform::MakeLabel(e, "Title", block, {0.5f, 0.5f}, {900, 110}, {0, 370}, "Parking Jam", 88,
                        Color::White());
    menu.levelLabel = platform::MakeLabel(e, "Level", block, {0.5f, 0.5f}, {420, 70}, {-200, 268},
                                          "Level 1", 50, Color::White().WithAlpha(0.92f), false);
    menu.totalScore = menu_parts::MakeCounterPill(e, "ScorePill", block, {0.5f, 0.5f}, {210, 268},
                                                  "star", Color::Hex(0xffe066));
    SceneObject* art = platform::MakeUiNode(e, "Art", block, {0.5f, 0.5f}, {900, 220}, {0, 130});
    // Five slots 170 wide stand edge to edge, with centres from -340 to 340, and show the looks 0
    // to 4.
    for (int k = 0; k < 5; ++k) {
        SceneObject* slot = platform::MakeUiNode(e, "Look" + std::to_string(k), art, {0.5f, 0.5f},
                                                 {170, 200}, {-340.0f + 170.0f * k, 0});
        // Slots 1 and 3 are turned half round, so neighbouring cars point opposite ways.
        slot->setLocalEulerAngles({0, 0, k % 2 == 0 ? 0.0f : 180.0f});
        store_art::DrawLook(e, slot, k);
    }
    platform::Button* play = menu_parts::MakeButton(
        e, "PlayButton", block, {0.5f, 0.5f}, {600, 170}, {0, -70}, "Play", "play", kGreen,
        OnMenu(&menu, [](Tarn_MainMenu& m) { m.onMenuPlayClick(0); }));
    // The effect is given the button's own object, so its target is the whole button, label and
    // icon included.
    auto* breathe = play->object().AddBehaviour<IconButtonEffect>();
    breathe->iconEffect = &play->object();
    BuildEntries(e, block, menu);
}

// The other games, as the hub has always shown them, smaller.
void BuildOtherGames(Engine& e, SceneObject* canvas) {
    platform::MakeLabel(e, "MoreGames", canvas, {0.5f, 0.5f}, {900, 70}, {0, -225}, "More games",
                        48, Color::White().WithAlpha(0.9f));
    // An object outside the canvas carries the hub's logic. The selector must exist before the
    // cards, since each card is handed it.
    SceneObject* modeSelect = e.CreateObject("ModeSelect");
    modeSelect->AddBehaviour<HubReset>();
    auto* selector = modeSelect->AddBehaviour<SelectMode>();
    SceneObject* grid =
        platform::MakeUiNode(e, "Modes", canvas, {0.5f, 0.5f}, {1080, 420}, {0, -470});
    // These are the mode numbers passed to the cards, while k only places them: modes 2, 3 and 4
    // stand at x = -340, 0 and 340.
    const int modes[] = {2, 3, 4};
    for (int k = 0; k < 3; ++k) {
        MakeHubModeCard(e, grid, selector, modes[k], {-340.0f + 340.0f * k, 0}, 0.66f);
    }
}

// Toasts and the loading overlay above everything.
void BuildOverlay(Engine& e, Tarn_MainMenu& menu) {
    SceneObject* overlay = platform::MakeCanvas(e, "Overlay", 40);
    // Toast labels start empty and switched off. The menu is given the text, through which it can
    // also reach the object to show.
    auto toast = [&](const std::string& name, float y) {
        platform::UiText* text = platform::MakeLabel(e, name, overlay, {0.5f, 0.5f}, {980, 90},
                                                     {0, y}, "", 46, Color::Black());
        text->object().SetActive(false);
        return text;
    };
    menu.toastMsg = toast("Toast", -300);
    menu.challangeModeToast = toast("ChallengeToast", -640);
    auto* cover = platform::MakeCover(e, "Loading", overlay, Color::Hex(0x1d2433).WithAlpha(0.92f));
    platform::MakeLabel(e, "Text", &cover->object(), {0.5f, 0.5f}, {900, 90}, {0, 90}, "Loading...",
                        56, Color::White());
    menu.fillbar = shell_art::AddProgressBar(e, &cover->object(), 0.45f);
    // Hidden once the text and the bar are inside it, so switching on the cover brings up all
    // three.
    cover->object().SetActive(false);
    menu.loadingscreen = &cover->object();
}

}  // namespace

void BuildParkingJamMenuScene(Engine& engine) {
    SceneObject* canvas = platform::MakeCanvas(engine, "Canvas");
    // Added before anything else on this canvas, which makes it the first child, behind the blocks
    // that follow.
    shell_art::AddBackdrop(engine, canvas);
    // Created ahead of the builders, because they write to its fields and capture it in their
    // click handlers.
    auto* menu = engine.CreateObject("MainMenu")->AddBehaviour<Tarn_MainMenu>();
    menu->privacyLink = Links().privacyPolicy;
    BuildTopBar(engine, canvas, *menu);
    BuildParkingJamBlock(engine, canvas, *menu);
    BuildOtherGames(engine, canvas);
    SceneObject* panels = platform::MakeCanvas(engine, "Panels", 20);
    // The menu also gets the root of the panels, which lets it reach the whole layer without
    // holding each panel.
    menu->panelsRoot = panels;
    BuildSettingsPanel(engine, panels, *menu);
    BuildChallengesPanel(engine, panels, *menu);
    BuildTasksPanel(engine, panels, *menu);
    BuildStorePanel(engine, panels, *menu);
    BuildDialogs(engine, panels, *menu);
    BuildOverlay(engine, *menu);
    AddScreenFaderOnce(engine);
}

void RegisterParkingJamMenuScenes(Engine& engine) {
    // The builder is registered wrapped by FittedToScreen, so nothing is built at this point.
    engine.scenes().Register("MainMenu", 6, FittedToScreen(BuildParkingJamMenuScene));
}
