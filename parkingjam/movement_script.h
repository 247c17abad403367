#pragma once

#include <array>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "platform/scene/behaviour.h"
#include "platform/scene/handle.h"

namespace platform {
class ParticleEffect;
class RigidBody;
}  // namespace platform

namespace parkingjam {

class StayScript;
class ReactionEmoji;

// A vehicle of the lot. It slides along its own axis under physics after a swipe; a hit on a
// barrier or another vehicle makes it jump back and stop, a hit on a walking pedestrian loses
// the level; once past the lot boundary, tweens take it to the nearer exit point and round the
// road lanes to the exit gate, where it is counted and vanishes.
class MovementScript : public platform::Behaviour {
  public:
    bool isCarOutVehicle = false;
    int templateIndex = 0;
    int FirstPackMaterialIndex = 0;
    float speed = 1.0f;  // times 55 before the first frame tick; velocity = speed * fixed step
    float reverseDistance = 0.35f;
    float frontExplosionEffectDist = 0.0f;
    float backExplosionEffectDist = 0.0f;
    bool forwardAlongPositiveX = false;
    bool forwardAlongNegativeX = false;
    bool forwardAlongPositiveZ = true;
    bool forwardAlongNegativeZ = false;
    bool MoveForward = false;
    bool MoveBackward = false;
    bool startMoving = false;
    std::string hitSound = "crash";
    std::string parkSound = "horn";
    std::string skidSound = "skid";
    platform::Ref<platform::SceneObject> engineSound;
    platform::Ref<platform::SceneObject> pointsObj;
    platform::Ref<platform::SceneObject> arm;
    platform::Ref<platform::ParticleEffect> explosionEffect;
    platform::Ref<platform::SceneObject> tyresTrail;
    platform::Ref<platform::SceneObject> bodyParent;
    std::array<platform::Ref<platform::SceneObject>, 4> waypointsArr;
    std::array<platform::Ref<platform::SceneObject>, 2> points;
    std::array<platform::Ref<platform::SceneObject>, 4> parkingWalls;
    bool isWaiting = false;
    bool boundaryFlag = false;
    std::array<int, 2> indexArr{0, 0};
    std::array<platform::Ref<ReactionEmoji>, 4> angryEmojies;
    std::array<platform::Ref<ReactionEmoji>, 4> happyEmojies;
    std::vector<float> time1;
    std::vector<float> time2;
    int waypointIndex = 0;
    int timeIndex = 0;
    bool stayBool = true;
    platform::Ref<platform::SceneObject> granny;
    glm::vec3 reSpawnPos{0.0f};
    glm::quat reSpawnRotation{1.0f, 0.0f, 0.0f, 0.0f};
    float FrontBackpointDistance = 3.0f;
    float BackPointReverseDistance = 1.75f;
    float VehicleMoveSpeed = 18.0f;
    float VehicleMoveTime = 0.8f;
    bool hasHitTheGranny = false;
    platform::Ref<StayScript> point0;
    platform::Ref<StayScript> point1;
    bool isVehicleReady = false;
    bool movingVehicleLayerTag = false;
    platform::Ref<platform::SceneObject> hurdle;

    // Back to where it was pressed last (revive).
    void ResetPos();
    // Removed by the hammer: counted as left, shrinks away.
    void HammerCompletionMethod();
    void DisableHammedUsed();
    void EnableHurdleColliderAgain();
    void myMoveToPathForward();
    void myMoveToPathBackward();
    // Moves reverseDistance against the drive direction, but never behind where the drive
    // started: a short drive that hits something goes back to its start, not into what stands
    // behind it.
    void ReversingAfterCollision();
    // Moves back to where its collider just touches other's along its axis: a physics step
    // may have carried it a little into what it hit.
    void BackToTouching(const platform::SceneObject& other);

    [[nodiscard]] bool facesX() const noexcept {
        return forwardAlongPositiveX || forwardAlongNegativeX;
    }
    [[nodiscard]] platform::RigidBody* body() const;

  protected:
    void OnEnable() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;
    void OnContactEnter(const platform::Contact& contact) override;
    void OnContactStay(const platform::Contact& contact) override;
    void OnTriggerEnter(platform::Collider& other) override;
    void OnTriggerStay(platform::Collider& other) override;
    void OnTriggerExit(platform::Collider& other) override;

  private:
    void SetUp();
    void SetUpLooks();
    void ApplyAxisConstraints();
    void PlaceExitPoints();
    void Stop();
    void PlayDust();
    void OnSolidHit(platform::SceneObject& other);
    void OnBarrierHit(platform::SceneObject& barrier);
    void OnVehicleHit(MovementScript& other);
    void OnPedestrianHit(platform::SceneObject& pedestrian);
    void EnterExitZone();
    void CrossBoundary();
    void PassGate(platform::SceneObject& gate);
    void ReachCountingPoint();
    void MoveToPath(const std::vector<float>& times, bool forward);
    void PlayRandom(const std::array<platform::Ref<ReactionEmoji>, 4>& reactions);

    bool driving_ = false;
    glm::vec3 driveStart_{0.0f};
};

}  // namespace parkingjam
