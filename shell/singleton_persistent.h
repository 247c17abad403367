#pragma once

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>

#include "platform/scene/engine.h"
#include "platform/scene/single_instance.h"

// Base behaviour for a type T of which one instance survives scene loads. The newest instance
// wins: creating another T destroys the older one's scene object. Derived types use
// OnSingletonCreate() where they would use OnCreate().
template <class T>
class SingletonPersistent
    : public platform::SingleInstance<T, platform::DuplicateRule::KeepNewest, true> {
  public:
    // The live instance: the registered one, else one found in the loaded scenes, else a new one
    // on an object named "<T> (Singleton)" that survives scene loads.
    static T* Instance() {
        if (T* registered = SingletonPersistent::instance) {
            return registered;
        }
        platform::Engine& engine = platform::Engine::Current();
        if (T* found = engine.FindBehaviour<T>()) {
            return found;
        }
        platform::SceneObject* holder = engine.CreateObject(TypeName() + " (Singleton)");
        return holder->AddBehaviour<T>();
    }

  private:
    static std::string TypeName() {
        int status = 0;
        std::unique_ptr<char, void (*)(void*)> demangled(
            abi::__cxa_demangle(typeid(T).name(), nullptr, nullptr, &status), std::free);
        std::string name = status == 0 && demangled ? demangled.get() : typeid(T).name();
        const size_t scope = name.rfind("::");
        return scope == std::string::npos ? name : name.substr(scope + 2);
    }
};
