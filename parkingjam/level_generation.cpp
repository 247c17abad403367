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

bool Same(const glm::vec3& a, const glm::vec3& b) {
    const glm::vec3 d = a - b;
    return glm::dot(d, d) < 1e-10f;
}

template <class T>
const T* At(const std::vector<T>& list, int index) {
    return index >= 0 && static_cast<size_t>(index) < list.size()
               ? &list[static_cast<size_t>(index)]
               : nullptr;
}

}  // namespace

int LevelGeneration::DirectionOf(const glm::vec3& e) {
    if (Same(e, {0, 0, 0})) {
        return 0;
    }
    if (Same(e, {0, -180, 0}) || Same(e, {0, 180, 0})) {
        return 1;
    }
    if (Same(e, {0, 90, 0}) || Same(e, {0, -270, 0})) {
        return 2;
    }
    if (Same(e, {0, 270, 0}) || Same(e, {0, -90, 0})) {
        return 3;
    }
    return -1;
}

void LevelGeneration::OnEnable() {
    platform::Physics::SetAutoSimulation(false);
    StartRoutine(Build());
}

void LevelGeneration::DestroyGO() {
    engine().Destroy(gameObject());
}

void LevelGeneration::Refuse(const std::string& message) {
    platform::LogError(message);
    platform::Physics::SetAutoSimulation(true);
    if (GameplayHandler* handler = handler_.get()) {
        handler->ShowLevelError("This level could not be loaded.\n" + message);
    }
}

bool LevelGeneration::ReadAsset() {
    const GameManager& app = GameManager::Instance();
    LevelLookupInput input;
    input.isChallangeLevel = app.isChallangeLevel;
    input.CurrentChallangeLevel = app.CurrentChallangeLevel;
    input.ParkingLevel = SaveData::Instance ? SaveData::Instance->ParkingLevel : 1;
    input.levelNum = levelNum;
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
    level_ = std::move(read.level);
    return true;
}

platform::Routine LevelGeneration::Build() {
    co_await platform::WaitRealSeconds(0.1f);
    handler_ = GameplayHandler::instance;
    state_ = LevelFunctionality::instance;
    if (!ReadAsset()) {
        co_return;
    }
    PlaceCamera();
    SpawnEnvironment();
    SceneObject* walls = engine().Find("PARKING WALLS");
    SceneObject* lanes = engine().Find("LEVEL PATH");
    co_await platform::WaitRealSeconds(0.1f);
    for (size_t i = 0; i < level_->vehicleTemplateIndexArr.size(); ++i) {
        SpawnVehicle(i, walls, lanes);
        co_await platform::WaitRealSeconds(0.01f);
    }
    if (index_ == 0) {
        SpawnTutorial();
    }
    co_await platform::WaitRealSeconds(0.1f);
    SpawnHurdles();
    co_await platform::WaitRealSeconds(0.1f);
    SpawnCharacters();
    HandOver();
}

void LevelGeneration::PlaceCamera() {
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
    const LevelData& a = *level_;
    SceneObject* patch =
        engine().Instantiate(patchTemplatesArr[static_cast<size_t>(a.envPatchIndex)],
                             object().position(), object().rotation());
    if (!patch) {
        return;
    }
    if (LevelFunctionality* state = state_.get()) {
        state->envGO = patch;
    }
    envNo = SaveData::Instance ? SaveData::Instance->currentEnv : 0;
    SceneObject* variant = nullptr;
    if (envNo >= 0 && envNo <= 9 && static_cast<size_t>(envNo) < patch->childCount()) {
        variant = patch->child(static_cast<size_t>(envNo));
        variant->SetActive(true);
    }
    SceneObject* own = a.envNum >= 0 && static_cast<size_t>(a.envNum) < patch->childCount()
                           ? patch->child(static_cast<size_t>(a.envNum))
                           : nullptr;
    if (a.isCarOutLevel && variant && variant->childCount() > 1) {
        variant->child(1)->SetActive(true);
    } else if (a.isBossLevel && own && own->childCount() > 0) {
        own->child(0)->SetActive(true);
    }
}

