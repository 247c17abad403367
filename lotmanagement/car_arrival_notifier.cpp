/*
 * Watches the path agent frame by frame, messages the car when it arrives with isReachedParkingDes
 * set, and passes the ground speed to the animator.
 */
#include "lotmanagement/car_arrival_notifier.h"

#include <glm/geometric.hpp>

#include "platform/animation/animator.h"
#include "platform/navigation/nav_agent.h"
#include "services/send_message.h"

namespace lotmanagement {

void CarArrivalNotifier::OnEnable() {
    isReachedParkingDes = false;
}

void CarArrivalNotifier::OnUpdate() {
    auto* agent = object().GetBehaviour<platform::NavAgent>();
    if (!agent) {
        return;
    }
    const bool atEnd = agent->isActiveAndEnabled() && agent->reachedEndOfPath();
    if (atEnd && !wasAtEnd_ && isReachedParkingDes) {
        isReachedParkingDes = false;
        SendMessage(object(), "ParkingDoneAtPlace");
    }
    wasAtEnd_ = atEnd;
    if (auto* animator = object().GetBehaviour<platform::Animator>()) {
        glm::vec3 local = glm::inverse(object().rotation()) * agent->velocity();
        local.y = 0.0f;
        // Speed is given relative to the car's size: 3 units per second at scale 0.5 reads as 6. A
        // zero scale gives 0 instead of a division by zero.
        const float scaleX = object().lossyScale().x;
        animator->SetFloat("NormalizedSpeed", scaleX != 0.0f ? glm::length(local) / scaleX : 0.0f);
    }
}

}  // namespace lotmanagement
