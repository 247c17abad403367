/*
 * Takes a vehicle from a requested start to its removal. SetUp runs shortly after enabling and
 * prepares looks, constraints, exit points and leg times; until it sets isVehicleReady, OnUpdate
 * does nothing. OnUpdate then turns a pending start (stayBool false) into startMoving and renews
 * the velocity while that holds. The collision helpers push the vehicle back along its axis, and
 * Stop ends the drive. The path methods chain one tween per road lane and destroy the vehicle
 * after lane 3.
 */
#include "parkingjam/movement_script.h"

#include <cmath>
#include <optional>
#include <string>
#include <utility>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat3x3.hpp>

#include "parkingjam/gameplay_handler.h"
#include "parkingjam/level_functionality.h"
#include "parkingjam/pj_layers.h"
#include "parkingjam/stay_script.h"
#include "parkingjam/waypoints.h"
#include "platform/audio/audio_source.h"
#include "platform/core/log.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/engine.h"
#include "platform/scene/time.h"
#include "platform/tween/tween.h"
#include "shell/progress/game_manager.h"
#include "shell/progress/save_data.h"
#include "shell/progress/store_catalogue.h"

namespace parkingjam {

using platform::RigidBodyConstraints;
using platform::SceneObject;

namespace {

// The probe sits on the point's first child. A missing point, child or script gives null, which
// OnUpdate takes as a free way.
StayScript* ProbeOf(const platform::Ref<SceneObject>& point) {
    SceneObject* p = point.get();
    return p && p->childCount() > 0 ? p->child(0)->GetBehaviour<StayScript>() : nullptr;
}

glm::vec3 LocalOf(const platform::Ref<SceneObject>& o) {
    return o ? o->localPosition() : glm::vec3(0.0f);
}

// The world centre and half size of an object's box collider; its yaw is a multiple of 90
// degrees, as every vehicle and barrier of a level stands.
std::optional<std::pair<glm::vec3, glm::vec3>> WorldBox(const SceneObject& o) {
    // A disabled collider counts as none, so such an object neither gets moved nor blocks in
    // BackToTouching.
    const auto* box = o.GetBehaviour<platform::BoxCollider>();
    if (!box || !box->enabled()) {
        return std::nullopt;
    }
    const glm::vec3 half = box->size() * 0.5f * o.lossyScale();
    const glm::mat3 turn = glm::mat3_cast(o.rotation());
    // Adding up the absolute rotated axes swaps the x and z half sizes at a quarter turn: (1, 0.5,
    // 2) at yaw 90 becomes (2, 0.5, 1).
    const glm::vec3 extent = glm::abs(turn[0]) * std::abs(half.x) +
                             glm::abs(turn[1]) * std::abs(half.y) +
                             glm::abs(turn[2]) * std::abs(half.z);
    return std::pair{o.TransformPoint(box->center()), extent};
}

// A stored store choice, 0..5; another is put back to 0 with a warning, once, as the player's
// first look and trail are always owned.
size_t ChoiceInRange(int& stored, const char* name) {
    // stored refers to the save field itself, so the correction stays there and the next call
    // finds a valid value: 7 becomes 0, 5 is kept.
    if (stored < 0 || stored >= static_cast<int>(store_catalogue::kItems)) {
        platform::LogWarning(std::string(name) + " " + std::to_string(stored) +
                             " is out of range, 0 used");
        stored = 0;
    }
    return static_cast<size_t>(stored);
}

}  // namespace

void MovementScript::BackToTouching(const SceneObject& other) {
    const auto mine = WorldBox(object());
    if (!mine) {
        return;
    }
    // Of what it hit and whatever else a physics step carried it into (two cones side by side,
    // a cone and a vehicle), the deepest along its axis decides where it touches.
    const int axis = facesX() ? 0 : 2;
    // Gives the other horizontal axis: 0 becomes 2, and 2 becomes 0.
    const int across = 2 - axis;
    float deepest = 0.0f;
    float away = 0.0f;
    auto consider = [&](const SceneObject& o) {
        const auto theirs = WorldBox(o);
        if (!theirs || &o == &object()) {
            return;
        }
        const float apart = theirs->first[axis] - mine->first[axis];
        // Positive when the boxes overlap along the drive axis. With half sizes 2 and 2 and
        // centres 3.8 apart it is 0.2, and the vehicle moves 0.2 away from the other centre.
        const float overlap = mine->second[axis] + theirs->second[axis] - std::abs(apart);
        const float side = mine->second[across] + theirs->second[across] -
                           std::abs(theirs->first[across] - mine->first[across]);
        // Overlaps above 1 are left alone rather than answered with a large jump, and the side
        // test drops neighbours that merely graze the vehicle's flank. With nothing accepted, away
        // stays 0 and the position is unchanged.
        if (overlap > deepest && overlap <= 1.0f && side > 0.01f) {
            deepest = overlap;
            away = apart > 0.0f ? -overlap : overlap;
        }
    };
    consider(other);
    for (const platform::BoxCollider* box : engine().FindBehaviours<platform::BoxCollider>()) {
        const SceneObject& o = box->object();
        const bool solid = !box->isTrigger() && o.layer() != kIgnoreVehicleLayer &&
                           (o.CompareTag("Hurdle") || o.CompareTag("Draggable"));
        if (solid) {
            consider(o);
        }
    }
    glm::vec3 p = object().position();
    p[axis] += away;
    object().setPosition(p);
}

platform::RigidBody* MovementScript::body() const {
    return object().GetBehaviour<platform::RigidBody>();
}

// Probes are looked up on each enabling, but SetUp is scheduled only while the vehicle is not
// ready, since it detaches and places things that should be done once.
void MovementScript::OnEnable() {
    point0 = ProbeOf(points[0]);
    point1 = ProbeOf(points[1]);
    if (!isVehicleReady) {
        Invoke("SetUp", 0.01f, [this] { SetUp(); });
    }
}

void MovementScript::OnStart() {
    // Scaled once here, as OnUpdate multiplies by the fixed step again: a speed of 1 with a 0.02 s
    // step drives at 1.1 units per second.
    speed *= 55.0f;
}

void MovementScript::OnDestroy() {
    // The exit points were detached from the vehicle; they go with it.
    if (SceneObject* p = pointsObj.get(); p && p->parent() != &object()) {
        engine().Destroy(p);
    }
}

void MovementScript::SetUp() {
    // Detached and put at the identity pose before PlaceExitPoints, so that the exit points stay
    // put while the vehicle drives and local positions below pointsObj are not shifted or turned
    // by the vehicle.
    if (SceneObject* p = pointsObj.get()) {
        p->SetParent(nullptr, false);
        p->setPosition(glm::vec3(0.0f));
        p->setRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    }
    SetUpLooks();
    if (platform::RigidBody* rb = body()) {
        rb->setIsKinematic(true);
    }
    ApplyAxisConstraints();
    PlaceExitPoints();
    // Set last, because OnUpdate starts work as soon as it sees this flag.
    isVehicleReady = true;
}

void MovementScript::SetUpLooks() {
    SaveData* save = SaveData::Instance.get();
    const GameManager& app = GameManager::Instance();
    if (SceneObject* trails = tyresTrail.get()) {
        const size_t keep = save ? ChoiceInRange(save->currentTrailPack, "currentTrailPack") : 0;
        // Counts down so that destroying a child cannot shift the indices still to be visited; the
        // second loop below does the same.
        for (size_t k = trails->childCount(); k-- > 0;) {
            if (k != keep) {
                engine().Destroy(trails->child(k));
            } else {
                trails->child(k)->SetActive(true);
            }
        }
    }
    SceneObject* looks = bodyParent.get();
    if (!looks || looks->childCount() == 0) {
        return;
    }
    size_t shown = 0;
    if (isCarOutVehicle) {
        // The three looks take turns by challenge level: level 1 gives 0, level 3 gives 2, level 4
        // gives 0 again. Adding 3 before the second remainder keeps the index non-negative for
        // level 0, which gives 2.
        shown = static_cast<size_t>(((app.CurrentChallangeLevel - 1) % 3 + 3) % 3);
    } else if (!app.isChallangeLevel && save) {
        shown = ChoiceInRange(save->currentVehiclePack, "currentVehiclePack");
    }
    if (shown >= looks->childCount()) {
        shown = 0;  // a look the template does not have: its first
    }
    // An ordinary vehicle of a challenge level will never wear another look.
    const bool removeOthers = app.isChallangeLevel && !isCarOutVehicle;
    for (size_t k = looks->childCount(); k-- > 0;) {
        if (k != shown && removeOthers) {
            engine().Destroy(looks->child(k));
        } else {
            looks->child(k)->SetActive(k == shown);
        }
    }
}

// Leaves just the sliding axis free: a vehicle facing along x has y, z and all rotation frozen, so
// a hit cannot turn it or push it sideways.
void MovementScript::ApplyAxisConstraints() {
    platform::RigidBody* rb = body();
    if (!rb) {
        return;
    }
    const RigidBodyConstraints slide =
        facesX() ? RigidBodyConstraints::FreezePositionY | RigidBodyConstraints::FreezePositionZ
                 : RigidBodyConstraints::FreezePositionX | RigidBodyConstraints::FreezePositionY;
    rb->setConstraints(RigidBodyConstraints::FreezeRotation | slide);
}

// Puts one exit point beyond the wall ahead and one beyond the wall behind, then works out the
// travel times from each through the remaining lanes. A missing wall counts as standing at the
// origin.
void MovementScript::PlaceExitPoints() {
    const glm::vec3 v = object().localPosition();
    const glm::vec3 w0 = LocalOf(parkingWalls[0]), w1 = LocalOf(parkingWalls[1]);
    const glm::vec3 w2 = LocalOf(parkingWalls[2]), w3 = LocalOf(parkingWalls[3]);
    const float f = FrontBackpointDistance, b = BackPointReverseDistance;
    struct Exits {
        glm::vec3 front;
        float frontYaw;
        glm::vec3 back;
        float backYaw;
        int forwardLane;
        int backwardLane;
    };
    Exits e{};
    // The first flag set wins, and +Z is the fallback when none of the other three is. For +Z at x
    // = 2 with wall 0 at z = 10, wall 1 at z = -10 and default distances, the front exit is x 2, z
    // 13 and the back exit x 3.75, z -13. The last two numbers are the first lanes from the front
    // and the back.
    if (forwardAlongNegativeZ) {
        e = {{v.x, w1.y, w1.z - f}, -90.0f, {v.x - b, w0.y, w0.z + f}, 90.0f, 2, 0};
    } else if (forwardAlongPositiveX) {
        e = {{w3.x + f, w3.y, v.z}, 180.0f, {w2.x - f, w2.y, v.z - b}, 0.0f, 1, 3};
    } else if (forwardAlongNegativeX) {
        e = {{w2.x - f, w2.y, v.z}, 0.0f, {w3.x + f, w3.y, v.z + b}, 180.0f, 3, 1};
    } else {
        e = {{v.x, w0.y, w0.z + f}, 90.0f, {v.x + b, w1.y, w1.z - f}, -90.0f, 0, 2};
    }
    if (SceneObject* p = points[0].get()) {
        p->setLocalPosition(e.front);
        p->setLocalEulerAngles({0, e.frontYaw, 0});
    }
    if (SceneObject* p = points[1].get()) {
        p->setLocalPosition(e.back);
        p->setLocalEulerAngles({0, e.backYaw, 0});
    }
    indexArr = {e.forwardLane, e.backwardLane};
    // One time per lane from firstLane to 3, the first leg starting at the exit point. Starting at
    // lane 2 gives two times; 45 units at the defaults take 45 / 18 * 0.8 = 2 s. VehicleMoveSpeed
    // must not be zero.
    auto legs = [this](glm::vec3 from, int firstLane) {
        std::vector<float> times;
        for (int lane = firstLane; lane < 4; ++lane) {
            const glm::vec3 to = LocalOf(waypointsArr[static_cast<size_t>(lane)]);
            times.push_back(glm::distance(from, to) / VehicleMoveSpeed * VehicleMoveTime);
            from = to;
        }
        return times;
    };
    time1 = legs(e.front, e.forwardLane);
    time2 = legs(e.back, e.backwardLane);
}

void MovementScript::OnUpdate() {
    if (!isVehicleReady) {
        return;
    }
    platform::RigidBody* rb = body();
    // Records the start once per drive, for the limit in ReversingAfterCollision; Stop clears
    // driving_ so that the next drive records its own.
    if (startMoving && !driving_) {
        driving_ = true;
        driveStart_ = object().localPosition();
    }
    if (startMoving && rb) {
        if (!movingVehicleLayerTag) {
            object().setLayer(kMovingVehicleLayer);
            movingVehicleLayerTag = true;
        }
        // A kinematic body does not follow a set velocity, so this comes first. Setting the
        // velocity every frame keeps the speed steady against friction and contacts.
        rb->setIsKinematic(false);
        const float sign = MoveBackward ? -1.0f : 1.0f;
        rb->setLinearVelocity(object().forward() * speed * platform::Time::fixedDeltaTime() * sign);
    }
    // A start is pending while stayBool is false. It waits until the probe on the chosen side
    // reports nothing in the way; the velocity then follows on the next frame.
    if (!stayBool) {
        const StayScript* probe = MoveForward ? point0.get() : point1.get();
        if (!probe || !probe->stayFlag) {
            startMoving = true;
            if (rb) {
                rb->setIsKinematic(false);
            }
            stayBool = true;
        }
    }
}

// Being kinematic again, the standing vehicle is not pushed by others that run into it.
void MovementScript::Stop() {
    startMoving = false;
    driving_ = false;
    if (platform::RigidBody* rb = body()) {
        rb->setLinearVelocity(glm::vec3(0.0f));
        rb->setIsKinematic(true);
    }
}

// Call this before Stop: the limit at the drive's start applies only while driving_ is set.
void MovementScript::ReversingAfterCollision() {
    glm::vec3 p = object().localPosition();
    const float d = reverseDistance;
    const float away = MoveForward ? -d : (MoveBackward ? d : 0.0f);
    const int axis = facesX() ? 0 : 2;
    // The way "back" in world terms along the axis.
    const float sign = (forwardAlongNegativeX || forwardAlongNegativeZ) ? -1.0f : 1.0f;
    // Driving forward along +Z with 0.35, z goes from 5 to 4.65, or to 4.8 if the drive began
    // there. Facing -Z, the sign flips and z grows instead.
    p[axis] += away * sign;
    if (driving_ && away != 0.0f) {
        const float behind = away * sign;  // negative: back is towards lower values
        if ((behind < 0.0f && p[axis] < driveStart_[axis]) ||
            (behind > 0.0f && p[axis] > driveStart_[axis])) {
            p[axis] = driveStart_[axis];
        }
    }
    object().setLocalPosition(p);
}

void MovementScript::myMoveToPathForward() {
    MoveToPath(time1, true);
}

void MovementScript::myMoveToPathBackward() {
    MoveToPath(time2, false);
}

// Each call starts one leg, and its completion calls back for the next. The first call needs
// waypointIndex at the starting lane from indexArr and timeIndex at 0, so that lanes and times
// pair up. Starting at lane 2, the third call finds index 4 and removes the vehicle.
void MovementScript::MoveToPath(const std::vector<float>& times, bool forward) {
    if (waypointIndex >= 4) {
        if (platform::RigidBody* rb = body()) {
            rb->setConstraints(RigidBodyConstraints::FreezeAll);
        }
        if (SceneObject* sound = engineSound.get()) {
            sound->SetActive(false);
        }
        hitSound.clear();
        parkSound.clear();
        skidSound.clear();
        engine().Destroy(gameObject());
        return;
    }
    SceneObject* lane = waypointsArr[static_cast<size_t>(waypointIndex)].get();
    const float leg = static_cast<size_t>(timeIndex) < times.size()
                          ? times[static_cast<size_t>(timeIndex)]
                          : 0.1f;
    // Without a lane object the vehicle tweens to where it already is, which still completes and
    // so keeps the chain going.
    const glm::vec3 to = lane ? lane->position() : object().position();
    platform::Tween::Move(gameObject(), to, leg)
        .SetEase(platform::Ease::Linear)
        .OnComplete([this, forward] { forward ? myMoveToPathForward() : myMoveToPathBackward(); });
    if (lane) {
        platform::Tween::Rotate(gameObject(), lane->eulerAngles(), 0.1f)
            .SetEase(platform::Ease::Linear);
    }
    // Advanced now, so the completion callback finds the next lane and its time.
    ++waypointIndex;
    ++timeIndex;
}

void MovementScript::ResetPos() {
    platform::Time::setTimeScale(1.0f);
    object().setTag("Draggable");
    hasHitTheGranny = false;
    object().setLocalPosition(reSpawnPos);
    object().setLocalRotation(reSpawnRotation);
    // With the drive flags cleared, OnUpdate does not set the vehicle off again from its restored
    // place.
    startMoving = MoveForward = MoveBackward = false;
    if (platform::RigidBody* rb = body()) {
        rb->setLinearVelocity(glm::vec3(0.0f));
        rb->setAngularVelocity(glm::vec3(0.0f));
        rb->setIsKinematic(true);
    }
    ApplyAxisConstraints();
    if (SceneObject* pedestrian = granny.get()) {
        ReleasePedestrian(*pedestrian);
    }
}

void MovementScript::HammerCompletionMethod() {
    LevelFunctionality* level = LevelFunctionality::instance;
    if (level) {
        // Counted before the completion check, so that the check can take this vehicle into
        // account.
        ++level->vehiclesParked;
        level->CheckCompletionStatus();
    }
    GameplayHandler* handler = GameplayHandler::instance;
    if (handler && level && level->isBossLevel && !level->flag) {
        handler->MovesCheckOnClearance();
    }
    platform::Tween::Scale(gameObject(), 0.0f, 0.3f).SetEase(platform::Ease::Linear);
    // The collider goes at once, so the vehicle stops blocking while it is still shrinking.
    if (auto* box = object().GetBehaviour<platform::BoxCollider>()) {
        box->setEnabled(false);
    }
    // hammerPowerUpUsed stays set for 0.45 s after the 0.3 s shrink has ended.
    Invoke("DisableHammedUsed", 0.75f, [this] { DisableHammedUsed(); });
}

void MovementScript::DisableHammedUsed() {
    if (GameplayHandler* handler = GameplayHandler::instance) {
        handler->hammerPowerUpUsed = false;
    }
}

void MovementScript::EnableHurdleColliderAgain() {
    if (SceneObject* barrier = hurdle.get()) {
        if (auto* box = barrier->GetBehaviour<platform::BoxCollider>()) {
            box->setEnabled(true);
        }
        // The layer is restored even when the barrier has no box collider.
        barrier->setLayer(kHurdleLayer);
    }
}

}  // namespace parkingjam
