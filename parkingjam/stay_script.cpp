#include "parkingjam/stay_script.h"

#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"

namespace parkingjam {

namespace {

// The vehicle's tag sits on the object of its body, which carries its collider.
bool IsVehicleInPlay(const platform::Collider& other) {
    const platform::SceneObject* o = other.gameObject();
    if (const platform::RigidBody* body = other.attachedRigidBody()) {
        o = body->gameObject();
    }
    return o && o->CompareTag("Draggable");
}

}  // namespace

void StayScript::OnTriggerEnter(platform::Collider& other) {
    if (IsVehicleInPlay(other)) {
        stayFlag = true;
    }
}

void StayScript::OnTriggerStay(platform::Collider& other) {
    if (IsVehicleInPlay(other)) {
        stayFlag = true;
    }
}

void StayScript::OnTriggerExit(platform::Collider& other) {
    if (IsVehicleInPlay(other)) {
        stayFlag = false;
    }
}

}  // namespace parkingjam
