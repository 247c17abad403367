/*
 * Reads and sets tile positions, passes taps on to the level, and animates the scale of tiles. A
 * tap goes from the button through OnClicked to the LevelController two parents up, provided
 * isClickable and isActive are both set. The scale routines take one step per frame on their own
 * object.
 */
#include "tilematch/tilebar/tile.h"

#include "platform/scene/time.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "tilematch/tilebar/level_controller.h"

namespace tilematch::tilebar {

glm::vec2 LocalXY(const platform::SceneObject& object) {
    const auto* rect = object.GetBehaviour<platform::RectTransform>();
    return rect ? rect->anchoredPosition : glm::vec2(0.0f);
}

void SetLocalXY(platform::SceneObject& object, glm::vec2 at) {
    if (auto* rect = object.GetBehaviour<platform::RectTransform>()) {
        rect->anchoredPosition = at;
    }
}

glm::vec2 CanvasXY(const platform::SceneObject& object) {
    glm::vec2 sum{0.0f};
    for (const platform::SceneObject* o = &object; o; o = o->parent()) {
        sum += LocalXY(*o);
    }
    return sum;
}

void Tile::OnStart() {
    const glm::vec2 at = LocalXY(object());
    x = at.x;
    y = at.y;
    // Placeholders are Tiles built without a button or a shadow.
    if (button) {
        button->onClick.AddListener([this] { OnClicked(); });
    }
}

void Tile::OnClicked() {
    if (!isClickable || !isActive) {
        return;
    }
    // Expects the chain tile, floor, board: a tile hung elsewhere finds no controller and its tap
    // does nothing.
    platform::SceneObject* floor = object().parent();
    platform::SceneObject* root = floor ? floor->parent() : nullptr;
    if (auto* controller = root ? root->GetBehaviour<LevelController>() : nullptr) {
        controller->PutTileToBar(this);
    }
}

void Tile::SetClickAble(bool clickable) {
    isClickable = clickable;
    if (shadow) {
        shadow->SetActive(!clickable);
    }
}

void ScaleTransision::OnEnable() {
    if (growOnActivation) {
        StartRoutine(Grow());
    }
}

void ScaleTransision::Disable() {
    StartRoutine(Shrink());
}

platform::Routine ScaleTransision::Grow() {
    // Rises by 5 per second: frames of 0.05 s give about 0, 0.25, 0.5, 0.75, then a last step that
    // sets exactly 1 whatever the overshoot.
    for (float e = 0.0f;; e += 5.0f * platform::Time::deltaTime()) {
        if (e >= 1.0f) {
            object().setLocalScale(glm::vec3(1.0f));
            co_return;
        }
        object().setLocalScale(glm::vec3(e));
        co_await platform::NextFrame();
    }
}

platform::Routine ScaleTransision::Shrink() {
    for (float e = 1.0f;; e -= 5.0f * platform::Time::deltaTime()) {
        if (e <= 0.0f) {
            object().setLocalScale(glm::vec3(0.0f));
            // Activating the object again runs OnEnable, which grows it back from 0 if
            // growOnActivation is set.
            object().SetActive(false);
            co_return;
        }
        object().setLocalScale(glm::vec3(e));
        co_await platform::NextFrame();
    }
}

}  // namespace tilematch::tilebar
