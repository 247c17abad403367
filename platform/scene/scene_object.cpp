/*
 * Implements the nodes of the scene tree: ownership, activation, search and transforms. A placed
 * object is owned by its parent's children_, or by the engine's roots_ if it has no parent, so
 * moving it means moving a unique_ptr between lists while parent_ is a plain back pointer.
 * Position, rotation and scale are stored relative to the parent; world() derives the world pose
 * from them and caches it, so a change to a local value must be followed by MarkWorldChanged.
 * Activation runs down the same tree through RefreshActiveInHierarchy, which reports each change
 * to the engine.
 */
#include "platform/scene/scene_object.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/scene/behaviour.h"
#include "platform/scene/engine.h"
#include "platform/scene/euler.h"

namespace platform {

SceneObject::SceneObject(Engine& engine, std::string name)
    : engine_(&engine), name_(std::move(name)) {}

SceneObject::~SceneObject() {
    // Children first, then own behaviours; hooks already ran in the engine's tear-down.
    children_.clear();
    behaviours_.clear();
}

// Includes the root's own name, unlike the paths Find takes: for C under B under root A this gives
// "A/B/C", while Find on A expects "B/C".
std::string SceneObject::path() const {
    if (!parent_) {
        return name_;
    }
    return parent_->path() + "/" + name_;
}

void SceneObject::SetActive(bool active) {
    if (activeSelf_ == active) {
        return;
    }
    activeSelf_ = active;
    // Under an inactive parent only the object's own flag changes; the refresh finds the same
    // combined state and reports nothing.
    RefreshActiveInHierarchy();
}

void SceneObject::RefreshActiveInHierarchy() {
    const bool now = activeSelf_ && (!parent_ || parent_->activeInHierarchy_);
    // Children depend on this object only through this value, so an unchanged value ends the walk.
    if (now == activeInHierarchy_) {
        return;
    }
    // Written before the engine is told, so a hook that calls SetActive again compares against the
    // new state. The loop below then works from whatever state the hook left.
    activeInHierarchy_ = now;
    if (now) {
        engine_->OnObjectActivated(*this);
    } else {
        engine_->OnObjectDeactivated(*this);
    }
    // Hooks may add children; walk by index and re-read the size.
    for (size_t i = 0; i < children_.size(); ++i) {
        children_[i]->RefreshActiveInHierarchy();
    }
}

SceneObject* SceneObject::root() {
    SceneObject* o = this;
    while (o->parent_) {
        o = o->parent_;
    }
    return o;
}

size_t SceneObject::siblingIndex() const {
    const auto& list = parent_ ? parent_->children_ : engine_->roots_;
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i].get() == this) {
            return i;
        }
    }
    return 0;
}

// The index is the final position, counted after the object has been taken out. Moving A to 2 in
// A, B, C, D leaves B, C, D and then gives B, C, A, D. Larger values are clamped to the last
// place.
void SceneObject::SetSiblingIndex(size_t index) {
    auto& list = parent_ ? parent_->children_ : engine_->roots_;
    const size_t from = siblingIndex();
    index = std::min(index, list.size() - 1);
    if (from == index) {
        return;
    }
    // Ownership is taken out first; erasing the filled slot would destroy this object.
    auto owned = std::move(list[from]);
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(from));
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(index), std::move(owned));
}

void SceneObject::SetAsLastSibling() {
    const auto& list = parent_ ? parent_->children_ : engine_->roots_;
    SetSiblingIndex(list.size() - 1);
}

// The walk starts at the object itself, so it counts as its own child. SetParent relies on that to
// refuse an object as its own parent, along with any of its descendants.
bool SceneObject::IsChildOf(const SceneObject* ancestor) const noexcept {
    for (const SceneObject* o = this; o; o = o->parent_) {
        if (o == ancestor) {
            return true;
        }
    }
    return false;
}

