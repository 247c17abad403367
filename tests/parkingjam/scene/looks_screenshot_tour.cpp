// Plays Parking Jam's level 3 headless in chosen store looks and writes screenshots:
//   parkingjam_looks_tour OUT_DIR
// with the first look, then with look 2 and trail 4 while a vehicle drives on the road; and
// level 60 (vans, lorries, buses) in looks 0, 3 and 5.
// A development aid for looking at the vehicles without a window; not a test.
#include <cstdio>
#include <filesystem>
#include <string>

#include "parkingjam/gameplay_handler.h"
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
#include "platform/render/display.h"
#include "platform/render/render_system.h"
#include "platform/scene/engine.h"
#include "platform/ui/ui_system.h"
#include "shell/progress/save_data.h"
#include "shell/progress/tarn_save_load.h"
#include "tests/parkingjam/scene/proven_swipes.h"
#include "tests/support/headless_tour.h"

namespace {

constexpr int kLevel = 3;

struct Tour {
    platform::Engine engine;
    std::filesystem::path out;

    void Shot(const std::string& name) {
        auto* render = engine.FindSystem<platform::RenderSystem>();
        const auto error = render->display()->Screenshot((out / (name + ".png")).string());
        std::printf("%s %s\n", name.c_str(), error ? error->c_str() : "ok");
    }
    void Open(int look, int trail, int level = kLevel) {
        Tarn_SaveLoad::EnsureProgressLoaded();
        SaveData& save = *SaveData::Instance;
        save.ParkingLevel = level;
        save.currentVehiclePack = look;
        save.currentTrailPack = trail;
        Tarn_SaveLoad::SaveProgress();
        engine.LoadSceneNow("ParkingJam");
        engine.StepSeconds(3.0);
    }
    // Sends the first vehicle of the level's proven solution out and steps until it is on the
    // road.
    void DriveFirstOut() {
        const auto swipes = parkingjam::testing::ProvenSwipes(kLevel - 1);
        platform::SceneObject* vehicles = engine.Find("Level/Vehicles");
        if (swipes.empty() || !vehicles) {
            std::printf("no solution or vehicles\n");
            return;
        }
        const size_t index = static_cast<size_t>(swipes[0].vehicle);
        auto* vehicle = vehicles->child(index)->GetBehaviour<parkingjam::MovementScript>();
        const bool forward = swipes[0].direction == parkingjam::SwipeDirection::Forward;
        vehicle->MoveForward = forward;
        vehicle->MoveBackward = !forward;
        vehicle->startMoving = true;
        for (int frame = 0; frame < 300 && !vehicle->boundaryFlag; ++frame) {
            engine.StepFrames(1);
        }
        engine.StepSeconds(0.3);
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
    if (!tour_support::AttachHeadlessRendering(engine)) {
        return 1;
    }
    RegisterParkingJamScenes(engine);
    engine.scenes().Register("MainMenu", -1, nullptr);

    tour.Open(0, 0);
    tour.Shot("01_level3_look0");
    tour.Open(2, 4);
    tour.Shot("02_level3_look2_trail4");
    tour.DriveFirstOut();
    tour.Shot("03_level3_look2_trail4_on_road");
    tour.Open(0, 0, 60);
    tour.Shot("04_level60_look0");
    tour.Open(3, 0, 60);
    tour.Shot("05_level60_look3");
    tour.Open(5, 0, 60);
    tour.Shot("06_level60_look5");
    return 0;
}
