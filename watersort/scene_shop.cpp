/*
 * Builds the shop scene: a top bar with three tabs, three panels that share one area of the
 * canvas, and the notice for too few coins. BuildShopScene creates the ShopSystem_Manager first,
 * since the builders capture it in their click handlers and fill its fields. Tabs and panels are
 * matched by index: 0 is the front, 1 the backgrounds, 2 the bottles, and both arrays must keep
 * that order. One click function made in BuildShopScene is copied into the handlers, which play
 * the sound and then call the shop.
 */
#include <functional>

#include "platform/audio/audio_clips.h"
#include "platform/audio/audio_source.h"
#include "platform/core/key_value_store.h"
#include "platform/ui/ui_kit.h"
#include "view/scene_fitting.h"
#include "watersort/general_game_settings.h"
#include "watersort/keys.h"
#include "watersort/scenes.h"
#include "watersort/shop_list_managers.h"
#include "watersort/shop_system_manager.h"
#include "watersort/shop_unlocks.h"
#include "watersort/ui_graphics.h"
#include "watersort/ui_look.h"

namespace watersort {

using platform::AddImage;
using platform::MakeButton;
using platform::MakeCanvas;
using platform::MakeCounterPill;
using platform::MakeFillLabel;
using platform::MakeModal;
using platform::MakeUiNode;

namespace {

using namespace ui;

// A tab: its "open" look underneath, and the button over it that the shop hides while open.
platform::SceneObject* MakeTab(platform::Engine& engine, platform::SceneObject* parent,
                               const std::string& name, const std::string& label, float x,
                               platform::Color colour, std::function<void()> click) {
    // The open look has the same size and position as the button created after it, so it comes
    // into view when the button is hidden. It takes no raycasts and therefore no taps.
    platform::SceneObject* open =
        MakeUiNode(engine, name + "Open", parent, {0.5f, 0.5f}, {160, 62}, {x, 0});
    auto* face = AddImage(open, platform::Color(1, 1, 1, 1), platform::UiShape::RoundedRect, 31.0f);
    face->outlineWidth = 4.0f;
    face->outlineColor = colour;
    face->raycastTarget = false;
    MakeFillLabel(engine, "Label", open, label, 28.0f, colour);
    platform::Button* tab = MakeButton(engine, name, parent, {0.5f, 0.5f}, {160, 62}, {x, 0}, label,
                                       "", colour, std::move(click), Corner(31.0f));
    // Returns the button's object, not the open look. The shop hides what it is given here, and
    // hiding the wrong one would leave the tab looking closed.
    return &tab->object();
}

using Click = std::function<void()>;

void BuildShopTopBar(platform::Engine& engine, platform::SceneObject* canvas,
                     ShopSystem_Manager* shop, const Click& click) {
    platform::SceneObject* top = MakeUiNode(engine, "TopBar", canvas, {0.5f, 1.0f}, {540, 110});
    SpanScreenWidth(*top);
    MakeButton(
        engine, "HomeButton", top, {0.0f, 0.5f}, {64, 64}, {16, 0}, "", "home", colours::kPurple,
        [shop, click] {
            click();
            shop->LoadHomeScene();
        },
        Corner(20.0f));
    platform::SceneObject* titleBox = MakeUiNode(engine, "Title", top, {0.5f, 0.5f}, {220, 60});
    MakeFillLabel(engine, "Text", titleBox, "SHOP", 52.0f);
    shop->coinsText = MakeCounterPill(engine, "Coins", top, {1.0f, 0.5f}, {-14, 0}, "coin",
                                      colours::kGold, Style());

    platform::SceneObject* tabs =
        MakeUiNode(engine, "Tabs", canvas, {0.5f, 1.0f}, {540, 70}, {0, -120});
    // The comma operator plays the sound before the panel changes. Tabs 160 wide at -170, 0 and
    // 170 leave gaps of 10.
    shop->tabButtons[0] = MakeTab(engine, tabs, "FrontTab", "Shop", -170, colours::kBlue,
                                  [shop, click] { click(), shop->DefaultPanel(); });
    shop->tabButtons[1] = MakeTab(engine, tabs, "BackgroundsTab", "Scenes", 0, colours::kPink,
                                  [shop, click] { click(), shop->BackgroundBuypanel(); });
    shop->tabButtons[2] = MakeTab(engine, tabs, "BottlesTab", "Bottles", 170, colours::kGreen,
                                  [shop, click] { click(), shop->BottlesBuypanel(); });
}

// Panel 0: the shop's front, leading to the two lists.
platform::SceneObject* BuildFrontPanel(platform::Engine& engine, platform::SceneObject* canvas,
                                       ShopSystem_Manager* shop, const Click& click) {
    // Top bar and tabs reach down to 120 + 70 = 190, so the panels start at 200, just below them.
    platform::SceneObject* front =
        MakeUiNode(engine, "FrontPanel", canvas, {0.5f, 1.0f}, {540, 720}, {0, -200});
    struct Door {
        const char* name;
        const char* label;
        bool background;
        float y;
        platform::Color colour;
    };
    // The y values are measured from the panel's top: the first door covers 20 to 300 and the
    // second 330 to 610, which fits the panel's height of 720 with a gap of 30 between them.
    const Door doors[] = {{"BottlesDoor", "Bottle skins", false, -20, colours::kGreen},
                          {"ScenesDoor", "Backgrounds", true, -330, colours::kPink}};
    for (const Door& door : doors) {
        // The flag is copied into the handler as bg, because the doors array is gone by the time
        // the door is clicked.
        platform::Button* b = MakeButton(
            engine, door.name, front, {0.5f, 1.0f}, {460, 280}, {0, door.y}, "", "", door.colour,
            [shop, click, bg = door.background] {
                click();
                bg ? shop->BackgroundBuypanel() : shop->BottlesBuypanel();
            },
            Corner(36.0f));
        for (int i = 0; i < 3; ++i) {
            platform::SceneObject* pic = MakeUiNode(
                engine, "Picture" + std::to_string(i), &b->object(), {0.5f, 0.5f},
                door.background ? glm::vec2(120, 150) : glm::vec2(90, 160), {(i - 1) * 135.0f, 22});
            // The three pictures show styles 1, 2 and 3, so style 0 does not appear on a door.
            // They sit 22 above the centre to leave room for the caption below.
            auto* preview = pic->AddBehaviour<SkinPreview>();
            preview->background = door.background;
            preview->styleIndex = i + 1;
        }
        platform::SceneObject* label =
            MakeUiNode(engine, "Caption", &b->object(), {0.5f, 0.0f}, {400, 50}, {0, 14});
        MakeFillLabel(engine, "Text", label, door.label, 34.0f);
    }
    return front;
}

// Panel 1: backgrounds, with a large preview of the one in use.
platform::SceneObject* BuildBackgroundsPanel(platform::Engine& engine,
                                             platform::SceneObject* canvas, int inUse) {
    platform::SceneObject* backs =
        MakeUiNode(engine, "BackgroundsPanel", canvas, {0.5f, 1.0f}, {540, 760}, {0, -200});
    platform::SceneObject* previewBox =
        MakeUiNode(engine, "Preview", backs, {0.5f, 1.0f}, {200, 200}, {0, -4});
    auto* preview = previewBox->AddBehaviour<SkinPreview>();
    preview->background = true;
    // Expects a sprite index, not a position in the shop list: the caller passes templateSpritebg,
    // the same value it gives to BuildWorld.
    preview->styleIndex = inUse;
    platform::SceneObject* backList =
        MakeUiNode(engine, "List", backs, {0.5f, 1.0f}, {540, 520}, {0, -222});
    // The manager sits on the panel itself and gets both the list node to fill and the preview
    // above it. The preview ends at 204 and the list begins at 222, so they do not overlap.
    auto* backManager = backs->AddBehaviour<backgShopListManager>();
    backManager->listParent = backList;
    backManager->previewSprite = preview;
    return backs;
}

// Panel 2: bottle skins.
platform::SceneObject* BuildBottlesPanel(platform::Engine& engine, platform::SceneObject* canvas) {
    platform::SceneObject* tubes =
        MakeUiNode(engine, "BottlesPanel", canvas, {0.5f, 1.0f}, {540, 760}, {0, -200});
    platform::SceneObject* tubeList =
        MakeUiNode(engine, "List", tubes, {0.5f, 1.0f}, {540, 560}, {0, -20});
    auto* tubeManager = tubes->AddBehaviour<tubeShopListManager>();
    tubeManager->listParent = tubeList;
    return tubes;
}

void BuildNotEnoughCoinsPanel(platform::Engine& engine, platform::SceneObject* canvas,
                              ShopSystem_Manager* shop, const Click& click) {
    // The callback closes the notice again through the shop, which holds the panel returned here.
    shop->notEnoughPanel = MakeNotEnoughCoinsPanel(engine, canvas, [shop, click] {
        click();
        shop->HideNotEnoughPanel();
    });
}

}  // namespace

void BuildShopScene(platform::Engine& engine) {
    engine.Construct([&] {
        GeneralGameSettings& settings = GameSettings();
        ApplyStoredUnlocks(settings);
        // A saved index beyond the list falls back to the last background: with four entries a
        // stored 7 becomes 3.
        const int back = std::clamp(platform::Prefs::GetInt(kKeySelectedBack, 0), 0,
                                    static_cast<int>(settings.shopBackgrounds.size()) - 1);
        BuildWorld(engine, settings.shopBackgrounds[back].templateSpritebg);

        platform::SceneObject* managers = engine.CreateObject("ShopManagers");
        auto* shop = managers->AddBehaviour<ShopSystem_Manager>();
        auto* audio = managers->AddBehaviour<platform::AudioSource>();
        audio->setPlayOnAwake(false);
        shop->audioSource = audio;
        // A missing clip only means silence; the handler that called this still goes on to its
        // action. The function holds a raw pointer to the audio source, so the source must live as
        // long as the buttons do.
        const Click click = [audio] {
            if (auto sound = platform::AudioClips::Get("click")) {
                audio->PlayOneShot(sound);
            }
        };

        platform::SceneObject* canvas = MakeCanvas(engine, "Canvas", 0, Style());
        BuildShopTopBar(engine, canvas, shop, click);
        platform::SceneObject* front = BuildFrontPanel(engine, canvas, shop, click);
        platform::SceneObject* backs =
            BuildBackgroundsPanel(engine, canvas, settings.shopBackgrounds[back].templateSpritebg);
        platform::SceneObject* tubes = BuildBottlesPanel(engine, canvas);
        // Same order as tabButtons. The notice is built after the panels so that it lies over
        // them.
        shop->panels = {front, backs, tubes};
        BuildNotEnoughCoinsPanel(engine, canvas, shop, click);
    });
}

}  // namespace watersort
