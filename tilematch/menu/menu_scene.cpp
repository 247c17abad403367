/*
 * Builds the loading scene and the menu scene entirely in code. Both share the camera, canvas,
 * backdrop tiles and logo; the loading scene then adds a label, a spinner and the
 * LoadSceneManager, the menu scene a MenuManager with its buttons and popups. Each builder puts
 * its finished views into one of the manager's reveal lists, and the list chosen decides when a
 * view appears. Button callbacks hold the manager by reference, so it is created before them.
 */
#include "tilematch/menu/menu_scene.h"

#include <string>

#include "platform/render/camera.h"
#include "platform/scene/engine.h"
#include "platform/ui/animated_view.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_kit.h"
#include "platform/ui/ui_text.h"
#include "services/my_ads_manager.h"
#include "tilematch/menu/level_popup.h"
#include "tilematch/menu/menu_manager.h"
#include "tilematch/menu/menu_screens.h"
#include "tilematch/menu/reward_popup.h"
#include "tilematch/menu/setting_popup.h"
#include "tilematch/menu/shop_popup.h"
#include "tilematch/menu/spin_popup.h"
#include "tilematch/menu/star_chest.h"
#include "tilematch/notification_popup.h"
#include "tilematch/screens/level_end_screens.h"
#include "tilematch/screens/popup_parts.h"
#include "tilematch/screens/screen_widgets.h"
#include "tilematch/screens/tile_match_style.h"
#include "view/mouse_custom.h"
#include "view/view_effects.h"

