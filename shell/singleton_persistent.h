#pragma once

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>

#include "platform/scene/behaviour.h"
#include "platform/scene/engine.h"

// Base behaviour for a type T of which one instance survives scene loads. The newest instance
// wins: creating another T destroys the older one's scene object. Derived types use
// OnSingletonCreate() where they would use OnCreate().
template <class T>
class SingletonPersistent : public platform::Behaviour {
  public:
    // The live instance: the recorded one, else one found in the loaded scenes, else a new one
    // on an object named "<T> (Singleton)" that survives scene loads.
    static T* Instance() {
        if (T* recorded = instance.get()) {
            return recorded;
        }
        platform::Engine& engine = platform::Engine::Current();
        if (T* found = engine.FindBehaviour<T>()) {
            instance = found;
            return found;
        }
        platform::SceneObject* holder = engine.CreateObject(TypeName() + " (Singleton)");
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
        T* older = instance.get();
        if (older && older != self) {
            engine().Destroy(older->gameObject());
        }
        instance = self;
        engine().DontDestroyOnLoad(gameObject());
        OnSingletonCreate();
    }

    static std::string TypeName() {
        int status = 0;
        std::unique_ptr<char, void (*)(void*)> demangled(
            abi::__cxa_demangle(typeid(T).name(), nullptr, nullptr, &status), std::free);
        std::string name = status == 0 && demangled ? demangled.get() : typeid(T).name();
        const size_t scope = name.rfind("::");
        return scope == std::string::npos ? name : name.substr(scope + 2);
    }
};
