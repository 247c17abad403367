#pragma once

// The compendium's persistent-singleton base when the shell provides it; until then, a local
// one with the same contract (newest instance wins, its object survives scene loads).
#if __has_include("shell/singleton_persistent.h")
#include "shell/singleton_persistent.h"
#else
#include "platform/scene/behaviour.h"
#include "platform/scene/engine.h"

template <class T>
class SingletonPersistent : public platform::Behaviour {
  public:
    static T* Instance() {
        if (T* recorded = instance.get()) {
            return recorded;
        }
        platform::Engine& engine = platform::Engine::Current();
        if (T* found = engine.FindBehaviour<T>()) {
            instance = found;
            return found;
        }
        platform::SceneObject* holder = engine.CreateObject("Singleton (Singleton)");
        T* created = holder->AddBehaviour<T>();
        instance = created;
        engine.DontDestroyOnLoad(holder);
        return created;
    }
    static inline platform::Ref<T> instance;

  protected:
    virtual void OnSingletonCreate() {}

  private:
    void OnCreate() final {
        T* self = static_cast<T*>(this);
        if (T* older = instance.get(); older && older != self) {
            engine().Destroy(older->gameObject());
        }
        instance = self;
        engine().DontDestroyOnLoad(gameObject());
        OnSingletonCreate();
    }
};
#endif
