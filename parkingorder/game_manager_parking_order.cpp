/*
 * Builds the board from a level, runs one drive at a time and decides when the level is solved. On
 * creation the stored level number picks both the level file and the camera view. Three records of
 * the position must stay in step: board_ with the rules and the gap, CarZone with the car objects
 * by zone, and the controllers with their own zone and parked flag. A press goes through MoveCar
 * to MoveCarProcess, which updates all three after the drive and then either reports completion or
 * turns the cars around the new gap.
 */
#include "parkingorder/game_manager_parking_order.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "parkingorder/board/road_template.h"
#include "parkingorder/board_art.h"
#include "parkingorder/car_controller.h"
#include "parkingorder/parking_order_progress.h"
#include "parkingorder/save_data_new.h"
#include "parkingorder/ui_controller.h"
#include "platform/audio/audio.h"
#include "platform/core/key_value_store.h"
#include "platform/core/log.h"
#include "platform/render/camera.h"
#include "platform/scene/engine.h"
#include "platform/scene/time.h"

namespace parkingorder {

namespace {
platform::Ref<GameManager_ParkingOrder> instance;

constexpr float kDriveSpeed = 5.0f;  // world units per second
constexpr float kOverviewFieldOfView = 90.0f;
constexpr float kCloseUpFieldOfView = 83.0f;
}  // namespace

GameManager_ParkingOrder* GameManager_ParkingOrder::Instance() {
    return instance.get();
}

void GameManager_ParkingOrder::OnCreate() {
    // The test level overwrites the stored one, so it remains the current level after Testing is
    // switched off, until another is stored.
    if (Testing) {
        platform::Prefs::SetInt(kLevelKey, testLevel);
        platform::Prefs::Save();
    }
    // A later manager does not replace one that is still set.
    if (!instance) {
        instance = this;
    }
    const int level = platform::Prefs::GetInt(kLevelKey, 0);
    initMap(level);
    AssignCamPos(level);
}

// An index out of range or an empty place gives the origin instead of failing.
glm::vec3 GameManager_ParkingOrder::ZonePosition(int zoneIndex) const {
    const platform::SceneObject* zone =
        zoneIndex >= 0 && zoneIndex < static_cast<int>(listZone.size()) ? listZone[zoneIndex].get()
                                                                        : nullptr;
    return zone ? zone->position() : glm::vec3(0.0f);
}

platform::SceneObject* GameManager_ParkingOrder::MarkerOf(int zoneIndex) const {
    if (zoneIndex < 0 || zoneIndex >= static_cast<int>(listZone.size())) {
        return nullptr;
    }
    platform::SceneObject* zone = listZone[zoneIndex].get();
    return zone && zone->childCount() > 0 ? zone->child(0) : nullptr;
}

void GameManager_ParkingOrder::ShowMarker(int zoneIndex, bool shown) {
    if (platform::SceneObject* marker = MarkerOf(zoneIndex)) {
        marker->SetActive(shown);
    }
}

bool GameManager_ParkingOrder::initMap(int level) {
    LevelReadResult read = LoadLevelResource(level);
    // A level with more zones than the scene has objects for is turned into a failed read, so i
    // stays a valid index into listZone below and one branch handles both kinds of failure.
    if (read && read.level->zones.size() > listZone.size()) {
        read = {std::nullopt,
                LevelResourcePath(level) + ": " + std::to_string(read.level->zones.size()) +
                    " zones, but the board has places for " + std::to_string(listZone.size())};
    }
    listConnected.clear();
    if (!read) {
        loadError_ = read.error;
        platform::LogError("Parking Order: level " + std::to_string(level) +
                           " cannot be played: " + loadError_);
        board_ = {};
        parkingZone.clear();
        CarZone.clear();
        numZones = 0;
        return false;
    }
    const LevelFile& file = *read.level;
    // Comes before any car is placed: the zone count sizes CarZone, and the colours in parkingZone
    // decide below which cars are already parked.
    board_ = ParkingBoard::FromLevel(file);
    numZones = board_.zoneCount();
    parkingZone = board_.zones();
    CarZone.assign(numZones, nullptr);
    for (int i = 0; i < numZones; ++i) {
        const int c = getCar(file.zones[i].car);
        // The zone's own object too, so that plain zones past 5 show where they are.
        for (int shown : {static_cast<int>(zone(i)), i}) {
            if (platform::SceneObject* object = listZone[shown].get()) {
                object->SetActive(true);
            }
        }
        // An index outside listCar places no car, and the zone's CarZone entry stays null.
        if (c >= 0 && c < static_cast<int>(listCar.size())) {
            platform::SceneObject* car =
                engine().Instantiate(listCar[c], ZonePosition(i), glm::quat(1, 0, 0, 0));
            if (car) {
                if (auto* controller = car->GetBehaviour<CarController>()) {
                    controller->myPosition = i;
                    // A car that starts in its own zone counts as parked from the start.
                    controller->_checkDone = controller->myColor == parkingZone[i].zoneColor;
                    ShowMarker(i, controller->_checkDone);
                }
                CarZone[i] = car;
            }
        }
        for (int a : file.zones[i].links) {
            // With zone 1 linked to 4, keys 14 and 41 are stored together; when zone 4 lists 1 in
            // its turn, 41 is found and the road is not built twice.
            if (std::find(listConnected.begin(), listConnected.end(), RoadPairKey(i, a)) ==
                listConnected.end()) {
                listConnected.push_back(RoadPairKey(i, a));
                listConnected.push_back(RoadPairKey(a, i));
                BuildRoad(i, a);
            }
        }
    }
    // A separate pass, because RequestRotate looks up the neighbours in CarZone and some of them
    // have a higher index than the empty zone.
    for (int i = 0; i < numZones; ++i) {
        if (!CarZone[i]) {
            RequestRotate(i);
        }
    }
    return true;
}

void GameManager_ParkingOrder::BuildRoad(int i, int a) {
    const int which = RoadTemplateFor(i, a);
    if (which >= static_cast<int>(listRoad.size())) {
        return;
    }
    platform::SceneObject* road =
        engine().Instantiate(listRoad[which], ZonePosition(i), glm::quat(1, 0, 0, 0));
    if (!road) {
        return;
    }
    // Up axis along (zone i - zone a): the template reaches down from its origin to zone a.
    const glm::vec3 along = ZonePosition(i) - ZonePosition(a);
    // With zone a 3 units straight below zone i, along is (0, 3) and 90 - 90 = 0 leaves the
    // template pointing down. With a to the left, along is (3, 0) and -90 degrees swings its down
    // axis to -x.
    const float angle = std::atan2(along.y, along.x) - glm::radians(90.0f);
    road->setRotation(glm::angleAxis(angle, glm::vec3(0.0f, 0.0f, 1.0f)));
    // Roads take even orders, which leaves the odd ones between them to driving cars.
    SetSortingOrder(*road, 2 * i);
}

void GameManager_ParkingOrder::AssignCamPos(int level) {
    platform::Camera* camera = mainCamera.get();
    if (!camera) {
        return;
    }
    // The range tests must come before camPositions[level] is read. Levels without a close-up keep
    // the camera where the scene put it and change only the field of view.
    if (level > 3 || level < 0 || level >= static_cast<int>(camPositions.size()) ||
        !camPositions[level]) {
        camera->fieldOfView = kOverviewFieldOfView;
        return;
    }
    camera->object().setPosition(camPositions[level]->position());
    camera->object().setRotation(camPositions[level]->rotation());
    camera->fieldOfView = kCloseUpFieldOfView;
}

bool GameManager_ParkingOrder::MoveCar(int n) {
    platform::LogInfo(std::string("Parking Order: MoveCar, _moving ") +
                      (_moving ? "true" : "false"));
    // MoveCarProcess indexes CarZone with n unchecked and relies on this test having passed.
    if (_moving || _complete || !checkCanMove(n)) {
        return false;
    }
    StartRoutine(MoveCarProcess(n));
    return true;
}

platform::Routine GameManager_ParkingOrder::MoveCarProcess(int posCar) {
    platform::Audio::PlayOneShot("engine", 0.7f);
    _moving = true;
    // Read before board_.Drive moves the gap to the zone the car leaves; the steps below still
    // need the old gap.
    const int e = getIndexNull();
    platform::Ref<platform::SceneObject> car = CarZone[posCar];
    if (car) {
        // A drive from zone 4 to zone 1 gets 2 * 1 + 1 = 3: above a road built from zone 1 (order
        // 2) and below one built from zone 2 (order 4).
        SetSortingOrder(*car, 2 * std::min(e, posCar) + 1);
    }
    ShowMarker(posCar, false);
    const glm::vec3 target = ZonePosition(e);
    if (!SaveData_New::Instance()->showAnim) {
        if (car) {
            car->setPosition(target);
        }
    } else {
        // Ends on exact equality, which works because the last step sets target itself. At 60
        // frames per second a step is about 0.083 units. The reference is tested again after each
        // wait, and the bookkeeping below runs even if the car is gone.
        while (car && car->position() != target) {
            const glm::vec3 at = car->position();
            const glm::vec3 delta = target - at;
            const float step = kDriveSpeed * platform::Time::deltaTime();
            car->setPosition(glm::length(delta) <= step ? target
                                                        : at + glm::normalize(delta) * step);
            co_await platform::NextFrame();
        }
    }
    CarZone[posCar] = nullptr;
    CarZone[e] = car;
    board_.Drive(posCar);
    if (CarController* controller = car ? car->GetBehaviour<CarController>() : nullptr) {
        controller->myPosition = e;
        controller->_checkDone = controller->myColor == parkingZone[e].zoneColor;
        if (controller->_checkDone) {
            ShowMarker(e, true);
        }
    }
    _moving = false;
    if (UIController* ui = UIController::Instance()) {
        ui->ChangeMove();
    }
    // Depends on the _checkDone just refreshed above; the other cars have not moved, so their
    // flags still hold.
    if (checkComplete()) {
        _complete = true;
        if (UIController* ui = UIController::Instance()) {
            ui->GameComplete();
        }
    } else {
        platform::LogInfo("Parking Order: not complete yet");
        // The car that just drove is joined to the new gap as well. Its press set _moved, so
        // OnRotate gives it a half turn and it faces the zone it came from.
        RequestRotate(getIndexNull());
    }
}

// Entries without a car or controller are passed over, so the empty zone does not hold up
// completion.
bool GameManager_ParkingOrder::checkComplete() const {
    for (const auto& car : CarZone) {
        const CarController* controller = car ? car->GetBehaviour<CarController>() : nullptr;
        if (controller && !controller->_checkDone) {
            return false;
        }
    }
    return true;
}

void GameManager_ParkingOrder::RequestRotate(int n) {
    if (n < 0 || n >= numZones) {
        return;
    }
    for (int j : parkingZone[n].listConnect) {
        platform::SceneObject* car = CarZone[j].get();
        if (CarController* controller = car ? car->GetBehaviour<CarController>() : nullptr) {
            // Points from the car's own zone to n, the direction its nose should take.
            controller->OnRotate(ZonePosition(n) - ZonePosition(j));
        }
    }
}

}  // namespace parkingorder