namespace tilematch {

using platform::Color;
using platform::Engine;
using platform::SceneObject;
namespace colors = tm_colors;

namespace {

// Sets up what both scenes stand on and returns the canvas, the parent of the UI built afterwards.
// The camera's background and the lower end of the backdrop's gradient use the same colour.
SceneObject* MakeTileMatchCanvas(Engine& engine) {
    SceneObject* camera = engine.CreateObject("Main Camera");
    camera->setTag(std::string(platform::Camera::kMainTag));
    camera->setPosition({0.0f, 0.0f, -10.0f});
    camera->AddBehaviour<platform::Camera>()->backgroundColor = colors::kBackBottom;
    AddPointerSprite(engine, 0.4f);  // about 38 pixels tall on the reference screen
    SceneObject* canvas = platform::MakeCanvas(engine, "Canvas", 0, TileMatchUiStyle());
    platform::UiImage* back =
        platform::AddImage(platform::MakeFillNode(engine, "Backdrop", canvas), colors::kBackTop);
    back->gradientBottom = colors::kBackBottom;
    // Decoration only, so it is kept out of hit testing, like the tile faces below.
    back->raycastTarget = false;
    return canvas;
}

// Cream tiles scattered behind the menu, the game at a glance.
void AddBackdropTiles(Engine& engine, SceneObject* canvas) {
    // Each row holds an offset from the canvas centre, a turn in degrees and a picture kind. Every
    // x is at least 380 to the left or right, which leaves the middle free.
    const struct {
        glm::vec2 at;
        float turn;
        int kind;
    } tiles[] = {{{-420, 640}, -12, 4},
                 {{-450, -120}, 8, 9},
                 {{450, -220}, -9, 14},
                 {{-380, -760}, 14, 6},
                 {{400, -800}, -6, 19}};
    for (size_t i = 0; i < std::size(tiles); ++i) {
        SceneObject* tile = platform::MakeUiNode(engine, "BackTile" + std::to_string(i), canvas,
                                                 {0.5f, 0.5f}, {170, 180}, tiles[i].at);
        tile->setLocalEulerAngles({0, 0, tiles[i].turn});
        platform::UiImage* face = platform::AddImage(tile, Color(1.0f, 0.97f, 0.9f, 0.22f),
                                                     platform::UiShape::RoundedRect, 34.0f);
        face->raycastTarget = false;
        // The picture is less transparent than its face, 0.45 against 0.22, so it stays readable
        // on the pale tile.
        MakeItemPicture(engine, "Fruit", tile, 110, tiles[i].kind)->color =
            Color(1.0f, 1.0f, 1.0f, 0.45f);
    }
}

// The three tiles and the title are children of one node, so moving or scaling the logo carries
// them all together.
SceneObject* BuildLogo(Engine& engine, SceneObject* canvas) {
    SceneObject* logo =
        platform::MakeUiNode(engine, "Logo", canvas, {0.5f, 1.0f}, {860, 420}, {0, -230});
    const int kinds[] = {1, 11, 17};
    for (int i = 0; i < 3; ++i) {
        // The x offsets are -170, 0 and 170. With tiles 150 wide that leaves gaps of 20 before
        // they are turned.
        SceneObject* tile =
            platform::MakeUiNode(engine, "LogoTile" + std::to_string(i), logo, {0.5f, 1.0f},
                                 {150, 160}, {-170.0f + 170.0f * static_cast<float>(i), 0});
        // Turns of 8, 0 and -8 degrees fan the row out around an upright middle tile.
        tile->setLocalEulerAngles({0, 0, 8.0f - 8.0f * static_cast<float>(i)});
        platform::UiImage* face =
            platform::AddImage(tile, Color::Hex(0xfffbef), platform::UiShape::RoundedRect, 30.0f);
        face->gradientBottom = Color::Hex(0xffe0a8);
        face->outlineWidth = 6.0f;
        face->outlineColor = Color::Hex(0xc97a2b);
        MakeItemPicture(engine, "Fruit", tile, 110, kinds[i]);
    }
    platform::UiText* title = platform::MakeLabel(engine, "Title", logo, {0.5f, 0.0f}, {860, 190},
                                                  {0, 20}, "Tile Match", 128, Color::White());
    title->shrinkToFit = true;
    logo->AddBehaviour<platform::AnimatedView>()->startScale = 0.6f;
    return logo;
}

// A square side button with a glyph and a caption under it; answers its pop holder.
SceneObject* SideButton(Engine& engine, SceneObject* canvas, const std::string& name,
                        glm::vec2 anchor, glm::vec2 at, Glyph glyph, Color color,
                        const std::string& caption, std::function<void()> onClick,
                        platform::Button** made = nullptr) {
    platform::Button* button = nullptr;
    MakeGlyphButton(engine, name, canvas, anchor, 190, at, glyph, color, std::move(onClick),
                    &button);
    // The caption hangs on the pop holder, so it appears with the holder but is left out of
    // animations given to the button object alone, as the chest and spin buttons do.
    platform::UiText* label =
        platform::MakeLabel(engine, "Caption", PopHolder(button), {0.5f, 0.0f}, {260, 70}, {0, -66},
                            caption, 44, Color::White());
    label->shrinkToFit = true;
    // Optional result for callers that need the button itself and not only its holder.
    if (made) {
        *made = button;
    }
    return PopHolder(button);
}

void BuildChestButton(Engine& engine, SceneObject* canvas, MenuManager& menu) {
    platform::Button* button = nullptr;
    // No click handler is passed yet: the tap needs the StarChestButton, which can be added only
    // once this holder exists. The listener is attached below.
    SceneObject* holder = SideButton(engine, canvas, "BtnChest", {1.0f, 0.5f}, {-150, -200},
                                     Glyph::Chest, colors::kGold, "", nullptr, &button);
    auto* chest = holder->AddBehaviour<StarChestButton>();
    chest->button = button;
    chest->pulseTarget = &button->object();
    button->onClick.AddListener([chest] { chest->TouchChest(); });
    SceneObject* bar =
        platform::MakeUiNode(engine, "ChestBar", holder, {0.5f, 0.0f}, {220, 56}, {0, -60});
    platform::AddImage(bar, Color(0.1f, 0.1f, 0.1f, 0.55f), platform::UiShape::RoundedRect, 28.0f)
        ->raycastTarget = false;
    SceneObject* fill = platform::MakeFillNode(engine, "Fill", bar);
    chest->imgFill = platform::AddImage(fill, colors::kGold, platform::UiShape::RoundedRect, 28.0f);
    chest->imgFill->fillMethod = platform::UiFillMethod::Horizontal;
    // Starts empty, to match the "0/15" the label begins with.
    chest->imgFill->fillAmount = 0.0f;
    chest->imgFill->raycastTarget = false;
    chest->txtCount = platform::MakeFillLabel(engine, "Count", bar, "0/15", 40);
    // The bar takes the caption's place; both sit at the holder's lower edge, at y -60 and -66.
    // The lookup relies on the name "Caption" given in SideButton, so rename both together.
    holder->FindInChildren("Caption")->SetActive(false);
    // Called once the button, pulse target, fill and count label are assigned. Set any new part
    // before this call.
    chest->Init_Button();
    menu.revealAt050.push_back(holder);
}

void BuildSpinButton(Engine& engine, SceneObject* canvas, MenuManager& menu) {
    platform::Button* button = nullptr;
    SceneObject* holder = SideButton(
        engine, canvas, "BtnSpin", {1.0f, 0.5f}, {-150, 110}, Glyph::Wheel, colors::kBlue, "Spin",
        [&menu] { menu.TouchSpin(); }, &button);
    auto* spin = holder->AddBehaviour<SpinButtonManager>();
    // The target is the button object, not the holder, which also carries the caption and the
    // countdown.
    spin->wobble = &button->object();
    SceneObject* timer =
        platform::MakeUiNode(engine, "CountDown", holder, {0.5f, 1.0f}, {240, 56}, {0, 36});
    platform::AddImage(timer, Color(0.1f, 0.1f, 0.1f, 0.6f), platform::UiShape::RoundedRect, 28.0f)
        ->raycastTarget = false;
    // Starts blank, so the pill shows no time until a text is set.
    spin->txtCountDown = platform::MakeFillLabel(engine, "Time", timer, "", 38);
    menu.revealAt030.push_back(holder);
}

void BuildTopBar(Engine& engine, SceneObject* canvas, MenuManager& menu) {
    // The reveal lists take pop holders, not buttons, so the button object stays free for effects
    // of its own. The two buttons here are 130 wide and 160 apart, which leaves 30 between them.
    menu.revealAt010.push_back(
        PopHolder(MakePopButton(engine, "BtnHome", canvas, {0.0f, 1.0f}, {130, 130}, {40, -50}, "",
                                "home", colors::kBlue, [&menu] { menu.TouchHome(); })));
    menu.revealAt010.push_back(
        PopHolder(MakePopButton(engine, "BtnSetting", canvas, {0.0f, 1.0f}, {130, 130}, {200, -50},
                                "", "gear", colors::kPurple, [&menu] { menu.TouchSetting(); })));
    SceneObject* coins =
        platform::MakeUiNode(engine, "CoinGroup", canvas, {1.0f, 1.0f}, {320, 110}, {-40, -60});
    auto* coinGroup = coins->AddBehaviour<CoinGroup>();
    coinGroup->txtCoin = platform::MakeCounterPill(engine, "CoinPill", coins, {0.5f, 0.5f}, {0, 0},
                                                   "coin", colors::kGold, TileMatchUiStyle());
    // The coin group is a plain node without a pop holder, so the node itself goes on the list.
    menu.revealAt010.push_back(coins);
    SceneObject* piggy =
        SideButton(engine, canvas, "BtnPiggy", {1.0f, 1.0f}, {-60, -200}, Glyph::Piggy,
                   Color::Hex(0xff8fab), "Piggy", [&menu] { menu.TouchPiggy(); });
    menu.revealAt030.push_back(piggy);
}

// Creates the buttons and sorts them into the reveal lists. The order of creation does not decide
// when they appear: the shop is made after the level button but shows 0.2 s earlier.
void BuildMenuButtons(Engine& engine, SceneObject* canvas, MenuManager& menu) {
    BuildTopBar(engine, canvas, menu);
    menu.revealAt050.push_back(SideButton(engine, canvas, "BtnLevel", {0.0f, 0.5f}, {150, 110},
                                          Glyph::Grid, colors::kPurple, "Levels",
                                          [&menu] { menu.TouchLevel(); }));
    menu.revealAt030.push_back(SideButton(engine, canvas, "BtnShop", {0.0f, 0.5f}, {150, -200},
                                          Glyph::Bag, colors::kOrange, "Shop",
                                          [&menu] { menu.TouchShop(); }));
    // Goes straight to its scene through the engine, so the callback captures the engine and not
    // the manager.
    menu.revealAt050.push_back(SideButton(engine, canvas, "BtnTileBar", {0.0f, 1.0f}, {60, -200},
                                          Glyph::Grid, colors::kGreen, "Tile Bar",
                                          [&engine] { engine.LoadScene("TileBar"); }));
    BuildSpinButton(engine, canvas, menu);
    BuildChestButton(engine, canvas, menu);
    // The text is a stand-by value; MenuManager::OnSingletonCreate writes the current level into
    // this label.
    menu.txtLevel = platform::MakeLabel(engine, "LevelText", canvas, {0.5f, 0.0f}, {700, 100},
                                        {0, 520}, "Level: 1", 72, Color::White());
    platform::Button* play =
        MakePopButton(engine, "BtnPlay", canvas, {0.5f, 0.0f}, {640, 210}, {0, 270}, "Play", "play",
                      colors::kGreen, [&menu] { menu.TouchPlay(); });
    // The button object gets the breathing while its holder has the animated view, so the two
    // effects work on different objects.
    AddBreathing(play->object(), PopHolder(play)->GetBehaviour<platform::AnimatedView>());
    // The only entry in this list, so Play appears alone, after all the other buttons.
    menu.revealAt075.push_back(PopHolder(play));
}

// Fills every popup reference of MenuManager. A screen not built here would leave its reference
// empty, and the method that opens it would then show nothing.
void BuildMenuScreens(Engine& engine, SceneObject* canvas, MenuManager& menu) {
    menu.levelPopup = BuildLevelPopup(engine, canvas);
    menu.chestPopup = BuildChestPopup(engine, canvas);
    menu.spinPopup = BuildSpinPopup(engine, canvas);
    menu.rewardPopup = BuildRewardPopup(engine, canvas);
    menu.shopPopup = BuildShopPopup(engine, canvas);
    menu.settingPopup = BuildSettingPopup(engine, canvas);
    menu.piggyPopup = BuildPiggyPopup(engine, canvas);
    menu.ratePopup = BuildRatePopup(engine, canvas);
    // The blocker that MenuManager switches on when leaving, so no further taps get through while
    // the next scene loads.
    menu.lockGroup = MakeInputBlocker(engine, canvas);
    AddNotificationLayer(engine, canvas);
}

}  // namespace

// There is no MenuManager here, so the logo is neither hidden and revealed nor set bobbing.
void BuildLoadScene(Engine& engine) {
    SceneObject* canvas = MakeTileMatchCanvas(engine);
    AddBackdropTiles(engine, canvas);
    SceneObject* logo = BuildLogo(engine, canvas);
    // BuildLogo places the logo at -230 under the top edge, which suits the menu. This scene has
    // no buttons to leave room for, so it moves down to -600.
    logo->GetBehaviour<platform::RectTransform>()->anchoredPosition.y = -600;
    platform::MakeLabel(engine, "Loading", canvas, {0.5f, 0.3f}, {800, 100}, {0, 0}, "Loading...",
                        60, Color::White().WithAlpha(0.9f), false);
    // Shares the label's anchor at 30 % of the height and sits 130 units above it.
    AddSpinner(engine, canvas, {0.5f, 0.3f}, {0, 130}, 110, Color::White().WithAlpha(0.9f));
    // This behaviour alone moves the scene on: its OnStart loads the settings and starts the 0.5 s
    // wait.
    engine.CreateObject("LoadSceneManager")->AddBehaviour<LoadSceneManager>();
}

void BuildMenuScene(Engine& engine) {
    SceneObject* canvas = MakeTileMatchCanvas(engine);
    AddBackdropTiles(engine, canvas);
    auto* menu = engine.CreateObject("MenuManager")->AddBehaviour<MenuManager>();
    // The manager needs this reference to hide the logo, show it at 0.45 s and start its bobbing.
    menu->logo = BuildLogo(engine, canvas);
    BuildMenuButtons(engine, canvas, *menu);
    BuildMenuScreens(engine, canvas, *menu);
}

}  // namespace tilematch
