#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include "platform/scene/handle.h"

namespace platform {

class Behaviour;
class Engine;

// A node of a scene: name, tag, layer, activation, a transform relative to its parent, owned
// children in sibling order, and owned behaviours. Created and destroyed through the engine.
class SceneObject {
  public:
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;
    ~SceneObject();

    // --- identity ---
    [[nodiscard]] const std::string& name() const noexcept { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    [[nodiscard]] const std::string& tag() const noexcept { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }
    [[nodiscard]] bool CompareTag(std::string_view tag) const noexcept { return tag_ == tag; }
    [[nodiscard]] int layer() const noexcept { return layer_; }
    void setLayer(int layer) noexcept { layer_ = layer; }
    [[nodiscard]] Engine& engine() const noexcept { return *engine_; }
    [[nodiscard]] LifeToken lifeToken() const noexcept { return life_; }
    // Path from the scene root, names joined with "/".
    [[nodiscard]] std::string path() const;

    // --- activation ---
    [[nodiscard]] bool activeSelf() const noexcept { return activeSelf_; }
    [[nodiscard]] bool activeInHierarchy() const noexcept { return activeInHierarchy_; }
    void SetActive(bool active);
    [[nodiscard]] bool isDestroyed() const noexcept { return destroyRequested_; }

    // --- hierarchy ---
    [[nodiscard]] SceneObject* parent() const noexcept { return parent_; }
    [[nodiscard]] SceneObject* root();
    [[nodiscard]] size_t childCount() const noexcept { return children_.size(); }
    [[nodiscard]] SceneObject* child(size_t index) const { return children_.at(index).get(); }
    [[nodiscard]] const std::vector<std::unique_ptr<SceneObject>>& children() const noexcept {
        return children_;
    }
    [[nodiscard]] size_t siblingIndex() const;
    void SetSiblingIndex(size_t index);
    void SetAsLastSibling();
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    // Moves this object under newParent (nullptr: a scene root). keepWorld keeps the world pose.
    void SetParent(SceneObject* newParent, bool keepWorld = true);
    [[nodiscard]] bool IsChildOf(const SceneObject* ancestor) const noexcept;
    // Direct child by name, or a "A/B/C" path below this object.
    [[nodiscard]] SceneObject* Find(std::string_view path) const;
    // Depth-first search of the whole subtree (this object excluded) by name.
    [[nodiscard]] SceneObject* FindInChildren(std::string_view name) const;

    // --- transform ---
    [[nodiscard]] const glm::vec3& localPosition() const noexcept { return localPosition_; }
    void setLocalPosition(const glm::vec3& p) noexcept {
        localPosition_ = p;
        MarkWorldChanged();
    }
    [[nodiscard]] const glm::quat& localRotation() const noexcept { return localRotation_; }
    void setLocalRotation(const glm::quat& q) noexcept {
        localRotation_ = glm::normalize(q);
        MarkWorldChanged();
    }
    [[nodiscard]] const glm::vec3& localScale() const noexcept { return localScale_; }
    void setLocalScale(const glm::vec3& s) noexcept {
        localScale_ = s;
        MarkWorldChanged();
    }
    [[nodiscard]] glm::vec3 localEulerAngles() const;
    void setLocalEulerAngles(const glm::vec3& degrees);

    [[nodiscard]] glm::vec3 position() const;
    void setPosition(const glm::vec3& world);
    [[nodiscard]] glm::quat rotation() const;
    void setRotation(const glm::quat& world);
    [[nodiscard]] glm::vec3 eulerAngles() const;
    void setEulerAngles(const glm::vec3& degrees);
    [[nodiscard]] glm::vec3 lossyScale() const;

    [[nodiscard]] glm::vec3 forward() const;
    [[nodiscard]] glm::vec3 right() const;
    [[nodiscard]] glm::vec3 up() const;
    [[nodiscard]] glm::vec3 TransformPoint(const glm::vec3& local) const;
    [[nodiscard]] glm::vec3 InverseTransformPoint(const glm::vec3& world) const;
    [[nodiscard]] glm::vec3 TransformDirection(const glm::vec3& local) const;
    void Translate(const glm::vec3& delta, bool worldSpace = false);
    void Rotate(const glm::vec3& eulerDegrees, bool worldSpace = false);
    void LookAt(const glm::vec3& worldTarget, const glm::vec3& worldUp = {0, 1, 0});

    // --- behaviours ---
    // Adds a behaviour constructed from args. Its creation and activation hooks run now, or
    // when the surrounding construction batch (scene build, template) completes.
    template <class T, class... Args>
    T* AddBehaviour(Args&&... args) {
        static_assert(std::is_base_of_v<Behaviour, T>);
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = owned.get();
        Attach(std::move(owned));
        return raw;
    }
    template <class T>
    [[nodiscard]] T* GetBehaviour() const {
        for (const auto& b : behaviours_) {
            if (auto* typed = dynamic_cast<T*>(b.get()); typed && !BehaviourDying(*b)) {
                return typed;
            }
        }
        return nullptr;
    }
    template <class T>
    [[nodiscard]] std::vector<T*> GetBehaviours() const {
        std::vector<T*> found;
        for (const auto& b : behaviours_) {
            if (auto* typed = dynamic_cast<T*>(b.get()); typed && !BehaviourDying(*b)) {
                found.push_back(typed);
            }
        }
        return found;
    }
    // This object first, then its subtree depth-first; inactive objects only if asked.
    template <class T>
    [[nodiscard]] T* GetBehaviourInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) {
            return nullptr;
        }
        if (T* own = GetBehaviour<T>()) {
            return own;
        }
        for (const auto& c : children_) {
            if (T* found = c->GetBehaviourInChildren<T>(includeInactive)) {
                return found;
            }
        }
        return nullptr;
    }
    template <class T>
    [[nodiscard]] std::vector<T*> GetBehavioursInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        CollectInChildren<T>(found, includeInactive);
        return found;
    }
    template <class T>
    [[nodiscard]] T* GetBehaviourInParent() const {
        for (const SceneObject* o = this; o; o = o->parent_) {
            if (T* found = o->GetBehaviour<T>()) {
                return found;
            }
        }
        return nullptr;
    }
    [[nodiscard]] const std::vector<std::unique_ptr<Behaviour>>& behaviours() const noexcept {
        return behaviours_;
    }

  private:
    friend class Engine;
    SceneObject(Engine& engine, std::string name);

    void Attach(std::unique_ptr<Behaviour> behaviour);
    static bool BehaviourDying(const Behaviour& b) noexcept;
    void RefreshActiveInHierarchy();
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy_) {
            return;
        }
        for (T* t : GetBehaviours<T>()) {
            out.push_back(t);
        }
        for (const auto& c : children_) {
            c->CollectInChildren<T>(out, includeInactive);
        }
    }
    // The world pose, cached: recomputed on first use after this object's local transform, or
    // an ancestor's, or its place in the tree changed.
    struct WorldPose {
        glm::mat4 matrix{1.0f};
        glm::mat4 inverse{1.0f};
        glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
        glm::vec3 scale{1.0f};
        bool inverseReady = false;
    };
    [[nodiscard]] const WorldPose& world() const;
    [[nodiscard]] const glm::mat4& localToWorld() const { return world().matrix; }
    [[nodiscard]] const glm::mat4& worldToLocal() const;
    // Marks this subtree's world poses as stale. A stale object's descendants are all stale
    // (using a pose refreshes its ancestors first), so the walk stops at one already stale.
    void MarkWorldChanged() noexcept;

    Engine* engine_;
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool destroyRequested_ = false;
    bool persistent_ = false;
    SceneObject* parent_ = nullptr;
    std::vector<std::unique_ptr<SceneObject>> children_;
    std::vector<std::unique_ptr<Behaviour>> behaviours_;
    glm::vec3 localPosition_{0.0f};
    glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 localScale_{1.0f};
    LifeToken life_ = std::make_shared<const bool>(true);
    mutable WorldPose world_;
    mutable bool worldStale_ = true;
};

}  // namespace platform
