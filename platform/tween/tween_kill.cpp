/*
 * Selects tweens by building a predicate over nodes and handing it to the tween system, which
 * applies it and supplies the result passed back.
 */
#include "platform/tween/tween.h"

#include <string>
#include <string_view>

#include "platform/scene/scene_object.h"
#include "platform/tween/tween_system.h"

// Killing and finding root tweens by target and by id.
namespace platform {

int Tween::Kill(const SceneObject* target, bool complete) {
    // A null object returns 0 without asking the system, so it cannot match tweens that have no
    // target.
    return target ? Kill(target->lifeToken(), complete) : 0;
}

int Tween::Kill(const LifeToken& target, bool complete) {
    return System().KillWhere([&](const TweenNode& t) { return t.target.Is(target); }, complete);
}

int Tween::KillById(std::string_view id, bool complete) {
    return System().KillWhere(
        [&](const TweenNode& t) {
            // Looks without creating attachments, so a search allocates none for tweens that lack
            // them.
            const TweenAttachments* a = t.attachmentsIfAny();
            const auto* text = a ? std::get_if<std::string>(&a->id) : nullptr;
            return text && *text == id;
        },
        complete);
}

int Tween::KillById(int id, bool complete) {
    return System().KillWhere(
        [&](const TweenNode& t) {
            const TweenAttachments* a = t.attachmentsIfAny();
            // Yields null when the id is text, so the number 7 does not match the id "7".
            const auto* number = a ? std::get_if<int>(&a->id) : nullptr;
            return number && *number == id;
        },
        complete);
}

int Tween::KillAll(bool complete) {
    return System().KillAll(complete);
}

bool Tween::IsTweening(const SceneObject* target) {
    if (!target) {
        return false;
    }
    const LifeToken life = target->lifeToken();
    return System().AnyWhere([&](const TweenNode& t) { return t.target.Is(life); });
}

}  // namespace platform
