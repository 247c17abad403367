// parkingorder_screenshots <folder>: plays the game headless as a new player would and writes
// PNG screenshots of the menu, a board, a drive, the completion panel and the pause panel.

#include <filesystem>
#include <iostream>
#include <memory>

#include "parkingorder/game_manager_parking_order.h"
#include "parkingorder/parking_order_progress.h"
#include "parkingorder/parking_order_scenes.h"
#include "platform/audio/audio_output.h"
#include "platform/audio/audio_system.h"
#include "platform/core/key_value_store.h"
#include "platform/input/input_system.h"
#include "platform/render/camera.h"
#include "platform/render/display.h"
#include "platform/render/render_system.h"
#include "platform/scene/engine.h"
#include "platform/ui/ui_system.h"

namespace {

// The engine with what the shots need around it. engine must stay declared before input, because
// members are initialised in that order and input is fetched from engine.
struct Session {
    platform::Engine engine;
    platform::InputSystem& input = engine.System<platform::InputSystem>();
    std::filesystem::path folder;

    // Needs a RenderSystem with a display already added to the engine. A failed shot is printed
    // and the run goes on.
    void Shot(const std::string& name) {
        auto* render = engine.FindSystem<platform::RenderSystem>();
        const auto error = render->display()->Screenshot((folder / name).string());
        std::cout << (error ? "failed " + *error : "wrote " + (folder / name).string()) << "\n";
    }
    // Press and release get a frame each, so the game sees the pointer down in one frame and up in
    // the next. A main camera must exist to turn the world point into screen coordinates.
    void TapWorld(glm::vec3 world) {
        const glm::vec3 s = platform::Camera::main()->WorldToScreenPoint(world);
        input.QueuePointerDown({s.x, s.y});
        engine.StepFrames(1);
        input.QueuePointerUp({s.x, s.y});
        engine.StepFrames(1);
    }
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: parkingorder_screenshots <folder>\n";
        return 2;
    }
    Session s;
    s.folder = argv[1];
    std::filesystem::create_directories(s.folder);
    platform::Prefs::Open(s.folder / "prefs.sqlite");
    // The folder may hold preferences from an earlier run; clearing them makes each run start as a
    // new player.
    platform::Prefs::DeleteAll();
    s.engine.AddSystem(
        std::make_unique<platform::AudioSystem>(std::make_unique<platform::SilentOutput>()));
    auto render = std::make_unique<platform::RenderSystem>();
    auto opening = platform::Display::OpenHeadless();
    if (!opening.display) {
        std::cerr << opening.error << "\n";
        return 1;
    }
    render->AttachDisplay(std::move(opening.display));
    // The interface paints over the world, as the app wires it.
    platform::UiSystem& ui = s.engine.System<platform::UiSystem>();
    render->AddOverlayPainter(platform::UiSystem::kPaintOrder,
                              [&ui](platform::DrawList& list) { ui.Paint(list); });
    // render is empty after this move, so the display and the painter have to be attached before
    // it; Shot finds the system through the engine.
    s.engine.AddSystem(std::move(render));
    RegisterParkingOrderScenes(s.engine);

    s.engine.LoadSceneNow("menu");
    s.engine.StepSeconds(0.5);
    s.Shot("po_menu.png");

    platform::Prefs::SetInt(parkingorder::kLevelKey, 0);
    s.engine.LoadSceneNow("gameplay");
    s.engine.StepSeconds(0.3);
    s.Shot("po_level0_intro.png");
    s.engine.StepSeconds(2.0);
    s.Shot("po_level0.png");

    // In the generator's plan, level 30 is the six-zone step k = 20, with 10 + 20 * 25 / 50 = 20
    // moves, so the single tap below cannot finish it.
    platform::Prefs::SetInt(parkingorder::kLevelKey, 30);
    s.engine.LoadSceneNow("gameplay");
    s.engine.StepSeconds(2.5);
    s.Shot("po_board.png");
    auto* manager = parkingorder::GameManager_ParkingOrder::Instance();
    // Any zone linked to the empty one will do, so the loop taps the first and stops; an empty
    // list taps nothing.
    for (int z : manager->parkingZone[manager->getIndexNull()].listConnect) {
        s.TapWorld(manager->ZonePosition(z));
        break;
    }
    // Short enough to catch the car on its way; the longer step after the shot lets the drive end
    // before the next scene loads.
    s.engine.StepSeconds(0.2);
    s.Shot("po_drive.png");
    s.engine.StepSeconds(1.5);

    platform::Prefs::SetInt(parkingorder::kLevelKey, 0);
    s.engine.LoadSceneNow("gameplay");
    s.engine.StepSeconds(2.0);
    // Loading the scene again may replace the manager, so the pointer is fetched anew.
    manager = parkingorder::GameManager_ParkingOrder::Instance();
    // The tutorial is the road 0-1-2 and takes two moves: the car in zone 1 goes to the empty zone
    // 2, then the car in zone 0 follows into zone 1. The wait between the taps lets the first
    // drive finish.
    s.TapWorld(manager->ZonePosition(1));
    s.engine.StepSeconds(1.5);
    s.TapWorld(manager->ZonePosition(0));
    // Two shots of the same ending, about 1.3 and 2.3 seconds after the last tap.
    s.engine.StepSeconds(1.3);
    s.Shot("po_complete_burst.png");
    s.engine.StepSeconds(1.0);
    s.Shot("po_complete.png");
    platform::Prefs::Close();
    return 0;
}
