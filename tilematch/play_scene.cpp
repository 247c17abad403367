/*
 * Assembles the play scene in code: sorting layers, camera, background, board root, controller
 * object and the HUD canvas. The GamePlayManager is the meeting point: the HUD builders store the
 * nodes, labels and buttons they make in its fields, and the game reaches them from there. Order
 * matters in two ways. Sorting layers are defined before the sprites that name them, and canvas
 * children built later lie above earlier ones, so the popups follow the HUD and the toast layer
 * comes at the end.
 */
#include "tilematch/play_scene.h"

#include <string>
#include <vector>

#include "platform/render/camera.h"
#include "platform/render/render_system.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/engine.h"
#include "platform/tween/tween.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_kit.h"
#include "platform/ui/ui_text.h"
#include "tilematch/board/level_template.h"
#include "tilematch/board_backgrounds.h"
#include "tilematch/buy_item_popup.h"
#include "tilematch/game_level_manager.h"
#include "tilematch/game_play_manager.h"
#include "tilematch/hint_guide.h"
#include "tilematch/notification_popup.h"
#include "tilematch/screens/glyph.h"
#include "tilematch/screens/popup_parts.h"
#include "tilematch/screens/screen_widgets.h"
#include "tilematch/screens/tile_match_style.h"
#include "tilematch/star_group.h"
#include "tilematch/tile_template.h"
#include "tilematch/tile_touch_input.h"
#include "view/decorative_motion.h"
#include "view/mouse_custom.h"
#include "view/screen_fitting.h"

