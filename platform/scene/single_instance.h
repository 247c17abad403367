#pragma once

#include "platform/scene/behaviour.h"
#include "platform/scene/engine.h"

namespace platform {

// Which of two instances of a single-instance behaviour stays registered.
enum class DuplicateRule {
    KeepFirst,   // a later instance destroys its own object at once
    KeepNewest,  // a later instance destroys the older one's object and takes its place
};

// Base behaviour for a type T of which one instance is registered in T::instance at a time. The
// base registers on creation, destroys the duplicate the rule names, and clears instance when
// the registered one is destroyed. A persistent instance's object survives scene loads.
// Derived types use OnSingletonCreate()/OnSingletonDestroy() where they would use OnCreate()/
// OnDestroy(); both run only for the registered instance.
template <class T, DuplicateRule rule = DuplicateRule::KeepFirst, bool persistent = false>
class SingleInstance : public Behaviour {
  public:
    static inline T* instance = nullptr;

    ~SingleInstance() override { Unregister(); }

  protected:
    virtual void OnSingletonCreate() {}
    virtual void OnSingletonDestroy() {}

  private:
    void OnCreate() final {
        if (instance && registered_ != this) {
            if constexpr (rule == DuplicateRule::KeepFirst) {
                engine().Destroy(gameObject());
                return;
            } else {
                engine().Destroy(instance->gameObject());
            }
        }
        instance = static_cast<T*>(this);
        registered_ = this;
        if constexpr (persistent) {
            engine().DontDestroyOnLoad(gameObject());
        }
        OnSingletonCreate();
    }

    void OnDestroy() final {
        if (registered_ == this) {
            OnSingletonDestroy();
            Unregister();
        }
    }

    // Compares base addresses only: the destructor runs after T's part is gone.
    void Unregister() noexcept {
        if (registered_ == this) {
            registered_ = nullptr;
            instance = nullptr;
        }
    }

    static inline const Behaviour* registered_ = nullptr;
};

}  // namespace platform
