#pragma once

#include "platform/core/color.h"
#include "platform/physics/box_collider.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/handle.h"
#include "platform/scene/scene_object.h"

namespace lotmanagement {

// Shows or hides an optional object of the lot (an unset reference is left alone).
inline void SetShown(const platform::Ref<platform::SceneObject>& object, bool shown) {
    if (object) {
        object->SetActive(shown);
    }
}

// A bought stand or point takes taps through its box collider; an unbought one does not.
inline void SetTappable(platform::SceneObject& object, bool tappable) {
    if (auto* collider = object.GetBehaviour<platform::BoxCollider>()) {
        collider->setEnabled(tappable);
    }
}

// Shows the flash plate of a stand or point in `color`; the caller hides it again later.
inline void ShowFlash(const platform::Ref<platform::SceneObject>& plate, platform::Color color) {
    if (!plate) {
        return;
    }
    if (auto* mesh = plate->GetBehaviour<platform::MeshRenderer>()) {
        mesh->color = color;
    }
    plate->SetActive(true);
}

}  // namespace lotmanagement
