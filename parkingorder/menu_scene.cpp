/*
 * Builds the menu in a single pass: the camera, a row of parked cars in world space, then a canvas
 * with a title card and a column of buttons. The board templates have to be registered first,
 * because the cars are instantiated from them by name. Button clicks go to the MenuGame behaviour
 * placed on the canvas, and the saved level is read once, while the scene is being built.
 */
#include <algorithm>
#include <string>

#include "parkingorder/board_art.h"
#include "parkingorder/gameplay_scene.h"
#include "parkingorder/hud_widgets.h"
#include "parkingorder/manager_menu.h"
#include "parkingorder/menu_game.h"
#include "parkingorder/parking_order_progress.h"
#include "platform/core/key_value_store.h"
#include "platform/render/camera.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_object.h"
#include "platform/ui/ui_text.h"
#include "view/mouse_custom.h"
#include "view/screen_fitting.h"
#include "view/view_effects.h"

namespace parkingorder {

namespace {
// Serves both as the smallest camera size the menu uses and as the reference size for the screen
// fit.
constexpr float kMenuCameraSize = 6.0f;
}  // namespace

void BuildMenuScene(platform::Engine& engine) {
    using platform::Color;
    using namespace std::string_literals;
    RegisterBoardTemplates(engine);

    platform::SceneObject* cameraObject = engine.CreateObject("Main Camera");
    cameraObject->setTag(std::string(platform::Camera::kMainTag));
    cameraObject->setPosition({0.0f, 0.0f, -10.0f});
    auto* camera = cameraObject->AddBehaviour<platform::Camera>();
    camera->orthographicSize = kMenuCameraSize;
    camera->backgroundColor = Color::Hex(0x8FD19E);
    // Narrower screens than 9:16 widen the view so the three bays stay whole.
    auto* refit = cameraObject->AddBehaviour<ScreenChangeRefit>();
    refit->fitAtStart = true;
    // The maximum makes 6.0 a floor: a smaller computed size is ignored, so the fit can widen the
    // view but not zoom in past it. The lambda holds a bare camera pointer and must not outlive
    // the camera, so both sit on the same object.
    refit->fit = [camera] {
        camera->orthographicSize = std::max(
            kMenuCameraSize, CameraSizeFor(camera->aspect(), kMenuCameraSize, kReferenceAspect));
    };

    // Three cars parked in their bays under the title.
    const ZoneColor shown[] = {ZoneColor::Red, ZoneColor::Yellow, ZoneColor::Blue};
    for (int k = 0; k < 3; ++k) {
        // Centres the row on the camera: k = 0, 1, 2 gives x = -2.2, 0, 2.2.
        const float x = (k - 1) * 2.2f;
        platform::SceneObject* bay = BuildZoneObject(engine, static_cast<int>(shown[k]), nullptr);
        bay->setPosition({x, 1.4f, 0.0f});
        bay->SetActive(true);
        bay->child(0)->SetActive(true);
        // The quaternion takes w first, so (1, 0, 0, 0) means no rotation; the quarter turn about
        // z is applied separately afterwards.
        platform::SceneObject* car =
            engine.Instantiate(CarTemplateName(shown[k]), {x, 1.4f, 0.0f}, glm::quat(1, 0, 0, 0));
        car->setEulerAngles({0.0f, 0.0f, 90.0f});
    }

    platform::SceneObject* canvas = platform::CreateCanvasObject(engine, "Canvas", 0);
    auto* scaler = canvas->AddBehaviour<platform::CanvasScaler>();
    scaler->referenceResolution = {1080.0f, 1920.0f};
    scaler->matchWidthOrHeight = 0.5f;
    auto* menu = canvas->AddBehaviour<MenuGame>();
    canvas->AddBehaviour<Manager_menu>();

    auto* title = MakeCard(engine, "TitleCard", canvas, {0.5f, 1.0f}, {940, 360}, {0, -110},
                           Color(1, 1, 1, 0.94f), 70);
    title->raycastTarget = false;
    title->outlineWidth = 10;
    title->outlineColor = Color::Hex(0xFFD54A);
    MakeLabel(engine, "Title", &title->object(), {0.5f, 0.5f}, {900, 200}, {0, 40}, "Parking Order",
              96, Color::Hex(0x23364A));
    MakeLabel(engine, "Subtitle", &title->object(), {0.5f, 0.0f}, {900, 90}, {0, 30},
              "Every car to its own bay", 46, Color::Hex(0x4D6478), false);

    // The stored level is 0-based and the label 1-based: a stored 4 reads "Lv 5", and with nothing
    // saved the default 0 reads "Lv 1".
    const int level = platform::Prefs::GetInt(kLevelKey, 0);
    struct Entry {
        const char* name;
        std::string label;
        const char* icon;
        Color color;
        std::function<void()> click;
    };
    const Entry entries[] = {
        {"BtnNewGame", "New Game"s, "", Color::Hex(0x36B37E), [menu] { menu->NewGame(); }},
        {"BtnContinue", "Continue  Lv " + std::to_string(level + 1), "", Color::Hex(0x4C8DF6),
         [menu] { menu->ContinueGame(); }},
        {"BtnRateUs", "Rate Us"s, "", Color::Hex(0xFF9F43), [menu] { menu->RateUs(); }},
        {"BtnMoreGames", "More Games"s, "", Color::Hex(0x8E6CEF), [menu] { menu->MoreGames(); }},
        {"BtnQuit", "Quit"s, "", Color::Hex(0xE2574C), [menu] { menu->QuitGame(); }},
    };
    // Array order is top-to-bottom order. Centres are 175 apart and buttons 140 tall, which leaves
    // gaps of 35; the five entries sit at -120, -295, -470, -645 and -820.
    float y = -120.0f;
    for (const Entry& e : entries) {
        platform::Button* button = MakeButton(engine, e.name, canvas, {0.5f, 0.5f}, {620, 140},
                                              {0, y}, e.label, e.icon, e.color, e.click);
        // The string_view makes this compare characters; two plain const char pointers would
        // compare addresses.
        if (e.name == std::string_view("BtnContinue")) {
            AddBreathing(button->object(), nullptr);  // the way back into play
        }
        y -= 175.0f;
    }
    AddPointerSprite(engine, 0.48f);  // about 38 pixels tall on the reference screen
}

}  // namespace parkingorder