void LevelGeneration::SpawnVehicle(size_t i, SceneObject* walls, SceneObject* lanes) {
    const LevelData& a = *level_;
    const std::string& name =
        vehicleTemplatesArr[static_cast<size_t>(a.vehicleTemplateIndexArr[i])];
    const glm::vec3 euler = i < a.vehicleROTArr.size() ? a.vehicleROTArr[i] : glm::vec3(0.0f);
    SceneObject* vehicle = engine().Instantiate(name, a.vehiclePOSArr[i], FromEuler(euler));
    if (!vehicle) {
        return;
    }
    if (auto* script = vehicle->GetBehaviour<MovementScript>()) {
        script->isWaiting = false;
        const int direction = DirectionOf(euler);
        if (direction >= 0) {
            script->forwardAlongPositiveZ = direction == 0;
            script->forwardAlongNegativeZ = direction == 1;
            script->forwardAlongPositiveX = direction == 2;
            script->forwardAlongNegativeX = direction == 3;
        }
        for (size_t k = 0; k < 4; ++k) {
            script->parkingWalls[k] = walls && walls->childCount() > k ? walls->child(k) : nullptr;
            script->waypointsArr[k] = lanes && lanes->childCount() > k ? lanes->child(k) : nullptr;
        }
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
    for (size_t k = 0; k < 3 && k < vehicles->childCount(); ++k) {
        tutorial->AddCar(vehicles->child(k));
    }
    tutorial->StartFunction();
}

void LevelGeneration::SpawnHurdles() {
    const LevelData& a = *level_;
    for (size_t j = 0; j < a.hurdleTemplateIndexArr.size(); ++j) {
        const std::string& name =
            hurdleTemplatesArr[static_cast<size_t>(a.hurdleTemplateIndexArr[j])];
        SceneObject* hurdle =
            engine().Instantiate(name, a.hurdlePOSArr[j], FromEuler(a.hurdleROTArr[j]));
        if (hurdle) {
            hurdle->setLocalScale(a.hurdleSCLArr[j]);
            hurdle->SetParent(hurdlesContainerGO.get(), true);
        }
    }
}

void LevelGeneration::SpawnCharacters() {
    const LevelData& a = *level_;
    for (size_t j = 0; j < a.characterTemplateIndexArr.size(); ++j) {
        const std::string& name =
            characterTemplatesArr[static_cast<size_t>(a.characterTemplateIndexArr[j])];
        SceneObject* pedestrian =
            engine().Instantiate(name, a.characterPOSArr[j], FromEuler(a.characterROTArr[j]));
        if (!pedestrian) {
            continue;
        }
        PedestrianRoute* route =
            RouteOf(pedestrian->childCount() > 0 ? *pedestrian->child(0) : *pedestrian);
        if (route && j < a.characterWPArr.size() && pedestrian->childCount() > 1) {
            const WaypointInfo& info = a.characterWPArr[j];
            route->waypoints.clear();
            for (int e = 0; e < info.waypointsCount; ++e) {
                SceneObject* point =
                    engine().CreateObject("WP" + std::to_string(e), pedestrian->child(1));
                point->setPosition(info.waypointPOSArr[static_cast<size_t>(e)]);
                point->setRotation(FromEuler(info.waypointROTArr[static_cast<size_t>(e)]));
                route->waypoints.emplace_back(point);
            }
        }
        pedestrian->SetParent(charactersContainerGO.get(), true);
    }
}

void LevelGeneration::HandOver() {
    const LevelData& a = *level_;
    GameplayHandler* handler = handler_.get();
    if (LevelFunctionality* state = state_.get()) {
        state->totalVehicles = static_cast<int>(a.VehicleCount());
        state->totalMoves = a.totalMoves;
        state->isBossLevel = a.isBossLevel;
        state->vehiclesContainer = vehiclesContainerGO;
        state->hurldesParentObj = hurdlesContainerGO;
        if (a.hasCharactersInIt) {
            state->characters = charactersContainerGO;
        }
        if (a.isBossLevel && handler) {
            if (platform::UiText* moves = handler->movesText.get()) {
                if (SceneObject* parent = moves->object().parent()) {
                    parent->SetActive(true);
                }
                moves->text = std::to_string(a.totalMoves);
            }
        }
    }
    if (handler) {
        if (SceneObject* cover = handler->LoadingScreen.get()) {
            cover->SetActive(false);
        }
        handler->swipingEnabled = true;
        handler->popupCheckerAfterLevelGenerated();
    }
    if (LevelFunctionality* state = state_.get()) {
        state->PowerUpBtnsActivation();
    }
    platform::Physics::SetAutoSimulation(true);
    Invoke("DestroyGO", 3.5f, [this] { DestroyGO(); });
}

}  // namespace parkingjam