void SceneObject::SetParent(SceneObject* newParent, bool keepWorld) {
    if (newParent == parent_ || (newParent && newParent->IsChildOf(this))) {
        return;
    }
    if (destroyRequested_) {
        return;  // it goes with the subtree it was destroyed in; moving it out would strand it
    }
    // Read while the old parent is still linked, since these values depend on the ancestors and
    // could not be recovered after the move.
    const glm::vec3 worldPos = position();
    const glm::quat worldRot = rotation();
    const glm::vec3 worldScale = lossyScale();

    auto& from = parent_ ? parent_->children_ : engine_->roots_;
    auto it =
        std::find_if(from.begin(), from.end(), [&](const auto& p) { return p.get() == this; });
    std::unique_ptr<SceneObject> owned = std::move(*it);
    from.erase(it);
    auto& to = newParent ? newParent->children_ : engine_->roots_;
    to.push_back(std::move(owned));
    parent_ = newParent;
    MarkWorldChanged();
    // Only a root keeps the persistent flag; under a parent it is dropped, and moving back to the
    // root level does not restore it.
    if (newParent) {
        persistent_ = false;
    }

    // Without keepWorld the local values stay as they are, so the object takes a new world pose
    // from its new parent.
    if (keepWorld) {
        setPosition(worldPos);
        setRotation(worldRot);
        const glm::vec3 parentScale = parent_ ? parent_->lossyScale() : glm::vec3(1.0f);
        // Divides by the parent's scale without dividing by zero, then restores its sign. World
        // scale 6 under parent scale -2 gives 6 / 2 * -1 = -3, and -3 * -2 is 6 again. The tiny
        // offset makes the sign of a zero scale 1, not 0.
        localScale_ = worldScale / glm::max(glm::abs(parentScale), glm::vec3(1e-6f)) *
                      glm::sign(parentScale + glm::vec3(1e-12f));
        MarkWorldChanged();
    }
    // Comes last so that activation hooks see the new parent and the final pose.
    RefreshActiveInHierarchy();
}

