/*
 * Assembles the scene from the authored data: it builds the levels, then the car pools, then links
 * the parts and ends with the interface. Values flow from LotLevels and LotCarPools into the
 * fields of GameController and StartStandHandler. The behaviours hold references to one another
 * that BuildLotScene sets by hand, so a new part needs its own links. Order matters: the loop that
 * links cars to the controller and the input reaches only cars already in a pool, and BuildHud
 * comes last to receive a controller that is filled and linked.
 */
#include "lotmanagement/lot_scene.h"

#include <array>

#include "lotmanagement/car_arrival_notifier.h"
#include "lotmanagement/car_handler.h"
#include "lotmanagement/game_controller.h"
#include "lotmanagement/input_touch_manager.h"
#include "lotmanagement/kind_look.h"
#include "lotmanagement/lot_art.h"
#include "lotmanagement/lot_hud.h"
#include "lotmanagement/lot_labels.h"
#include "lotmanagement/lot_level_builder.h"
#include "lotmanagement/model/lot_levels.h"
#include "lotmanagement/model/lot_navigation.h"
#include "lotmanagement/parked_lot_handler.h"
#include "lotmanagement/start_stand_handler.h"
#include "platform/audio/audio_source.h"
#include "platform/navigation/nav_agent.h"
#include "platform/ui/ui_kit.h"
#include "view/scene_fitting.h"

namespace lotmanagement {

namespace {

using platform::Color;
using platform::SceneObject;

// Cars are drawn at the size of the lot's bays (metres).
constexpr float kCarScale = 2.2f;
// Where idle cars wait before their first placement: far off every lot.
constexpr glm::vec3 kGarage{0.0f, 0.0f, -400.0f};

constexpr std::array<uint32_t, 6> kSimpleColours{0xF1F3F5, 0x868E96, 0x343A40,
                                                 0xE9D8A6, 0xA5D8FF, 0xFFC9C9};

// Simple cars take turns through the palette by serial, so serial 7 gets entry 7 % 6 = 1, while
// other kinds keep the one colour LookOf gives them. The serial must not be negative, because the
// cast to size_t would turn it into a huge number.
Color BodyColour(const CarInfo& info, int serial) {
    if (info.CarType == Cartype::simple) {
        return Color::Hex(kSimpleColours[static_cast<size_t>(serial) % kSimpleColours.size()]);
    }
    return LookOf(info.CarType).color;
}

platform::Ref<CarHandler> BuildCar(platform::Engine& engine, SceneObject* parent,
                                   SceneObject* labels, const CarInfo& info, int serial) {
    SceneObject* node = engine.CreateObject(
        std::string(NameOf(info.CarType)) + "Car" + std::to_string(serial), parent);
    // Each serial has its own slot four metres along x, so car 3 waits at x = 12, z = -400 and no
    // two cars share a spot.
    node->setPosition(kGarage + glm::vec3(4.0f * static_cast<float>(serial), 0.0f, 0.0f));
    SceneObject* body = engine.CreateObject("Body", node);
    // The scale sits on the Body child, so the node that carries the agent and the handlers is not
    // scaled by it.
    body->setLocalScale(glm::vec3(kCarScale));
    BuildCarBody(engine, body, BodyColour(info, serial), info.CarType == Cartype::TaxiCar,
                 info.CarType == Cartype::AmbulanceCar);
    auto* agent = node->AddBehaviour<platform::NavAgent>();
    agent->setSpeed(kCarSpeed);
    agent->setAcceleration(kCarAcceleration);
    agent->setAngularSpeed(kCarTurnSpeed);
    agent->setRadius(kCarRadius);
    agent->setStoppingDistance(kCarStoppingDistance);
    // The car waits off the drivable ground, so its agent starts switched off.
    agent->setEnabled(false);
    node->AddBehaviour<CarArrivalNotifier>();
    auto* car = node->AddBehaviour<CarHandler>();
    car->CarType = info.CarType;
    car->rewardedCash = info.rewardedCash;
    car->CarSituationState = CarSituationStates::IsFreenNow;
    BuildCarLabels(engine, labels, *car, LookOf(info.CarType));
    return car;
}

void BuildPools(platform::Engine& engine, StartStandHandler& stands, SceneObject* labels) {
    const LotCars& cars = LotCarPools();
    SceneObject* root = engine.CreateObject("Cars");
    int serial = 0;
    // One serial runs on through every pool, which keeps garage slots and object names distinct.
    // Simple cars are filled first and take serials 0 to 9.
    const auto fill = [&](StartStandHandler::Pool& pool, const std::vector<CarInfo>& infos) {
        for (const CarInfo& info : infos) {
            pool.push_back(BuildCar(engine, root, labels, info, serial++));
        }
    };
    fill(stands.SimpleCars, cars.SimpleCars);
    fill(stands.NumCars, cars.NumCars);
    fill(stands.PetrolPumpCars, cars.PetrolPumpCars);
    fill(stands.PowerUpCars, cars.PowerUpCars);
    fill(stands.disableSignCars, cars.disableSignCars);
    fill(stands.TaxiCars, cars.TaxiCars);
    fill(stands.AmbulanceCars, cars.AmbulanceCars);
    stands.TimeToStartCounterForAllCars = cars.TimeToStartCounterForAllCars;
    stands.SpeedToDecreaseFillerAtStand = cars.SpeedToDecreaseFillerAtStand;
    stands.SpeedToinreaseFillerAtPark = cars.SpeedToinreaseFillerAtPark;
}

}  // namespace

void BuildLotScene(platform::Engine& engine) {
    // The lot's labels sit below the game's interface.
    SceneObject* labels = platform::MakeCanvas(engine, "LabelCanvas", 0);
    SceneObject* game = engine.CreateObject("GameController");
    auto* controller = game->AddBehaviour<GameController>();
    auto* stands = engine.CreateObject("StartStandHandler")->AddBehaviour<StartStandHandler>();
    SceneObject* dispatchNode = engine.CreateObject("ParkedLotHandler");
    dispatchNode->AddBehaviour<platform::AudioSource>();
    auto* dispatch = dispatchNode->AddBehaviour<ParkedLotHandler>();
    auto* input = engine.CreateObject("InputTouchManager")->AddBehaviour<InputTouchManager>();

    const std::vector<LevelInfo>& levels = LotLevels();
    for (size_t i = 0; i < levels.size(); ++i) {
        // Position i here is the same level as position i in authoredLevels, so the two lists must
        // keep one order.
        controller->allLevels.push_back(
            BuildLotLevel(engine, levels[i], static_cast<int>(i), labels));
    }
    controller->authoredLevels = levels;
    BuildPools(engine, *stands, labels);
    // pools() has to cover every pool filled above, or the cars it leaves out would not get their
    // links here.
    for (StartStandHandler::Pool* pool : stands->pools()) {
        for (const auto& car : *pool) {
            car->GCRef = controller;
            car->InputRef = input;
        }
    }
    controller->startPointRef = stands;
    stands->GcRef = controller;
    dispatch->inputRef = input;
    input->ParkedLotRef = dispatch;
    input->startStandRef = stands;
    input->gameControllerRf = controller;
    BuildHud(engine, *controller, *input, labels);
}

}  // namespace lotmanagement

void RegisterLotManagementScenes(platform::Engine& engine) {
    // Build index 12, as the shell's placeholder had.
    engine.scenes().Register("LotManagementAStar", 12,
                             FittedToScreen(lotmanagement::BuildLotScene));
}
