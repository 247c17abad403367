#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace platform {

// A stored value keeps its type: int, float or string.
using KeyValue = std::variant<int, float, std::string>;

[[nodiscard]] std::string_view KeyValueTypeName(const KeyValue& value) noexcept;

// Keyed by std::string, looked up by std::string_view.
using KeyValueMap = std::map<std::string, KeyValue, std::less<>>;
// A change waiting to be saved: the new value, or nullopt for a deleted key.
using KeyValueChanges = std::map<std::string, std::optional<KeyValue>, std::less<>>;

}  // namespace platform
