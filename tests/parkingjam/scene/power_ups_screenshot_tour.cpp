// Plays Parking Jam's power-ups headless and writes screenshots of their screens:
//   parkingjam_power_ups_tour OUT_DIR
// A development aid for looking at the screens without a window; not a test.
#include <cstdio>
#include <filesystem>
#include <string>

#include "parkingjam/gameplay_handler.h"
#include "parkingjam/level_functionality.h"
#include "parkingjam/movement_script.h"
#include "parkingjam/parkingjam_scenes.h"
#include "platform/audio/audio_output.h"
#include "platform/audio/audio_system.h"
#include "platform/core/device.h"
#include "platform/core/key_value_store.h"
#include "platform/core/persistent_data.h"
#include "platform/core/random.h"
#include "platform/core/resources.h"
#include "platform/input/input_system.h"
#include "platform/render/camera.h"
#include "platform/render/display.h"
#include "platform/render/render_system.h"
#include "platform/scene/engine.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_system.h"
#include "shell/progress/save_data.h"
#include "shell/progress/tarn_save_load.h"
#include "tests/support/headless_tour.h"

namespace {

using parkingjam::GameplayHandler;

struct Tour {
    platform::Engine engine;
    // Set by main before the first Open; Tap uses it without a check.
    platform::InputSystem* input = nullptr;
    std::filesystem::path out;

    void Shot(const std::string& name) {
        auto* render = engine.FindSystem<platform::RenderSystem>();
        const auto error = render->display()->Screenshot((out / (name + ".png")).string());
        std::printf("%s %s\n", name.c_str(), error ? error->c_str() : "ok");
    }
    void Seconds(double s) { engine.StepSeconds(s); }
    // Presses and releases at one screen point, with a frame stepped after each so that the scene
    // handles the press before the release arrives.
    void Tap(glm::vec2 p) {
        input->QueuePointerDown(p);
        engine.StepFrames(1);
        input->QueuePointerUp(p);
        engine.StepFrames(1);
    }
    // Looks the object up at the moment of the tap and aims at the centre of its screen rectangle.
    // A wrong path is only printed, so the tour goes on and still writes the later shots.
    void TapUi(const std::string& path) {
        if (platform::SceneObject* o = engine.Find(path)) {
            Tap(o->GetBehaviour<platform::RectTransform>()->screenRect().center());
        } else {
            std::printf("missing %s\n", path.c_str());
        }
    }
    // Plays level n with these counts and tutorial flags.
    void Open(int level, int count, bool barrierSeen, bool pedestrianSeen, bool hammerSeen) {
        // The record must be loaded before the next line dereferences it, and it must be filled
        // and saved before the scene loads.
        Tarn_SaveLoad::EnsureProgressLoaded();
        SaveData& save = *SaveData::Instance;
        save.ParkingLevel = level;
        save.Coins = 250;  // short of a hammer
        // One count serves all three power-ups: Open(24, 1, ...) gives a single hammer, so once
        // that is used the next press on its button brings up the offer.
        save.BarrierPowerUps = save.CharacterPowerUps = save.HammerPowerUps = count;
        save.BarrierPowerUpTutorial = barrierSeen;
        save.CharacterPowerUpTutorial = pedestrianSeen;
        save.HammerPowerUpTutorial = hammerSeen;
        Tarn_SaveLoad::SaveProgress();
        engine.LoadSceneNow("ParkingJam");
        Seconds(3.0);
    }
};

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s OUT_DIR\n", argv[0]);
        return 2;
    }
    const std::filesystem::path out = argv[1];
    tour_support::PrepareTourProcess(out);
    platform::Resources::SetRoot(PARKINGJAM_DATA_DIR);

    Tour tour;
    tour.out = out;
    platform::Engine& engine = tour.engine;
    tour.input = &engine.System<platform::InputSystem>();
    if (!tour_support::AttachHeadlessRendering(engine)) {
        return 1;
    }
    RegisterParkingJamScenes(engine);
    engine.scenes().Register("MainMenu", -1, nullptr);

    tour.Open(12, 2, false, false, false);
    tour.Shot("01_barrier_tutorial");
    // The hammer tutorial is the only one still unseen, so no other panel competes with it.
    tour.Open(24, 1, true, true, false);
    tour.Shot("02_hammer_tutorial");
    tour.TapUi("Canvas/HUD/HammerPowerUp/Button");
    tour.Seconds(0.3);
    tour.Shot("03_hammer_armed");
    // The strike needs a third vehicle to aim at and a main camera to project it. If either is
    // missing, these three shots are left out and the tour carries on.
    auto* vehicles = engine.Find("Level/Vehicles");
    if (vehicles && vehicles->childCount() > 2 && platform::Camera::main()) {
        // Aims 0.6 above the vehicle's origin, so that the tap falls on its body.
        const glm::vec3 at = vehicles->child(2)->position() + glm::vec3{0.0f, 0.6f, 0.0f};
        const glm::vec3 s = platform::Camera::main()->WorldToScreenPoint(at);
        tour.Tap({s.x, s.y});
        // The waits add up from the tap: the shots come about 0.06, 0.16 and 0.31 seconds after
        // it.
        tour.Seconds(0.06);
        tour.Shot("04_hammer_swing");
        tour.Seconds(0.1);
        tour.Shot("05_hammer_impact");
        tour.Seconds(0.15);
        tour.Shot("05_hammer_rest");
    }
    tour.Seconds(1.0);
    tour.TapUi("Canvas/HUD/HammerPowerUp/Button");
    tour.Seconds(0.4);
    tour.Shot("06_offer");
    // With 250 coins the purchase is refused and the offer stays open, which is why the close
    // button is tapped next.
    tour.TapUi("Canvas/PowerUpOffer/Card/BuyButton");
    tour.Seconds(0.5);
    tour.Shot("07_offer_not_enough_coins");
    tour.TapUi("Canvas/PowerUpOffer/Card/CloseButton");
    tour.Seconds(0.5);
    tour.TapUi("Canvas/HUD/BarrierPowerUp/Button");
    tour.TapUi("Canvas/HUD/PedestrianPowerUp/Button");
    // Well inside the six seconds that both pauses last, so the shot shows them running.
    tour.Seconds(2.5);
    tour.Shot("08_barriers_and_walkers_paused");
    return 0;
}
