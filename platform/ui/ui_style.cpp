/*
 * Supplies one shared, read-only style made from the struct's defaults.
 */
#include "platform/ui/ui_style.h"

namespace platform {

const UiStyle& ReferenceUiStyle() {
    static const UiStyle style;
    return style;
}

}  // namespace platform
