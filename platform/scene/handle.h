#pragma once

#include <memory>

namespace platform {

// Shared by an engine object while it lives; handles watch it to know when their target is gone.
using LifeToken = std::shared_ptr<const bool>;

// A checked reference to a scene object or behaviour: get() answers nullptr once the target
// has been destroyed, so stored cross-references never dangle.
template <class T>
class Ref {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) {
        if (target) {
            target_ = target;
            life_ = target->lifeToken();
        }
    }
    template <class U>
    Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.get())) {}

    [[nodiscard]] T* get() const noexcept { return life_.expired() ? nullptr : target_; }
    T* operator->() const noexcept { return get(); }
    T& operator*() const noexcept { return *get(); }
    explicit operator bool() const noexcept { return get() != nullptr; }
    bool operator==(const Ref& other) const noexcept { return get() == other.get(); }
    bool operator==(const T* other) const noexcept { return get() == other; }
    void reset() noexcept {
        target_ = nullptr;
        life_.reset();
    }

  private:
    T* target_ = nullptr;
    std::weak_ptr<const bool> life_;
};

}  // namespace platform
