#include "view/timed_switch_off.h"

void AutoDeactivate::Deactivate() {
    object().SetActive(false);
}

void AutoDeactivate::OnEnable() {
    CancelInvoke("Deactivate");  // a call left from an earlier activation must not cut this one
    Invoke("Deactivate", timer, [this] { Deactivate(); });
}

void DisableDelay::delay() {
    object().SetActive(false);
}

void DisableDelay::OnStart() {
    Invoke("delay", kDelaySeconds, [this] { delay(); });
}
