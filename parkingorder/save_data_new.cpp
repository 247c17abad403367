#include "parkingorder/save_data_new.h"

#include "platform/scene/engine.h"

namespace parkingorder {

namespace {
// A checked reference: it reads as null once its object is gone with an old engine.
platform::Ref<SaveData_New> instance;
}  // namespace

SaveData_New* SaveData_New::Instance() {
    if (SaveData_New* live = instance.get()) {
        return live;
    }
    platform::Engine& engine = platform::Engine::Current();
    platform::SceneObject* data = engine.CreateObject("Data");
    engine.DontDestroyOnLoad(data);
    instance = data->AddBehaviour<SaveData_New>();
    return instance.get();
}

}  // namespace parkingorder
