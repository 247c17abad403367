/*
 * Lets code click a button, checking its state before invoking listeners.
 */
#include "platform/ui/button.h"

namespace platform {

void Button::Click() {
    if (isActiveAndEnabled() && IsInteractable()) {
        onClick.Invoke();
    }
}

}  // namespace platform
