// MovementScript's contacts and triggers: hits in the lot, the exit zone, the boundary, the gate.
#include <glm/geometric.hpp>

#include "parkingjam/gameplay_handler.h"
#include "parkingjam/gate_arm.h"
#include "parkingjam/level_functionality.h"
#include "parkingjam/movement_script.h"
#include "parkingjam/pj_layers.h"
#include "parkingjam/reactions.h"
#include "parkingjam/snapshot_camera.h"
#include "parkingjam/stay_script.h"
#include "parkingjam/swipe_tutorial.h"
#include "parkingjam/waypoints.h"
#include "platform/audio/audio.h"
#include "platform/audio/audio_source.h"
#include "platform/core/random.h"
#include "platform/haptics/haptics.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/contact.h"
#include "platform/physics/layer_mask.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/particle_effect.h"
#include "platform/scene/engine.h"
#include "platform/tween/tween.h"
#include "shell/progress/save_data.h"

namespace parkingjam {

using platform::SceneObject;

namespace {

void PlaySound(const std::string& clip) {
    if (!clip.empty()) {
        platform::Audio::PlayOneShot(clip);
    }
}

bool Vibrates() {
    // Without save data, vibration counts as switched on.
    return !SaveData::Instance || SaveData::Instance->usevibration;
}

bool IsShown(const platform::Ref<SceneObject>& o) {
    return o && o->activeInHierarchy();
}

// The trigger a vehicle reacts to when hit, by its own axis and the facing of the other.
const char* HitTrigger(bool thisAlongX, const MovementScript& other) {
    // Depends on this vehicle's axis only, not on which way it drives along it. The flags are
    // tested in order and the last answer covers whatever is left, so some trigger is always
    // returned.
    if (thisAlongX) {
        return other.forwardAlongNegativeX   ? "front"
               : other.forwardAlongPositiveX ? "back"
               : other.forwardAlongPositiveZ ? "left"
                                             : "right";
    }
    return other.forwardAlongNegativeX   ? "left"
           : other.forwardAlongPositiveX ? "right"
           : other.forwardAlongPositiveZ ? "back"
                                         : "front";
}

// The hit vehicle rocks on its wheels towards the side the trigger names.
void RockBody(MovementScript& vehicle, const std::string& trigger) {
    SceneObject* looks = vehicle.bodyParent.get();
    if (!looks) {
        return;
    }
    const glm::vec3 punch = trigger == "front"  ? glm::vec3{9, 0, 0}
                            : trigger == "back" ? glm::vec3{-9, 0, 0}
                            : trigger == "left" ? glm::vec3{0, 0, 9}
                                                : glm::vec3{0, 0, -9};
    // The tween already on the body is killed first, so hits in quick succession do not pile
    // several punches on one body.
    platform::Tween::Kill(looks, true);
    platform::Tween::PunchRotation(looks, punch, 0.45f, 8, 0.6f);
}

}  // namespace

void MovementScript::PlayRandom(const std::array<platform::Ref<ReactionEmoji>, 4>& reactions) {
    // A drawn slot may be empty; then nothing plays and no other is drawn.
    if (ReactionEmoji* r = reactions[static_cast<size_t>(platform::Random::Range(0, 4))].get()) {
        r->Play();
    }
}

void MovementScript::PlayDust() {
    platform::ParticleEffect* dust = explosionEffect.get();
    if (!dust) {
        return;
    }
    // The dust goes to the end that leads the drive, on the negative side of local z when backing
    // up, so MoveBackward must still describe the drive when this is called.
    const float z = MoveBackward ? -backExplosionEffectDist : frontExplosionEffectDist;
    dust->object().setLocalPosition({0.0f, 0.25f, z});
    dust->Play();
}

void MovementScript::OnContactEnter(const platform::Contact& contact) {
    // Like every contact and trigger callback here, this does nothing until the vehicle is ready.
    if (isVehicleReady && contact.gameObject) {
        OnSolidHit(*contact.gameObject);
    }
}

void MovementScript::OnContactStay(const platform::Contact& contact) {
    // While a driven vehicle still touches another, it keeps jumping back.
    if (isVehicleReady && contact.gameObject && startMoving &&
        contact.gameObject->CompareTag("Draggable")) {
        OnSolidHit(*contact.gameObject);
    }
}

void MovementScript::OnSolidHit(SceneObject& other) {
    // Handled before the layer is changed below, because OnPedestrianHit decides by the layer the
    // vehicle had at the moment of the hit.
    if (other.CompareTag("granny")) {
        OnPedestrianHit(other);
        return;
    }
    const bool barrier = other.CompareTag("Hurdle");
    MovementScript* vehicle =
        other.CompareTag("Draggable") ? other.GetBehaviour<MovementScript>() : nullptr;
    // Anything else is ignored, including a Draggable object that carries no MovementScript.
    if (!barrier && !vehicle) {
        return;
    }
    object().setLayer(kVehiclesLayer);
    movingVehicleLayerTag = false;
    GameplayHandler* handler = GameplayHandler::instance;
    const LevelFunctionality* level = LevelFunctionality::instance;
    // On a boss level with no moves left and nothing on the road, the handler gets its check
    // before the hit itself is played out.
    if (handler && level && level->isBossLevel && level->totalMoves <= 0 &&
        handler->vehiclesOnRoad <= 0) {
        handler->MovesCheckOnHitting();
    }
    // Once this vehicle has crossed the boundary, barriers cause no reaction. A vehicle hit is
    // played only by the one that is driving, and only against one that has not crossed, so a
    // parked vehicle that gets struck does not answer with a hit of its own.
    if (barrier && !boundaryFlag) {
        OnBarrierHit(other);
    } else if (vehicle && startMoving && !vehicle->boundaryFlag) {
        OnVehicleHit(*vehicle);
    }
    // EnterExitZone sets isWaiting; from then on a contact no longer halts the vehicle here, and
    // OnVehicleHit no longer sends it back.
    if (!isWaiting) {
        Stop();
    }
}

void MovementScript::OnBarrierHit(SceneObject& barrier) {
    PlaySound(hitSound);
    PlayDust();
    const GameplayHandler* handler = GameplayHandler::instance;
    // With this flag set, the barrier just hit loses its collider and moves to the water layer,
    // and EnableHurdleColliderAgain is scheduled for 2 seconds later. The vehicle still jumps back
    // from this hit.
    if (handler && handler->disableBarriersFlag) {
        barrier.setLayer(platform::kWaterLayer);
        if (auto* box = barrier.GetBehaviour<platform::BoxCollider>()) {
            box->setEnabled(false);
        }
        hurdle = &barrier;
        Invoke("EnableHurdleColliderAgain", 2.0f, [this] { EnableHurdleColliderAgain(); });
    }
    if (Vibrates()) {
        platform::Haptics::Impact(platform::ImpactStyle::Medium);
    }
    if (auto* wobble = barrier.GetBehaviour<HurdleWobble>()) {
        wobble->SetTrigger("right");
    }
    // Only the drive jumps back: a second barrier touched in the same step (two cones side by
    // side) must not send it back twice.
    if (startMoving) {
        BackToTouching(barrier);
        ReversingAfterCollision();
    }
}

// The driving vehicle supplies the sound and dust, while the angry emoji, the sign and the rocking
// belong to the vehicle that was hit.
void MovementScript::OnVehicleHit(MovementScript& other) {
    PlaySound(hitSound);
    other.PlayRandom(other.angryEmojies);
    if (SceneObject* sign = other.arm.get()) {
        // Switching off and on again activates the sign afresh even if it is still showing from an
        // earlier hit.
        sign->SetActive(false);
        sign->SetActive(true);
    }
    PlayDust();
    RockBody(other, HitTrigger(facesX(), other));
    if (Vibrates()) {
        platform::Haptics::Impact(platform::ImpactStyle::Light);
    }
    if (!isWaiting) {
        BackToTouching(other.object());
        ReversingAfterCollision();
    }
}

void MovementScript::OnPedestrianHit(SceneObject& pedestrian) {
    const int layer = object().layer();
    // The tag is cleared just below, so a further contact with a pedestrian ends here. The cleared
    // tag also makes OnTriggerEnter ignore the exit zone and the boundary for this vehicle.
    if (!object().CompareTag("Draggable") ||
        (layer != kVehiclesLayer && layer != kMovingVehicleLayer)) {
        return;
    }
    object().setTag("Untagged");
    hasHitTheGranny = true;
    startMoving = false;
    platform::RigidBody* rb = body();
    const GameplayHandler* handler = GameplayHandler::instance;
    // While this panel is showing, the hit only freezes the body and reverses the vehicle: no
    // throw, no snapshot and no fail check.
    if (handler && IsShown(handler->revivePenal)) {
        if (rb) {
            rb->setIsKinematic(true);
        }
        ReversingAfterCollision();
        ReversingAfterCollision();
        return;
    }
    if (rb) {
        // The constraints and the kinematic mode have to go before the impulse, since a kinematic
        // body does not respond to forces.
        rb->setConstraints(platform::RigidBodyConstraints::None);
        rb->setIsKinematic(false);
        rb->AddForce({0.0f, 20.0f, 0.0f}, platform::ForceMode::Impulse);
    }
    granny = &pedestrian;
    // The camera is looked up from the pedestrian's parent, or from the pedestrian itself when it
    // has none. The snapshot is requested before the fail check.
    if (SceneObject* root = pedestrian.parent() ? pedestrian.parent() : &pedestrian) {
        if (auto* snapshot = root->GetBehaviourInChildren<SnapshotCamera>(true)) {
            snapshot->TakeSnapshot();
        }
    }
    if (LevelFunctionality* level = LevelFunctionality::instance) {
        level->CheckFailStatus();
    }
    HoldPedestrian(pedestrian);
    if (Vibrates()) {
        platform::Haptics::Impact(platform::ImpactStyle::Heavy);
    }
}

void MovementScript::OnTriggerEnter(platform::Collider& other) {
    SceneObject* o = other.gameObject();
    if (!isVehicleReady || !o) {
        return;
    }
    // Needed only for the exit zone and the boundary; the gate and the counting point respond
    // whatever the vehicle's tag.
    const bool inPlay = object().CompareTag("Draggable") && !hasHitTheGranny;
    if (o->CompareTag("parkingTag") && inPlay) {
        EnterExitZone();
    } else if (o->CompareTag("parking")) {
        PassGate(*o);
    } else if (o->CompareTag("parking_arm")) {
        ReachCountingPoint();
    } else if (o->CompareTag("boundaries") && inPlay && !boundaryFlag) {
        CrossBoundary();
    }
}

void MovementScript::OnTriggerStay(platform::Collider& other) {
    if (isVehicleReady && other.gameObject() && other.gameObject()->CompareTag("parking")) {
        if (auto* gate = other.gameObject()->GetBehaviour<GateArm>()) {
            // Set again on each stay callback, so if one vehicle leaves and lowers the gate,
            // another still inside raises it again.
            gate->SetBool("up", true);
            gate->SetBool("down", false);
        }
    }
}

void MovementScript::OnTriggerExit(platform::Collider& other) {
    if (isVehicleReady && other.gameObject() && other.gameObject()->CompareTag("parking")) {
        if (auto* gate = other.gameObject()->GetBehaviour<GateArm>()) {
            gate->SetBool("down", true);
            gate->SetBool("up", false);
        }
    }
}

void MovementScript::EnterExitZone() {
    isWaiting = true;
    object().setLayer(kIgnoreVehicleLayer);
    // Picks the probe at the end that leads the drive. If it reports something staying there, the
    // vehicle halts and shows its anger, but isWaiting stays set.
    const StayScript* probe = MoveForward ? point0.get() : point1.get();
    if (probe && probe->stayFlag) {
        Stop();
        PlayRandom(angryEmojies);
        stayBool = false;
    }
}

void MovementScript::PassGate(SceneObject& gate) {
    if (auto* arm = gate.GetBehaviour<GateArm>()) {
        arm->SetBool("up", true);
        arm->SetBool("down", false);
    }
    // The effect is the fourth child, so a gate with fewer children simply has none.
    if (gate.childCount() > 3) {
        SceneObject* effect = gate.child(3);
        effect->SetActive(false);
        effect->SetActive(true);
    }
}

void MovementScript::ReachCountingPoint() {
    PlaySound(parkSound);
    PlayRandom(happyEmojies);
    LevelFunctionality* level = LevelFunctionality::instance;
    GameplayHandler* handler = GameplayHandler::instance;
    if (level) {
        // Counted before CheckCompletionStatus is called below, so that the check can include this
        // vehicle.
        ++level->vehiclesParked;
    }
    // The challenge vehicle completes the level by itself, without a completion check on the
    // others. Before that, the audio sources under the first three children of its body are muted.
    if (isCarOutVehicle) {
        if (SceneObject* looks = bodyParent.get()) {
            for (size_t k = 0; k < looks->childCount() && k < 3; ++k) {
                for (auto* source :
                     looks->child(k)->GetBehavioursInChildren<platform::AudioSource>(true)) {
                    source->setMute(true);
                }
            }
        }
        if (handler) {
            handler->HideHud();
            handler->ShowWinEffect();
            handler->LevelComplete();
        }
    } else if (level) {
        level->CheckCompletionStatus();
    }
    if (handler) {
        // Balances the increment in CrossBoundary, and comes before MovesCheckOnClearance so that
        // the check sees the road without this vehicle.
        --handler->vehiclesOnRoad;
        if (level && level->isBossLevel && !level->flag) {
            handler->MovesCheckOnClearance();
        }
    }
}

// Ends the player's drive and hands the vehicle over to the road path: it glides to the nearer of
// its two points, turns to that point's yaw and then follows the path forward or backward.
void MovementScript::CrossBoundary() {
    boundaryFlag = true;
    GameplayHandler* handler = GameplayHandler::instance;
    if (handler) {
        ++handler->vehiclesOnRoad;
    }
    PlaySound(skidSound);
    for (const auto& shown : {engineSound, tyresTrail}) {
        if (SceneObject* o = shown.get()) {
            o->SetActive(true);
        }
    }
    startMoving = MoveForward = MoveBackward = false;
    Stop();
    SceneObject* front = points[0].get();
    SceneObject* back = points[1].get();
    if (!front || !back) {
        return;
    }
    const glm::vec3 here = object().position();
    // With the front point 2 away and the back point 5 away, the front is taken, along with
    // indexArr[0] and the forward path. Equal distances choose the back.
    const bool useFront =
        glm::distance(here, front->position()) < glm::distance(here, back->position());
    SceneObject* point = useFront ? front : back;
    waypointIndex = indexArr[useFront ? 0 : 1];
    timeIndex = 0;
    // Keeps the vehicle's own height, so a point placed higher or lower does not lift or sink it.
    const glm::vec3 target{point->position().x, here.y, point->position().z};
    platform::Tween::Move(gameObject(), target, 0.25f).SetEase(platform::Ease::Linear);
    // Lasts as long as the move above, so the path starts from this tween's completion with the
    // vehicle both in place and turned.
    platform::Tween::Rotate(gameObject(), glm::vec3{0.0f, point->eulerAngles().y, 0.0f}, 0.25f)
        .SetEase(platform::Ease::Linear)
        .OnComplete(
            [this, useFront] { useFront ? myMoveToPathForward() : myMoveToPathBackward(); });
    if (Tutorial* tutorial = Tutorial::instance) {
        tutorial->CarExit(gameObject());
    }
}

}  // namespace parkingjam
