#pragma once

#include <vector>

#include "platform/scene/behaviour.h"
#include "platform/scene/handle.h"
#include "platform/scene/scene_object.h"

namespace platform {

// Calls deliver(b) for every enabled behaviour of `object` and, when it is another object, of
// `bodyObject` (the object of the rigid body a collider hangs below). The recipients are listed
// before the first call, and each is checked again before its own, so hooks may add, disable or
// destroy behaviours and objects. Objects being destroyed receive nothing.
template <class Deliver>
void DeliverToObjects(SceneObject* object, SceneObject* bodyObject, Deliver&& deliver) {
    std::vector<Ref<Behaviour>> recipients;
    auto collect = [&](SceneObject* o) {
        if (!o || o->isDestroyed()) {
            return;
        }
        for (const auto& b : o->behaviours()) {
            recipients.emplace_back(b.get());
        }
    };
    collect(object);
    if (bodyObject != object) {
        collect(bodyObject);
    }
    for (const Ref<Behaviour>& ref : recipients) {
        Behaviour* b = ref.get();
        if (b && b->isActiveAndEnabled() && !b->object().isDestroyed()) {
            deliver(*b);
        }
    }
}

}  // namespace platform
