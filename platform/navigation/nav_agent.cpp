/*
 * Each tick OnUpdate picks the corner to head for and asks AgentAhead whether another agent blocks
 * that heading; control then goes either to Wait, which may replan, or to Drive, which moves and
 * turns the object. Routes come from the NavSurface through SetDestination or Wait. The route, the
 * index of its next corner and the remaining length belong together: whoever swaps the route
 * resets the index first and then calls UpdateRemaining, because arrival and braking are judged by
 * that length alone.
 */
#include "platform/navigation/nav_agent.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/navigation/nav_surface.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/time.h"

namespace platform {
namespace {

// An agent is in the way when the point this far ahead along the heading is closer to it than
// the two radii and closer than where this agent stands.
constexpr float kLookAhead = 0.5f;
// How long an agent waits before it plans around the others (the agent that joined the surface
// first waits twice as long, so two agents facing each other do not both swerve).
constexpr float kReplanSeconds = 0.4f;
// Slowest speed while closing in on the end, so the end is reached in finite time.
constexpr float kCreepSpeed = 0.5f;
// Least share of the speed kept while turning toward a heading behind the agent.
constexpr float kTurningShare = 0.25f;

// The result's y holds world z, which is why headings are read as (x, y) below but written back as
// (x, z).
glm::vec2 Ground(const glm::vec3& v) {
    return {v.x, v.z};
}

}  // namespace

// The surface lists its agents by raw pointer, so an agent must leave that list before it dies.
NavAgent::~NavAgent() {
    if (NavSurface* surface = surface_.get()) {
        surface->Unregister(*this);
    }
}

// Leaves the old surface before joining the new one; null only detaches. A route already planned
// is kept.
void NavAgent::setSurface(NavSurface* surface) {
    if (NavSurface* old = surface_.get()) {
        old->Unregister(*this);
    }
    surface_ = surface;
    if (surface) {
        surface->Register(*this);
    }
}

void NavAgent::OnDisable() {
    currentSpeed_ = 0.0f;
    lastVelocity_ = glm::vec2(0.0f);
    waitingSeconds_ = 0.0f;
}

bool NavAgent::isResting() const noexcept {
    return !isActiveAndEnabled() || stopped_ || !path_.found() || reachedEndOfPath();
}

glm::vec2 NavAgent::groundPosition() const {
    return Ground(object().position());
}

bool NavAgent::SetDestination(const glm::vec3& destination) {
    destination_ = destination;
    path_ = NavPath{};
    if (const NavSurface* surface = surface_.get()) {
        // Around the agents standing still if that can be done, else through them (the agent
        // then waits for them, or plans around them when they stay in its way).
        const glm::vec2 from = groundPosition();
        path_ = surface->Plan(from, Ground(destination), surface->CellsAroundOthers(*this, true));
        if (!path_.found()) {
            path_ = surface->Plan(from, Ground(destination));
        }
    }
    // Corner 0 is skipped because the route starts where the agent stands.
    nextCorner_ = 1;
    waitingSeconds_ = 0.0f;
    UpdateRemaining(groundPosition());
    return path_.found();
}

void NavAgent::ResetPath() {
    path_ = NavPath{};
    remaining_ = 0.0f;
    currentSpeed_ = 0.0f;
    lastVelocity_ = glm::vec2(0.0f);
}

bool NavAgent::reachedEndOfPath() const noexcept {
    return path_.found() && remaining_ <= stoppingDistance_;
}

glm::vec3 NavAgent::velocity() const noexcept {
    return isActiveAndEnabled() ? glm::vec3(lastVelocity_.x, 0.0f, lastVelocity_.y)
                                : glm::vec3(0.0f);
}

void NavAgent::Warp(const glm::vec3& position) {
    object().setPosition(position);
    ResetPath();
}

void NavAgent::OnUpdate() {
    // Cleared up front, so a tick that returns early or waits reports no movement.
    lastVelocity_ = glm::vec2(0.0f);
    const float dt = Time::deltaTime();
    // Drive divides by dt, so a zero time step must stop here.
    if (stopped_ || reachedEndOfPath() || !path_.found() || dt <= 0.0f) {
        currentSpeed_ = 0.0f;
        return;
    }
    const glm::vec2 here = groundPosition();
    // A corner practically underfoot gives no usable direction, so it is passed over, though never
    // the last one.
    while (nextCorner_ + 1 < path_.corners.size() &&
           glm::length(path_.corners[nextCorner_] - here) < 1e-4f) {
        ++nextCorner_;
    }
    const glm::vec2 toCorner = path_.corners[nextCorner_] - here;
    const float length = glm::length(toCorner);
    const glm::vec2 heading = length > 1e-6f ? toCorner / length : Ground(object().forward());
    if (const NavAgent* blocker = AgentAhead(heading)) {
        Wait(dt, *blocker);
        return;
    }
    waitingSeconds_ = 0.0f;
    Drive(dt, heading);
}

const NavAgent* NavAgent::AgentAhead(glm::vec2 heading) const {
    const NavSurface* surface = surface_.get();
    if (!surface) {
        return nullptr;
    }
    const glm::vec2 here = groundPosition();
    // Capped by the remaining route, so an agent beyond the end is not probed for needlessly far.
    const glm::vec2 probe = here + heading * std::min(kLookAhead, remaining_);
    for (const NavAgent* other : surface->agents()) {
        if (other == this || !other->object().activeInHierarchy()) {
            continue;
        }
        const glm::vec2 there = other->groundPosition();
        const float distance = glm::length(there - here);
        const float ahead = glm::length(there - probe);
        if (ahead < radius_ + other->radius_ && ahead < distance) {
            return other;
        }
    }
    return nullptr;
}

void NavAgent::Wait(float dt, const NavAgent& blocker) {
    currentSpeed_ = 0.0f;
    waitingSeconds_ += dt;
    // The surface is not null here, since AgentAhead finds a blocker only through it.
    const std::vector<NavAgent*>& agents = surface_->agents();
    const bool joinedFirst = std::find(agents.begin(), agents.end(), this) <
                             std::find(agents.begin(), agents.end(), &blocker);
    if (waitingSeconds_ < kReplanSeconds * (joinedFirst ? 2.0f : 1.0f)) {
        return;
    }
    // Restarted even if planning fails, so the next attempt comes after another full wait and the
    // old route stays.
    waitingSeconds_ = 0.0f;
    const NavPath around = surface_->Plan(groundPosition(), Ground(destination_),
                                          surface_->CellsAroundOthers(*this, false));
    if (around.found()) {
        path_ = around;
        nextCorner_ = 1;
        UpdateRemaining(groundPosition());
    }
}

void NavAgent::Drive(float dt, glm::vec2 heading) {
    const glm::vec2 facing = Ground(object().forward());
    const float alignment =
        glm::length(facing) > 1e-6f ? glm::dot(glm::normalize(facing), heading) : 1.0f;
    // Highest speed that can still brake to zero over the remaining distance, v = sqrt(2ad): at
    // acceleration 8 with 0.25 left, 2 metres per second.
    const float braking = std::max(std::sqrt(2.0f * acceleration_ * remaining_), kCreepSpeed);
    const float target = std::min(speed_, braking) * std::max(alignment, kTurningShare);
    const float change = acceleration_ * dt;
    currentSpeed_ = std::clamp(target, currentSpeed_ - change, currentSpeed_ + change);
    const glm::vec2 start = groundPosition();
    glm::vec2 at = start;
    float step = currentSpeed_ * dt;
    // Carries leftover movement around corners: a step of 0.3 with the corner 0.1 away spends 0.2
    // on the next leg.
    while (step > 0.0f && nextCorner_ < path_.corners.size()) {
        const glm::vec2 toCorner = path_.corners[nextCorner_] - at;
        const float distance = glm::length(toCorner);
        if (distance <= step) {
            at = path_.corners[nextCorner_];
            step -= distance;
            ++nextCorner_;
        } else {
            at += toCorner * (step / distance);
            step = 0.0f;
        }
    }
    // Passing the last corner leaves the index one past the end; OnUpdate indexes with it
    // unchecked.
    nextCorner_ = std::min(nextCorner_, path_.corners.size() - 1);
    const glm::vec3 position = object().position();
    object().setPosition({at.x, position.y, at.y});
    lastVelocity_ = (at - start) / dt;
    UpdateRemaining(at);
    TurnToward(heading, dt);
}

void NavAgent::TurnToward(glm::vec2 heading, float dt) {
    const glm::vec3 forward = object().forward();
    const float current = std::atan2(forward.x, forward.z);
    const float wanted = std::atan2(heading.x, heading.y);
    // Takes the shorter way round: from 170 to -170 degrees the raw difference of -340 becomes
    // +20.
    float delta = std::remainder(wanted - current, glm::two_pi<float>());
    const float most = glm::radians(angularSpeed_) * dt;
    delta = std::clamp(delta, -most, most);
    object().setRotation(glm::angleAxis(current + delta, glm::vec3(0.0f, 1.0f, 0.0f)));
}

void NavAgent::UpdateRemaining(glm::vec2 from) {
    remaining_ = 0.0f;
    if (!path_.found()) {
        return;
    }
    glm::vec2 at = from;
    for (std::size_t i = nextCorner_; i < path_.corners.size(); ++i) {
        remaining_ += glm::length(path_.corners[i] - at);
        at = path_.corners[i];
    }
}

}  // namespace platform
