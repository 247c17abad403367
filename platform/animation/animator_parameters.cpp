/*
 * Stores named, typed values in one map. Setters go through Slot, which creates a missing entry or
 * refuses a mismatched type, while getters go through Find, which never creates one. An entry has
 * separate fields for flag, number and integer; a setter writes just the field of its type, so the
 * others keep their zero defaults and the getters can rely on that.
 */
#include "platform/animation/animator_parameters.h"

#include "platform/core/log.h"

namespace platform {

AnimatorParameters::Value* AnimatorParameters::Slot(std::string_view name,
                                                    AnimatorParameterType type) {
    // The map's transparent comparator allows a lookup by string_view; a std::string is built only
    // when inserting.
    auto it = values_.find(name);
    if (it == values_.end()) {
        it = values_.emplace(std::string(name), Value{type}).first;
    }
    if (it->second.type != type) {
        LogWarning("animator: parameter \"" + std::string(name) + "\" has another type");
        return nullptr;
    }
    return &it->second;
}

const AnimatorParameters::Value* AnimatorParameters::Find(std::string_view name) const {
    auto it = values_.find(name);
    return it == values_.end() ? nullptr : &it->second;
}

void AnimatorParameters::SetBool(std::string_view name, bool value) {
    if (Value* v = Slot(name, AnimatorParameterType::Bool)) {
        v->flag = value;
    }
}

void AnimatorParameters::SetFloat(std::string_view name, float value) {
    if (Value* v = Slot(name, AnimatorParameterType::Float)) {
        v->number = value;
    }
}

void AnimatorParameters::SetInteger(std::string_view name, int value) {
    if (Value* v = Slot(name, AnimatorParameterType::Int)) {
        v->integer = value;
    }
}

void AnimatorParameters::SetTrigger(std::string_view name) {
    if (Value* v = Slot(name, AnimatorParameterType::Trigger)) {
        v->flag = true;
    }
}

void AnimatorParameters::ResetTrigger(std::string_view name) {
    // Resetting an unknown name creates it as an unset trigger, which fixes its type: a later
    // SetBool on that name is refused.
    if (Value* v = Slot(name, AnimatorParameterType::Trigger)) {
        v->flag = false;
    }
}

bool AnimatorParameters::GetBool(std::string_view name) const {
    const Value* v = Find(name);
    // No type check is needed, since flag stays false in Float and Int entries.
    return v && v->flag;
}

float AnimatorParameters::GetFloat(std::string_view name) const {
    const Value* v = Find(name);
    if (!v) {
        return 0.0f;
    }
    return v->type == AnimatorParameterType::Int ? static_cast<float>(v->integer) : v->number;
}

int AnimatorParameters::GetInteger(std::string_view name) const {
    const Value* v = Find(name);
    if (!v) {
        return 0;
    }
    // The cast drops the fraction towards zero, 2.9 to 2 and -2.9 to -2; the result must fit an
    // int. Bool and Trigger entries give their untouched integer, 0.
    return v->type == AnimatorParameterType::Float ? static_cast<int>(v->number) : v->integer;
}

std::optional<AnimatorParameterType> AnimatorParameters::TypeOf(std::string_view name) const {
    const Value* v = Find(name);
    return v ? std::optional(v->type) : std::nullopt;
}

}  // namespace platform
