/*
 * Turns an impact request into a rumble and a log entry, both kept in one process-wide state
 * created on first use. Impact stamps a pulse with the current engine's clock, plays it on the
 * device and appends it to the record. The device is looked up by the first enabled impact, unless
 * SetDevice has already chosen one. Nothing here takes a lock, so calls must stay on one thread.
 */
#include "platform/haptics/haptics.h"

#include "platform/haptics/sdl_haptic_device.h"
#include "platform/scene/engine.h"

namespace platform {
namespace {

struct HapticsState {
    bool enabled = true;
    // Tells "not looked up yet" from "looked up, none found"; a null device alone could mean
    // either.
    bool deviceChosen = false;  // looked up, or set by SetDevice
    std::unique_ptr<HapticDevice> device;
    std::deque<HapticPulse> pulses;
};

// Never destroyed: the device must not be closed after SDL itself has shut down at exit.
HapticsState& State() {
    static auto* state = new HapticsState();
    return *state;
}

HapticDevice* Device() {
    HapticsState& state = State();
    if (!state.deviceChosen) {
        // Set before the result is known, so a failed search is not repeated on every impact.
        state.deviceChosen = true;
        state.device = SdlHapticDevice::Open();
    }
    return state.device.get();
}

}  // namespace

void Haptics::Impact(ImpactStyle style) {
    HapticsState& state = State();
    if (!state.enabled) {
        return;
    }
    HapticPulse pulse;
    pulse.style = style;
    if (const Engine* engine = Engine::CurrentOrNull()) {
        pulse.frame = engine->clock().frameCount;
        pulse.time = engine->clock().unscaledTime;
    }
    if (HapticDevice* device = Device()) {
        const ImpactFeel feel = FeelOf(style);
        pulse.felt = device->Rumble(feel.strength, feel.milliseconds);
    }
    // Dropping the oldest first keeps the size at 1000 or less: impact 1001 pushes out impact 1.
    if (state.pulses.size() >= kPulseCapacity) {
        state.pulses.pop_front();
    }
    state.pulses.push_back(pulse);
}

void Haptics::SetEnabled(bool enabled) {
    State().enabled = enabled;
}
bool Haptics::IsEnabled() {
    return State().enabled;
}
const std::deque<HapticPulse>& Haptics::Pulses() {
    return State().pulses;
}
void Haptics::ClearPulses() {
    State().pulses.clear();
}

void Haptics::SetDevice(std::unique_ptr<HapticDevice> device) {
    HapticsState& state = State();
    // The previous device is destroyed here, which closes it.
    state.device = std::move(device);
    state.deviceChosen = true;
}

void Haptics::ResetForTesting() {
    HapticsState& state = State();
    state.enabled = true;
    state.pulses.clear();
    state.device.reset();
    state.deviceChosen = false;
}

}  // namespace platform
