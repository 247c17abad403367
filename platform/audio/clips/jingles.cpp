// End-of-level tunes: bright and major for a win, gently falling for a loss (a shrug, not a
// punishment).
#include "platform/audio/clips/clip_recipes.h"
#include "platform/audio/clips/finishing.h"
#include "platform/audio/synth/arrangement.h"
#include "platform/audio/synth/instruments.h"

namespace platform::clips {

using synth::Arrangement;
using synth::Curve;
using synth::NoteHz;

AudioClip MakeWin() {
    Arrangement tune(150.0);            // a beat is 0.4 s
    const int rising[] = {72, 76, 79};  // C5 E5 G5
    for (int i = 0; i < 3; ++i) {
        const float pan = -0.3f + 0.3f * static_cast<float>(i);
        tune.Add(0.5 * i, synth::Bell(NoteHz(rising[i]), 0.45), 0.45f, pan);
        tune.Add(0.5 * i, synth::Marimba(NoteHz(rising[i] - 12), 0.3), 0.3f, pan);
    }
    // The landing: a ringing C major chord under the top C, and a small sparkle.
    const int chord[] = {72, 76, 79, 84};
    for (int i = 0; i < 4; ++i) {
        tune.Add(1.5, synth::Bell(NoteHz(chord[i]), 1.1), i == 3 ? 0.45f : 0.25f,
                 -0.3f + 0.2f * static_cast<float>(i));
    }
    tune.Add(1.5, synth::SoftBass(NoteHz(48), 0.7), 0.4f);
    tune.Add(1.75, synth::Bell(NoteHz(96), 0.5), 0.12f, 0.4f);
    tune.Add(2.0, synth::Bell(NoteHz(91), 0.45), 0.1f, -0.4f);
    return FinishEffect("win", tune.RenderOnce(), kEffectPeak);
}

AudioClip MakeLose() {
    Arrangement tune(120.0);             // a beat is 0.5 s
    const int falling[] = {67, 66, 65};  // G4 F#4 F4
    for (int i = 0; i < 3; ++i) {
        tune.Add(0.6 * i, synth::Pluck(NoteHz(falling[i]), 0.42), 0.5f);
        tune.Add(0.6 * i, synth::Marimba(NoteHz(falling[i] - 12), 0.3), 0.25f);
    }
    // The last note sags in pitch and wobbles a little as it fades.
    synth::Tone last = synth::Pluck(NoteHz(64), 0.85);  // E4
    last.pitchHz = Curve{{0.0, NoteHz(64)}, {0.55, NoteHz(64)}, {1.0, NoteHz(63.2)}};
    last.vibratoHz = 5.0f;
    last.vibratoSemitones = 0.2f;
    last.envelope = {.attack = 0.01f, .decay = 0.3f, .sustain = 0.45f, .release = 0.35f};
    last.seconds = 0.55;
    tune.Add(1.8, last, 0.55f);
    tune.Add(1.8, synth::SoftBass(NoteHz(40), 0.6), 0.35f);
    return FinishEffect("lose", tune.RenderOnce(), kEffectPeak);
}

}  // namespace platform::clips