// Follows one name per level and takes the first live match without backtracking: if two children
// are called A, "A/B" looks only below the first. An empty path returns null, because the walk
// never leaves this object.
SceneObject* SceneObject::Find(std::string_view path) const {
    const SceneObject* current = this;
    while (!path.empty() && current) {
        const size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        const SceneObject* next = nullptr;
        for (const auto& c : current->children_) {
            if (c->name_ == part && !c->destroyRequested_) {
                next = c.get();
                break;
            }
        }
        current = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return current == this ? nullptr : const_cast<SceneObject*>(current);
}

SceneObject* SceneObject::FindInChildren(std::string_view name) const {
    for (const auto& c : children_) {
        if (c->name_ == name && !c->destroyRequested_) {
            return c.get();
        }
        // Searches a child's whole subtree before the next sibling, so a deep match under the
        // first child wins over a direct second child.
        if (SceneObject* found = c->FindInChildren(name)) {
            return found;
        }
    }
    return nullptr;
}

// --- transform ---

const SceneObject::WorldPose& SceneObject::world() const {
    if (!worldStale_) {
        return world_;
    }
    // Applied right to left: scale, rotation, translation. With no rotation, scale 2 and position
    // (5, 0, 0), the local point (1, 0, 0) becomes (2, 0, 0) and then (7, 0, 0).
    const glm::mat4 local = glm::translate(glm::mat4(1.0f), localPosition_) *
                            glm::mat4_cast(localRotation_) *
                            glm::scale(glm::mat4(1.0f), localScale_);
    if (parent_) {
        const WorldPose& above = parent_->world();
        world_.matrix = above.matrix * local;
        // Normalized at each level so that rounding errors do not build up down a deep tree.
        world_.rotation = glm::normalize(above.rotation * localRotation_);
        // Multiplied per axis without regard to rotation, so it is only approximate when a rotated
        // child sits under a parent with uneven scale.
        world_.scale = above.scale * localScale_;
    } else {
        world_.matrix = local;
        world_.rotation = localRotation_;
        world_.scale = localScale_;
    }
    // The inverse is left to worldToLocal, so poses that never need it do not pay for it.
    world_.inverseReady = false;
    worldStale_ = false;
    return world_;
}

const glm::mat4& SceneObject::worldToLocal() const {
    // Must come before the inverseReady test, because rebuilding a stale pose clears that flag.
    const WorldPose& pose = world();
    if (!pose.inverseReady) {
        world_.inverse = glm::inverse(pose.matrix);
        world_.inverseReady = true;
    }
    return world_.inverse;
}

void SceneObject::MarkWorldChanged() noexcept {
    if (worldStale_) {
        return;
    }
    worldStale_ = true;
    for (const auto& c : children_) {
        c->MarkWorldChanged();
    }
}

glm::vec3 SceneObject::localEulerAngles() const {
    return EulerFromQuat(localRotation_);
}
void SceneObject::setLocalEulerAngles(const glm::vec3& degrees) {
    localRotation_ = QuatFromEuler(degrees);
    MarkWorldChanged();
}

glm::vec3 SceneObject::position() const {
    // Needs only the parent's matrix, so this object's own pose need not be rebuilt.
    return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
}

void SceneObject::setPosition(const glm::vec3& world) {
    localPosition_ = parent_ ? parent_->InverseTransformPoint(world) : world;
    MarkWorldChanged();
}

glm::quat SceneObject::rotation() const {
    return world().rotation;
}

void SceneObject::setRotation(const glm::quat& world) {
    // Takes the parent's rotation out from the left: under a parent turned 30 degrees about y, a
    // world turn of 90 about y is stored as 60.
    localRotation_ = glm::normalize(parent_ ? glm::inverse(parent_->rotation()) * world : world);
    MarkWorldChanged();
}

glm::vec3 SceneObject::eulerAngles() const {
    return EulerFromQuat(rotation());
}
void SceneObject::setEulerAngles(const glm::vec3& degrees) {
    setRotation(QuatFromEuler(degrees));
}

glm::vec3 SceneObject::lossyScale() const {
    return world().scale;
}

glm::vec3 SceneObject::forward() const {
    return rotation() * kForward;
}
glm::vec3 SceneObject::right() const {
    return rotation() * kRight;
}
glm::vec3 SceneObject::up() const {
    return rotation() * kUp;
}

glm::vec3 SceneObject::TransformPoint(const glm::vec3& local) const {
    // The w of 1 lets the translation take effect; TransformDirection uses the rotation alone and
    // so ignores position and scale.
    return glm::vec3(localToWorld() * glm::vec4(local, 1.0f));
}

glm::vec3 SceneObject::InverseTransformPoint(const glm::vec3& world) const {
    return glm::vec3(worldToLocal() * glm::vec4(world, 1.0f));
}

glm::vec3 SceneObject::TransformDirection(const glm::vec3& local) const {
    return rotation() * local;
}

void SceneObject::Translate(const glm::vec3& delta, bool worldSpace) {
    // A local delta is turned by this object's rotation but not scaled, so its length is in world
    // units.
    setPosition(position() + (worldSpace ? delta : rotation() * delta));
}

void SceneObject::Rotate(const glm::vec3& eulerDegrees, bool worldSpace) {
    const glm::quat q = QuatFromEuler(eulerDegrees);
    if (worldSpace) {
        // Multiplying on the left turns about the world axes; the right-hand product in the other
        // branch turns about the object's own axes.
        setRotation(q * rotation());
    } else {
        localRotation_ = glm::normalize(localRotation_ * q);
        MarkWorldChanged();
    }
}

void SceneObject::LookAt(const glm::vec3& worldTarget, const glm::vec3& worldUp) {
    const glm::vec3 dir = worldTarget - position();
    // A target at the object's own position gives no direction to normalize, so the rotation is
    // left alone.
    if (glm::length(dir) < 1e-6f) {
        return;
    }
    // quatLookAtLH looks along +z, matching the convention's forward.
    setRotation(glm::quatLookAtLH(glm::normalize(dir), worldUp));
}

// --- behaviours ---

void SceneObject::Attach(std::unique_ptr<Behaviour> behaviour) {
    // Taken before the move, which leaves the unique_ptr empty. The links are set and the
    // behaviour stored before the engine is told about it.
    Behaviour& b = *behaviour;
    b.object_ = this;
    b.destroyRequested_ = destroyRequested_;  // joins a doomed object's fate, hooks unrun
    behaviours_.push_back(std::move(behaviour));
    engine_->RegisterBehaviour(b);
}

// Defined here because the header's templates see Behaviour only as a forward declaration.
bool SceneObject::BehaviourDying(const Behaviour& b) noexcept {
    return b.destroyRequested_;
}

}  // namespace platform
