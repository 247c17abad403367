#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

enum class AnimatorParameterType { Bool, Float, Int, Trigger };

// The named values an animator's transitions look at. A parameter comes into being with the
// type of its first Set; a Set of another type later is refused with a warning. Reading a
// missing parameter answers false or 0.
class AnimatorParameters {
  public:
    void SetBool(std::string_view name, bool value);
    void SetFloat(std::string_view name, float value);
    void SetInteger(std::string_view name, int value);
    // A trigger stays set until a transition (or a trigger motion) consumes it, or ResetTrigger.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);

    // For a trigger: whether it is set.
    [[nodiscard]] bool GetBool(std::string_view name) const;
    // An integer parameter reads as a float too, and a float as its integer part.
    [[nodiscard]] float GetFloat(std::string_view name) const;
    [[nodiscard]] int GetInteger(std::string_view name) const;
    [[nodiscard]] std::optional<AnimatorParameterType> TypeOf(std::string_view name) const;

  private:
    struct Value {
        AnimatorParameterType type;
        bool flag = false;  // bools and triggers
        float number = 0.0f;
        int integer = 0;
    };
    // The parameter's value, created with type when new; nullptr when it has another type.
    Value* Slot(std::string_view name, AnimatorParameterType type);
    [[nodiscard]] const Value* Find(std::string_view name) const;

    std::map<std::string, Value, std::less<>> values_;
};

}  // namespace platform
