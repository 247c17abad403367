/*
 * Turns a stored level into scene objects, spread over time by a coroutine. Enabling the object
 * stops physics and starts Build, which picks and checks the asset, derives a plan from it and
 * then works through that plan: camera, environment, vehicles, tutorial, hurdles, characters. Each
 * spawner fills a container that HandOver passes to LevelFunctionality along with the counts.
 * Physics comes back on at either end of the path, in HandOver or in Refuse.
 */
#include "parkingjam/level_generation.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "parkingjam/gameplay_handler.h"
#include "parkingjam/level_functionality.h"
#include "parkingjam/model/level_lookup.h"
#include "parkingjam/movement_script.h"
#include "parkingjam/swipe_tutorial.h"
#include "parkingjam/waypoints.h"
#include "platform/core/log.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/scene/engine.h"
#include "platform/scene/euler.h"
#include "platform/ui/ui_text.h"
#include "shell/progress/game_manager.h"
#include "shell/progress/save_data.h"

namespace parkingjam {

using platform::SceneObject;

namespace {

glm::quat FromEuler(const glm::vec3& degrees) {
    return platform::QuatFromEuler(degrees);
}

// Gives a pointer into the list, or null for a negative or too large index, so callers can test
// once instead of comparing bounds.
template <class T>
const T* At(const std::vector<T>& list, int index) {
    return index >= 0 && static_cast<size_t>(index) < list.size()
               ? &list[static_cast<size_t>(index)]
               : nullptr;
}

}  // namespace

// Every way out of Build has to switch simulation on again; at present these are Refuse and
// HandOver.
void LevelGeneration::OnEnable() {
    platform::Physics::SetAutoSimulation(false);
    StartRoutine(Build());
}

void LevelGeneration::DestroyGO() {
    engine().Destroy(gameObject());
}

// Ends a failed build. Physics is restored even without a handler, in which case the log is the
// only place the message appears.
void LevelGeneration::Refuse(const std::string& message) {
    platform::LogError(message);
    platform::Physics::SetAutoSimulation(true);
    if (GameplayHandler* handler = handler_.get()) {
        handler->ShowLevelError("This level could not be loaded.\n" + message);
    }
}

// Chooses the asset, validates it and makes the plan. On false, Refuse has already reported the
// reason, and level_ and plan_ are unchanged.
bool LevelGeneration::ReadAsset() {
    const GameManager& app = GameManager::Instance();
    LevelLookupInput input;
    input.isChallangeLevel = app.isChallangeLevel;
    input.CurrentChallangeLevel = app.CurrentChallangeLevel;
    input.ParkingLevel = SaveData::Instance ? SaveData::Instance->ParkingLevel : 1;
    input.levelNum = levelNum;
    // This first load only supplies a flag for the lookup. If it fails, the input keeps its
    // default and the build goes on, because the asset that counts is the one loaded below under
    // the chosen index.
    if (auto carOut = LoadLevelData(levelNum); carOut.level) {
        input.levelNumIsCarOutLevel = carOut.level->isCarOutLevel;
    }
    const LevelLookupResult chosen = LookupLevelIndex(input);
    if (!chosen.correction.empty()) {
        platform::LogWarning(chosen.correction);
    }
    index_ = chosen.index;
    LevelDataReadResult read = LoadLevelData(index_);
    if (!read.level) {
        Refuse(read.error);
        return false;
    }
    const LevelData& a = *read.level;
    // With five templates, indexes 0 to 4 pass while -1 and 5 are refused. An empty index list
    // passes even when the scene has no templates of that kind.
    auto bad = [](const std::vector<int>& indexes, size_t count) {
        for (int i : indexes) {
            if (i < 0 || static_cast<size_t>(i) >= count) {
                return true;
            }
        }
        return false;
    };
    if (bad(a.vehicleTemplateIndexArr, vehicleTemplatesArr.size()) ||
        bad(a.hurdleTemplateIndexArr, hurdleTemplatesArr.size()) ||
        bad(a.characterTemplateIndexArr, characterTemplatesArr.size()) || a.envPatchIndex < 0 ||
        static_cast<size_t>(a.envPatchIndex) >= patchTemplatesArr.size()) {
        Refuse(LevelDataResource(index_) + ".json: a template index this scene does not have");
        return false;
    }
    // From here the level must be read through level_: the reference a still points at the value
    // that was just moved from.
    level_ = std::move(read.level);
    plan_ = PlanLevelBuild(*level_, index_, kind_,
                           SaveData::Instance ? SaveData::Instance->currentEnv : 0);
    return true;
}

platform::Routine LevelGeneration::Build() {
    co_await platform::WaitRealSeconds(0.1f);
    // Both must be set before ReadAsset, since Refuse shows its message through handler_.
    handler_ = GameplayHandler::instance;
    state_ = LevelFunctionality::instance;
    if (!ReadAsset()) {
        co_return;
    }
    PlaceCamera();
    SpawnEnvironment();
    // These names must match the groups that BuildWallsAndLanes creates. The pointers are held
    // across the waits below, so both groups have to outlive the vehicle loop.
    SceneObject* walls = engine().Find("PARKING WALLS");
    SceneObject* lanes = engine().Find("LEVEL PATH");
    co_await platform::WaitRealSeconds(0.1f);
    for (const VehicleSpawn& spawn : plan_.vehicles) {
        SpawnVehicle(spawn, walls, lanes);
        // The pause makes vehicles appear one after another; thirty of them add at least 0.3
        // seconds to the build.
        co_await platform::WaitRealSeconds(0.01f);
    }
    // Has to follow the vehicle loop, because the tutorial takes its cars from the filled
    // container.
    if (plan_.tutorial) {
        SpawnTutorial();
    }
    co_await platform::WaitRealSeconds(0.1f);
    SpawnHurdles();
    co_await platform::WaitRealSeconds(0.1f);
    SpawnCharacters();
    HandOver();
}

void LevelGeneration::PlaceCamera() {
    // ReadAsset compares envPatchIndex with the patch templates, not with this list, so a shorter
    // list is caught by At and leaves the camera as it is.
    const auto* placement = At(camPlacementsArr, level_->envPatchIndex);
    GameplayHandler* handler = handler_.get();
    platform::Camera* camera = handler ? handler->levelCam.get() : nullptr;
    if (camera && placement && placement->get()) {
        camera->object().setPosition(placement->get()->position());
        camera->object().setRotation(placement->get()->rotation());
        camera->object().SetActive(true);
        camera->setEnabled(true);
    }
}

void LevelGeneration::SpawnEnvironment() {
    SceneObject* patch =
        engine().Instantiate(patchTemplatesArr[static_cast<size_t>(plan_.environment.patchIndex)],
                             object().position(), object().rotation());
    if (!patch) {
        return;
    }
    if (LevelFunctionality* state = state_.get()) {
        state->envGO = patch;
    }
    // Falls back to 0 without save data, as the plan's environment argument does in ReadAsset.
    envNo = SaveData::Instance ? SaveData::Instance->currentEnv : 0;
    ShowVariants(*patch);
}

void LevelGeneration::ShowVariants(SceneObject& patch) {
    const EnvironmentPlan& plan = plan_.environment;
    // Variants to be destroyed are gathered first and removed last, so that child indexes hold
    // while the decoration is looked up. Were child 0 to leave the list at once, index 3 would
    // name what had been child 4.
    std::vector<SceneObject*> destroyed;
    // Stops at the shorter of plan and patch. A variant whose action is neither Activate nor
    // Destroy keeps the state it has in the template.
    for (size_t k = 0; k < plan.variants.size() && k < patch.childCount(); ++k) {
        if (plan.variants[k] == VariantAction::Activate) {
            patch.child(k)->SetActive(true);
        } else if (plan.variants[k] == VariantAction::Destroy) {
            destroyed.push_back(patch.child(k));
        }
    }
    // A negative index becomes a huge size_t in the cast and fails the comparison, so one test
    // covers both ends of the range.
    if (const auto v = plan.decorationVariant; v && static_cast<size_t>(*v) < patch.childCount()) {
        SceneObject* variant = patch.child(static_cast<size_t>(*v));
        if (static_cast<size_t>(plan.decorationChild) < variant->childCount()) {
            variant->child(static_cast<size_t>(plan.decorationChild))->SetActive(true);
        }
    }
    for (SceneObject* variant : destroyed) {
        engine().Destroy(variant);
    }
}

void LevelGeneration::SpawnVehicle(const VehicleSpawn& spawn, SceneObject* walls,
                                   SceneObject* lanes) {
    // There is no bounds check here because ReadAsset has already held the asset's indexes against
    // this list.
    const std::string& name = vehicleTemplatesArr[static_cast<size_t>(spawn.templateIndex)];
    SceneObject* vehicle = engine().Instantiate(name, spawn.position, FromEuler(spawn.euler));
    if (!vehicle) {
        return;
    }
    if (auto* script = vehicle->GetBehaviour<MovementScript>()) {
        script->isWaiting = false;
        // With a flag, the four direction fields are all rewritten and at most one ends up true.
        // Without one, the template's own values stay.
        if (spawn.flag) {
            script->forwardAlongPositiveZ = *spawn.flag == ForwardFlag::PositiveZ;
            script->forwardAlongNegativeZ = *spawn.flag == ForwardFlag::NegativeZ;
            script->forwardAlongPositiveX = *spawn.flag == ForwardFlag::PositiveX;
            script->forwardAlongNegativeX = *spawn.flag == ForwardFlag::NegativeX;
        }
        // Walls and lanes are matched by child order, the order in which BuildWallsAndLanes
        // creates them. A missing group or child leaves a null entry.
        for (size_t k = 0; k < 4; ++k) {
            script->parkingWalls[k] = walls && walls->childCount() > k ? walls->child(k) : nullptr;
            script->waypointsArr[k] = lanes && lanes->childCount() > k ? lanes->child(k) : nullptr;
        }
    }
    // A name of its own, so that a path names one vehicle (the automation's hint does).
    if (SceneObject* container = vehiclesContainerGO.get()) {
        // The count is taken before the vehicle joins the container, so numbering starts at 0: a
        // template "Car" spawned third becomes "Car_2".
        vehicle->setName(name + "_" + std::to_string(container->childCount()));
    }
    vehicle->SetParent(vehiclesContainerGO.get(), true);
    vehicle->SetActive(true);
}

void LevelGeneration::SpawnTutorial() {
    SceneObject* hands =
        engine().Instantiate(tutorialTemplate, object().position(), object().rotation());
    Tutorial* tutorial = hands ? hands->GetBehaviour<Tutorial>() : nullptr;
    SceneObject* vehicles = vehiclesContainerGO.get();
    if (!tutorial || !vehicles) {
        return;
    }
    // The first three vehicles in spawn order, or fewer if the level has fewer. They must be added
    // before StartFunction is called.
    for (size_t k = 0; k < 3 && k < vehicles->childCount(); ++k) {
        tutorial->AddCar(vehicles->child(k));
    }
    tutorial->StartFunction();
}

void LevelGeneration::SpawnHurdles() {
    for (const HurdleSpawn& spawn : plan_.hurdles) {
        const std::string& name = hurdleTemplatesArr[static_cast<size_t>(spawn.templateIndex)];
        SceneObject* hurdle = engine().Instantiate(name, spawn.position, FromEuler(spawn.euler));
        if (hurdle) {
            hurdle->setLocalScale(spawn.scale);
            hurdle->SetParent(hurdlesContainerGO.get(), true);
        }
    }
}

void LevelGeneration::SpawnCharacters() {
    for (const CharacterSpawn& spawn : plan_.characters) {
        const std::string& name = characterTemplatesArr[static_cast<size_t>(spawn.templateIndex)];
        SceneObject* pedestrian =
            engine().Instantiate(name, spawn.position, FromEuler(spawn.euler));
        if (!pedestrian) {
            continue;
        }
        // The route component is looked up on the pedestrian's first child, or on the pedestrian
        // itself when it has no children. The second child is the parent of the route points.
        PedestrianRoute* route =
            RouteOf(pedestrian->childCount() > 0 ? *pedestrian->child(0) : *pedestrian);
        // Without a second child the template's own waypoints stay in use; otherwise the list is
        // emptied first so that only the plan's points remain, in plan order.
        if (route && pedestrian->childCount() > 1) {
            route->waypoints.clear();
            for (const RoutePoint& at : spawn.route) {
                SceneObject* point = engine().CreateObject(at.name, pedestrian->child(1));
                point->setPosition(at.position);
                point->setRotation(FromEuler(at.euler));
                route->waypoints.emplace_back(point);
            }
        }
        pedestrian->SetParent(charactersContainerGO.get(), true);
    }
}

// Publishes the finished level. The state gets its counts and containers first, because
// PowerUpBtnsActivation further down reads those containers.
void LevelGeneration::HandOver() {
    const LevelHandOver& given = plan_.handOver;
    GameplayHandler* handler = handler_.get();
    if (LevelFunctionality* state = state_.get()) {
        state->totalVehicles = given.totalVehicles;
        state->totalMoves = given.totalMoves;
        state->isBossLevel = given.isBossLevel;
        state->vehiclesContainer = vehiclesContainerGO;
        state->hurldesParentObj = hurdlesContainerGO;
        // When skipped, state->characters is left untouched, and if it is still unassigned the
        // button rules see a level without pedestrians.
        if (given.setsCharacters) {
            state->characters = charactersContainerGO;
        }
        if (given.showsMovesText && handler) {
            if (platform::UiText* moves = handler->movesText.get()) {
                if (SceneObject* parent = moves->object().parent()) {
                    parent->SetActive(true);
                }
                moves->text = std::to_string(given.totalMoves);
            }
        }
    }
    if (handler) {
        if (SceneObject* cover = handler->LoadingScreen.get()) {
            cover->SetActive(false);
        }
        // Swiping is enabled only now, when every vehicle is in place and the totals that the win
        // check needs are set.
        handler->swipingEnabled = true;
        handler->popupCheckerAfterLevelGenerated();
    }
    if (LevelFunctionality* state = state_.get()) {
        state->PowerUpBtnsActivation();
    }
    platform::Physics::SetAutoSimulation(true);
    // The generator outlives the build by 3.5 seconds; level() and levelIndex() can be read until
    // then.
    Invoke("DestroyGO", 3.5f, [this] { DestroyGO(); });
}

}  // namespace parkingjam
