/*
 * Names a value's type from its position in the variant, so the cases must follow the order of
 * KeyValue's alternatives.
 */
#include "platform/core/key_value.h"

namespace platform {

std::string_view KeyValueTypeName(const KeyValue& value) noexcept {
    switch (value.index()) {
        case 0:
            return "int";
        case 1:
            return "float";
        default:
            return "string";
    }
}

}  // namespace platform
