#pragma once

// Where each engine system runs within every system step of a frame (Engine::Frame), lowest
// first; systems with equal values keep the order they were added in. This is the one list of
// that order: a system's order() returns its entry here.
namespace platform::system_order {

// Polls first, so every other system sees this frame's input.
inline constexpr int kInput = -1000;
// Routes pointers to the interface right after input, before anything reacts to them.
inline constexpr int kInterface = -900;
// Physics, tweens, the simulated ad networks and consent form.
inline constexpr int kDefault = 0;
// Sound positions advance after input polling and interface events.
inline constexpr int kAudio = 100;
// Last, so that everything else has moved before the frame is drawn.
inline constexpr int kRender = 1000;

static_assert(kInput < kInterface && kInterface < kDefault && kDefault < kAudio && kAudio < kRender,
              "the list reads in frame order");

}  // namespace platform::system_order
