/*
 * Two behaviours that start a routine in OnStart and let it switch on a list of scene objects in
 * list order, spread over real seconds.
 */
#include "parkingjam/enable_components.h"

#include "platform/scene/engine.h"

namespace parkingjam {

void EnableComponentsInOrder::OnStart() {
    StartRoutine(EnableAll());
}

platform::Routine EnableComponentsInOrder::EnableAll() {
    co_await platform::WaitRealSeconds(delayValue);
    for (const auto& entry : componentsToEnableWithDelay) {
        if (platform::SceneObject* o = entry.get()) {
            o->SetActive(true);
            // The wait sits inside the check, so a missing entry adds no pause.
            co_await platform::WaitRealSeconds(delayValue);
        }
    }
    co_await platform::NextFrame();
}

void ActiveComponents::OnStart() {
    StartRoutine(EnableAll());
}

platform::Routine ActiveComponents::EnableAll() {
    for (const auto& entry : componentsToEnableWithDelay) {
        // Every entry is expected; one that has gone is passed over rather than crashing.
        if (platform::SceneObject* o = entry.get()) {
            o->SetActive(true);
        }
        co_await platform::WaitRealSeconds(delayValue);
    }
    // With three entries this is the fourth wait; the object goes after it.
    co_await platform::WaitRealSeconds(delayValue);
    engine().Destroy(gameObject());
}

}  // namespace parkingjam