namespace tilematch {

namespace {

using platform::Color;
using platform::SceneObject;

// The order of this list matters: TutUI follows the Floor layers and precedes Tut, which puts the
// tutorial dim above the board and below the tutorial tiles. A new layer has to be inserted at the
// depth it should draw at, not just appended.
void DefineSortingLayers(platform::Engine& engine) {
    std::vector<std::string> layers = {"Background",
                                       std::string(platform::SortingLayers::kDefault)};
    // Floors count from 1, so the first name is Floor1 and the last ends in the value of
    // kMaxFloors. A sprite on a floor has to use a name from this range.
    for (int f = 1; f <= kMaxFloors; ++f) {
        layers.push_back("Floor" + std::to_string(f));
    }
    for (const char* name : {"Move", "Hover", "TutUI", "Tut", "TutMove", "TutHover"}) {
        layers.emplace_back(name);
    }
    engine.System<platform::RenderSystem>().sortingLayers().Define(layers);
}

void BuildCamera(platform::Engine& engine) {
    SceneObject* object = engine.CreateObject("Main Camera");
    object->setTag(std::string(platform::Camera::kMainTag));
    // The camera stands 10 units off the z = 0 plane on which the board root is placed.
    object->setPosition({0.0f, 0.0f, -10.0f});
    auto* camera = object->AddBehaviour<platform::Camera>();
    camera->projection = platform::Projection::Orthographic;
    // An orthographic size is half the visible height, so 9 shows 18 scene units from bottom to
    // top.
    camera->orthographicSize = kBoardCameraSize;
    camera->farClipPlane = 2000.0f;
    camera->backgroundColor = tm_colors::kBackBottom;
}

// The first-level tutorial's dim: above the board, below the tutorial tiles.
SceneObject* BuildTutorialDim(platform::Engine& engine) {
    SceneObject* dim = engine.CreateObject("Tut1");
    auto* sprite = dim->AddBehaviour<platform::SpriteRenderer>();
    sprite->size = {40.0f, 40.0f};
    sprite->color = Color(0.02f, 0.04f, 0.12f, 0.62f);
    sprite->sortingLayerName = "TutUI";
    // A low order within TutUI leaves room for other sprites of that layer to draw over the dim.
    sprite->sortingOrder = -100;
    dim->SetActive(false);
    return dim;
}

void BuildTopBar(platform::Engine& engine, SceneObject* canvas, GamePlayManager& game) {
    SceneObject* bar =
        platform::MakeUiNode(engine, "TopBar", canvas, {0.5f, 1.0f}, {1080, 200}, {0, -30});
    // Across the whole width, so that the coins and the pause button keep to the corners of
    // screens narrower than 9:16.
    auto* rect = bar->GetBehaviour<platform::RectTransform>();
    rect->anchorMin = {0.0f, 1.0f};
    rect->anchorMax = {1.0f, 1.0f};
    // With the x anchors at 0 and 1, sizeDelta.x is a difference from the parent's width, so 0
    // means exactly as wide as the canvas. Both y anchors are 1, so 200 is the plain height. The
    // 1080 given to MakeUiNode no longer counts after this.
    rect->sizeDelta = {0.0f, 200.0f};
    game.topBar = bar;
    game.txtCoin = platform::MakeCounterPill(engine, "CoinGroup", bar, {0.0f, 0.5f}, {40, 0},
                                             "coin", tm_colors::kGold, TileMatchUiStyle());
    // Between the coins and the pause button, on screens down to 9:19.5.
    auto* label = platform::MakeCard(engine, "LevelCard", bar, {0.5f, 0.5f}, {290, 110}, {45, 0},
                                     Color(0.05f, 0.08f, 0.22f, 0.45f), 55);
    // The card is just a backing for the label, so it is kept out of hit tests and cannot swallow
    // a tap.
    label->raycastTarget = false;
    game.txtLevel = platform::MakeFillLabel(engine, "TxtLevel", &label->object(), "Level: 1", 58);
    game.txtLevel->shrinkToFit = true;  // "Level: 1000" on one line
    // The click handler is left empty here, so the reaction to a press has to be attached through
    // game.btnPause. A corner of 65 is half of the 130 side, which makes the button round.
    game.btnPause =
        platform::MakeButton(engine, "BtnPause", bar, {1.0f, 0.5f}, {130, 130}, {-95, 0}, "",
                             "pause", tm_colors::kOrange, {}, TileMatchUiStyle().WithCorner(65));
}

StarGroup* BuildStarMeter(platform::Engine& engine, SceneObject* canvas) {
    // A little left of the middle, clear of the hint button at the right.
    SceneObject* node =
        platform::MakeUiNode(engine, "StarGroup", canvas, {0.5f, 1.0f}, {620, 80}, {-55, -255});
    auto* stars = node->AddBehaviour<StarGroup>();
    auto* track =
        platform::MakeCard(engine, "Track", node, {0.5f, 0.5f}, {StarGroup::kBarWidth + 20, 44},
                           {0, 0}, Color(0.05f, 0.08f, 0.22f, 0.55f), 22);
    track->raycastTarget = false;
    // The fill is 20 shorter and 16 lower than its track, so when full it leaves a rim of 10 at
    // the ends and 8 above and below.
    auto* fill = platform::MakeCard(engine, "Fill", &track->object(), {0.5f, 0.5f},
                                    {StarGroup::kBarWidth, 28}, {0, 0}, tm_colors::kGreen, 14);
    // A horizontal fill shows progress by uncovering the image sideways, with no change to its
    // size.
    fill->fillMethod = platform::UiFillMethod::Horizontal;
    fill->raycastTarget = false;
    stars->imgProgress = fill;
    for (int i = 0; i < 3; ++i) {
        // The stars are pushed in order, so listStars[0] is Star1, and they start on one spot, the
        // middle of the node. spriteStar_Normal goes into the colour argument of MakeIconImage, so
        // in spite of its name it is a tint and not a picture.
        stars->listStars.push_back(MakeIconImage(engine, "Star" + std::to_string(i + 1), node,
                                                 {0.5f, 0.5f}, {84, 84}, {0, 0}, "star",
                                                 stars->spriteStar_Normal));
    }
    return stars;
}

// One help-item button: icon, count badge, "+" badge and lock.
ItemHelpButton BuildItemButton(platform::Engine& engine, SceneObject* footer, int index,
                               const char* iconName, Color color, int unlockLevel) {
    ItemHelpButton item;
    item.unlockLevel = unlockLevel;
    // A first value that BuildFooter overwrites with 3 + index, because there the tutorial
    // overlays come before the buttons.
    item.siblingIndex = index + 1;
    // Index 0, 1 and 2 give x = -300, 0 and 300, so the 200-wide buttons stand centred in the
    // footer with gaps of 100.
    const float x = (static_cast<float>(index) - 1.0f) * 300.0f;
    item.button = MakePopButton(engine, std::string("Btn") + iconName, footer, {0.5f, 0.5f},
                                {200, 200}, {x, 0}, "", "", color, {});
    SceneObject* face = &item.button->object();
    auto* icon = platform::MakeIcon(engine, "Icon", face, iconName, Color::White(), 0.62f, {0, 0},
                                    TileMatchUiStyle());
    auto* lockIcon = platform::MakeIcon(engine, "Lock", face, "lock", Color(1, 1, 1, 0.9f), 0.55f,
                                        {0, 0}, TileMatchUiStyle());
    // The item's icon and the padlock are both built in the middle of the face and handed to the
    // lock component. Neither is hidden by this function.
    auto* lock = face->AddBehaviour<ButtonItemLockManager>();
    lock->iconObj = &icon->object();
    lock->lockObj = &lockIcon->object();
    item.lock = lock;
    // A corner of 42 on a side of 84 makes the badge a circle. It hangs on the button's upper
    // right corner and moves with the button, being its child.
    auto* badge = platform::MakeCard(engine, "CountBG", face, {1.0f, 1.0f}, {84, 84}, {-6, -6},
                                     tm_colors::kRed, 42);
    badge->raycastTarget = false;
    badge->outlineWidth = 5;
    badge->outlineColor = Color::White();
    item.objBG = &badge->object();
    item.objBG->AddBehaviour<IconNotification>();  // free helps ready: it jumps now and then
    item.txtCount = platform::MakeFillLabel(engine, "TxtCount", item.objBG, "0", 46);
    // This badge has the same corner, size and offset as the count badge, and both are left active
    // here. Being built later, it lies over the count until one of the two is switched off through
    // objBG or txtAdd.
    auto* add = platform::MakeCard(engine, "AddBadge", face, {1.0f, 1.0f}, {84, 84}, {-6, -6},
                                   tm_colors::kGreen, 42);
    add->raycastTarget = false;
    add->outlineWidth = 5;
    add->outlineColor = Color::White();
    platform::MakeFillLabel(engine, "Plus", &add->object(), "+", 60);
    // txtAdd holds the badge's whole object and not just its text, so switching it off hides the
    // green disc and the plus together.
    item.txtAdd = &add->object();
    return item;
}

// A tutorial overlay of one help item: a dim over the screen with a line of help.
SceneObject* BuildItemTutorial(platform::Engine& engine, SceneObject* footer,
                               const std::string& text) {
    // The node's name takes the first four characters of the text, which gives TutUndo, TutSugg
    // and TutShuf, so rewording a text can rename its node. The size is far beyond the 1080-wide
    // layout, so that the dim covers the screen although it is centred on the footer.
    SceneObject* dim = platform::MakeUiNode(engine, "Tut" + text.substr(0, 4), footer, {0.5f, 0.5f},
                                            {3000, 5000}, {0, 0});
    platform::AddImage(dim, Color(0.02f, 0.04f, 0.12f, 0.62f), platform::UiShape::Rect);
    platform::MakeLabel(engine, "Text", dim, {0.5f, 0.5f}, {900, 200}, {0, 420}, text, 58,
                        Color::White());
    dim->SetActive(false);
    return dim;
}

void BuildFooter(platform::Engine& engine, SceneObject* canvas, GamePlayManager& game) {
    SceneObject* footer =
        platform::MakeUiNode(engine, "Footer", canvas, {0.5f, 0.0f}, {1080, 260}, {0, 20});
    game.bgFooter = footer;
    struct Spec {
        const char* icon;
        Color color;
        const char* tutorial;
    };
    const Spec specs[] = {
        {"undo", tm_colors::kBlue, "Undo takes the last tile back to the board!"},
        {"bulb", tm_colors::kPurple, "Suggest sends a matching group for you!"},
        {"shuffle", tm_colors::kOrange, "Shuffle mixes every tile on the board!"}};
    std::array<SceneObject*, 3> tutorials{};
    tutorials[0] = nullptr;
    for (int i = 0; i < 3; ++i) {
        // The first pass makes the three overlays before any button exists. Building each overlay
        // next to its own button would mix the two kinds and break the child places stored below.
        if (i == 0) {
            // The overlays sit first among the footer's children, below the buttons.
            for (int k = 0; k < 3; ++k) {
                tutorials[static_cast<std::size_t>(k)] =
                    BuildItemTutorial(engine, footer, specs[k].tutorial);
            }
        }
        // The unlock level is i + 2, so undo opens at level 2, the bulb at 3 and shuffle at 4.
        game.items[static_cast<std::size_t>(i)] =
            BuildItemButton(engine, footer, i, specs[i].icon, specs[i].color, i + 2);
        game.items[static_cast<std::size_t>(i)].tutObj = tutorials[static_cast<std::size_t>(i)];
        // The overlays hold child places 0 to 2, so the buttons follow at 3, 4 and 5. Change this
        // together with the number of nodes built before the buttons.
        game.items[static_cast<std::size_t>(i)].siblingIndex = 3 + i;
    }
}

// A pointing hand in the unit box (y up), fingertip at the top.
std::vector<platform::IconPart> HandParts() {
    const std::vector<glm::vec2> palm = {{-0.28f, -0.45f}, {0.3f, -0.45f},  {0.34f, -0.05f},
                                         {0.22f, 0.08f},   {-0.12f, 0.08f}, {-0.3f, -0.1f}};
    const std::vector<glm::vec2> finger = {
        {-0.12f, 0.0f}, {0.06f, 0.0f}, {0.06f, 0.42f}, {-0.03f, 0.48f}, {-0.12f, 0.42f}};
    std::vector<platform::IconPart> parts;
    // Each shape is added twice: filled at full shade, then as a closed outline 0.05 wide at shade
    // 0.4. The finger comes after the palm, so its fill hides the part of the palm's outline that
    // runs beneath it.
    for (const auto* shape : {&palm, &finger}) {
        parts.push_back({*shape, false, 0.0f, false, 1.0f});
        parts.push_back({*shape, true, 0.05f, true, 0.4f});
    }
    return parts;
}

// Builds the hand visible, gives it an endless tween and hides it at the end. The punch is
// negative, so the hand shrinks by up to 0.15 of its size, as if pressing, instead of growing.
SceneObject* BuildIdleHand(platform::Engine& engine, SceneObject* canvas) {
    SceneObject* hand =
        platform::MakeUiNode(engine, "HandGuide2", canvas, {0.5f, 0.5f}, {150, 150}, {0, 0});
    auto* glyph = hand->AddBehaviour<UiGlyph>();
    glyph->parts = HandParts();
    glyph->color = Color::Hex(0xffd8b5);
    hand->setLocalEulerAngles({0, 0, 15});
    // A tap that never ends, as the board's hand shows.
    platform::Tween::PunchScale(hand, {-0.15f, -0.15f, 0.0f}, 0.8f, 2, 0.5f)
        .SetLoops(-1)
        .SetTarget(hand);
    hand->SetActive(false);
    return hand;
}

void BuildMessagePanel(platform::Engine& engine, SceneObject* canvas, GamePlayManager& game) {
    SceneObject* root = MakeScreenRoot(engine, "MessagePanel", canvas);
    SceneObject* card = platform::MakeCard(engine, "Card", root, {0.5f, 0.5f}, {880, 620}, {0, 0},
                                           tm_colors::kCardTop, 60)
                            ->gameObject();
    game.txtMessage =
        MakeInkLabel(engine, "TxtMessage", card, {0.5f, 1.0f}, {800, 300}, {0, -60}, "", 50);
    // The handler keeps a reference to the engine, so the engine has to outlive this button.
    platform::MakeButton(
        engine, "BtnMessageHome", card, {0.5f, 0.0f}, {440, 150}, {0, 70}, "Home", "home",
        tm_colors::kBlue, [&engine] { engine.LoadScene(kSceneMenu); }, TileMatchUiStyle());
    // The game receives the screen's root, so one switch shows or hides the card, the text and the
    // button together.
    game.messagePanel = root;
}

// Joins the screens' callbacks to the game. It has to run after game.screens is filled, since a
// screen that is still null is skipped and stays unwired.
void WireScreens(GamePlayManager& game) {
    if (game.screens.lose) {
        // Both managers are looked up when the callback runs and not captured, so one that is
        // missing by then is passed over. The board is revived before the game manager is told
        // that the revive succeeded.
        game.screens.lose->onRevive = [] {
            if (GameLevelManager* board = GameLevelManager::instance) {
                board->Revive();
            }
            if (GamePlayManager* play = GamePlayManager::instance) {
                play->SetRevive_Success();
            }
        };
    }
    if (game.screens.pause) {
        game.screens.pause->onUnPause = [] {
            if (GamePlayManager* play = GamePlayManager::instance) {
                play->SetUnPause();
            }
        };
        // Replaces the handler that BuildLevelEndScreens installed, and tests for the rate screen
        // at the time of the press. It captures game by reference, so the controller has to live
        // as long as the pause screen can call it.
        game.screens.pause->onOpenRate = [&game] {
            if (game.screens.rate) {
                game.screens.rate->OpenRatePopup();
            }
        };
    }
}

// Fills the canvas from back to front. The input blocker lies above the bars and the hand but
// below the message panel and the popups, which are built after it. WireScreens has to follow the
// assignment of game.screens, and the toast layer goes in last.
void BuildHud(platform::Engine& engine, GamePlayManager& game) {
    SceneObject* canvas = platform::MakeCanvas(engine, "Canvas", 0, TileMatchUiStyle());
    BuildTopBar(engine, canvas, game);
    game.starGroup = BuildStarMeter(engine, canvas);
    BuildFooter(engine, canvas, game);
    // The bar rests just above the footer's buttons.
    game.slotBGTranform =
        platform::MakeUiNode(engine, "SlotBGAnchor", canvas, {0.5f, 0.0f}, {1000, 10}, {0, 417})
            ->GetBehaviour<platform::RectTransform>();
    game.handGuild = BuildIdleHand(engine, canvas);
    game.lockGroup = MakeInputBlocker(engine, canvas);
    BuildMessagePanel(engine, canvas, game);
    game.buyItemPopup = BuildBuyItemPopup(engine, canvas);
    game.screens = BuildLevelEndScreens(engine, canvas);
    WireScreens(game);
    BuildTileHint(engine, canvas, game);
    AddNotificationLayer(engine, canvas);
}

}  // namespace

void BuildPlayScene(platform::Engine& engine) {
    DefineSortingLayers(engine);
    SetUpTileLayers();
    BuildCamera(engine);
    const float halfHeight = kBoardCameraSize;
    // The two sizes come to 9 * 0.75 = 6.75 and 9, a shape of three to four.
    SceneObject* background = BuildBackground(engine, halfHeight * 0.75f, halfHeight);
    SceneObject* boardRoot = engine.CreateObject("Board");
    // Raised 1.1 units above the middle of the view, which leaves more room below the board than
    // above it.
    boardRoot->setPosition({0.0f, 1.1f, 0.0f});
    SceneObject* controller = engine.CreateObject("GamePlayManager");
    // The fields boardRoot, bg, tut1Obj and those of the HUD are set further down, so code that
    // runs while the behaviour is being added cannot count on them.
    auto* game = controller->AddBehaviour<GamePlayManager>();
    controller->AddBehaviour<TileTouchInput>();
    // The callback holds a bare pointer to game. Both behaviours sit on the controller object, so
    // they share its lifetime.
    controller->AddBehaviour<ScreenChangeRefit>()->fit = [game] { game->RefitView(); };
    game->boardRoot = boardRoot;
    game->bg = background;
    game->tut1Obj = BuildTutorialDim(engine);
    BuildHud(engine, *game);
    AddPointerSprite(engine, 0.7f);  // about 37 pixels tall on the reference screen
}

}  // namespace tilematch
