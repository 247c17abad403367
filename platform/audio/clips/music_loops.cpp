// Two background loops, eight bars each. Tempos are chosen so that a beat is a whole number of
// samples; the arrangement wraps note tails round to the start, so the loops have no seam.
#include <array>
#include <vector>

#include "platform/audio/clips/clip_recipes.h"
#include "platform/audio/clips/finishing.h"
#include "platform/audio/synth/arrangement.h"
#include "platform/audio/synth/instruments.h"

namespace platform::clips {

using synth::Arrangement;
using synth::NoteHz;

namespace {

constexpr int kBeatsPerBar = 4;
constexpr int kBars = 8;

struct Chord {
    int root;                  // MIDI note of the bass
    std::array<int, 4> tones;  // MIDI notes voiced around middle C
};

struct MelodyNote {
    double beat;  // from the start of its bar
    int midi;
    double beats;
};

void AddMelody(Arrangement& music, const std::vector<std::vector<MelodyNote>>& bars, int firstBar,
               synth::Tone (*instrument)(double, double), float gain) {
    for (std::size_t bar = 0; bar < bars.size(); ++bar) {
        for (const MelodyNote& note : bars[bar]) {
            const double at = (firstBar + static_cast<double>(bar)) * kBeatsPerBar + note.beat;
            music.Add(at, instrument(NoteHz(note.midi), note.beats * music.beatSeconds()), gain,
                      0.1f);
        }
    }
}

}  // namespace

AudioClip MakeMenuMusic() {
    // Unhurried C major: Cmaj7, Am7, Fmaj7, G6 under a rippling mallet arpeggio; a bell melody
    // joins in the second half.
    Arrangement music(90.0);
    const std::array<Chord, 4> chords{{
        {48, {60, 64, 67, 71}},
        {45, {60, 64, 67, 69}},
        {41, {60, 64, 65, 69}},
        {43, {62, 64, 67, 71}},
    }};
    const std::array<int, 8> arpeggio{0, 1, 2, 3, 2, 1, 2, 1};
    for (int bar = 0; bar < kBars; ++bar) {
        const Chord& chord = chords[bar % 4];
        const double start = bar * kBeatsPerBar;
        const double barSeconds = kBeatsPerBar * music.beatSeconds();
        for (int i = 0; i < 4; ++i) {
            music.Add(start, synth::Pad(NoteHz(chord.tones[i]), barSeconds - 0.35), 0.09f,
                      -0.45f + 0.3f * static_cast<float>(i));
        }
        music.Add(start, synth::SoftBass(NoteHz(chord.root), 1.4 * music.beatSeconds()), 0.4f);
        music.Add(start + 2.5, synth::SoftBass(NoteHz(chord.root + 7), 1.2 * music.beatSeconds()),
                  0.3f);
        for (int step = 0; step < 8; ++step) {
            const int tone = chord.tones[arpeggio[step]] + 12;
            music.Add(start + 0.5 * step, synth::Marimba(NoteHz(tone), 0.55), 0.16f,
                      step % 2 == 0 ? -0.3f : 0.3f);
        }
    }
    AddMelody(music,
              {
                  {{0, 79, 1}, {1, 76, 1}, {2, 74, 0.5}, {2.5, 76, 1.5}},
                  {{0, 72, 1}, {1, 76, 1}, {2, 79, 2}},
                  {{0, 81, 1.5}, {1.5, 79, 0.5}, {2, 77, 1}, {3, 76, 1}},
                  {{0, 74, 2}, {2, 76, 0.5}, {2.5, 74, 1.5}},
              },
              4, &synth::Bell, 0.2f);
    return FinishLoop("music_menu", music.RenderLoop(kBars * kBeatsPerBar), kMusicPeak);
}

AudioClip MakeGameMusic() {
    // A light, bouncy F major: F, Dm, Bb, C with a soft kick, a shaker, plucked off-beat chords
    // and a mallet tune that answers itself in the second half.
    Arrangement music(105.0);
    const std::array<Chord, 4> chords{{
        {41, {60, 65, 69, 72}},
        {38, {62, 65, 69, 74}},
        {46, {62, 65, 70, 74}},
        {48, {60, 64, 67, 72}},
    }};
    for (int bar = 0; bar < kBars; ++bar) {
        const Chord& chord = chords[bar % 4];
        const double start = bar * kBeatsPerBar;
        const double beat = music.beatSeconds();
        for (int i = 0; i < 4; ++i) {
            music.Add(start, synth::Pad(NoteHz(chord.tones[i] - 12), 4 * beat - 0.35), 0.04f,
                      -0.3f + 0.2f * static_cast<float>(i));
        }
        for (int b = 0; b < kBeatsPerBar; ++b) {
            const int bassNote = chord.root + (b % 2 == 0 ? 0 : 7);
            music.Add(start + b, synth::SoftBass(NoteHz(bassNote), 0.7 * beat), 0.34f);
            if (b % 2 == 0) {
                music.Add(start + b, synth::SoftKick(), 0.42f);
            }
            music.Add(start + b + 0.5, synth::Shaker(static_cast<std::uint32_t>(bar * 8 + b)),
                      0.07f, 0.35f);
            if (b % 2 == 1) {
                for (int i = 1; i < 4; ++i) {
                    music.Add(start + b, synth::Pluck(NoteHz(chord.tones[i]), 0.3 * beat), 0.07f,
                              -0.35f);
                }
            }
        }
    }
    AddMelody(
        music,
        {
            {{0, 69, 0.5}, {0.5, 72, 0.5}, {1, 69, 1}, {2, 65, 0.5}, {2.5, 67, 0.5}, {3, 69, 1}},
            {{0, 65, 0.5}, {0.5, 69, 0.5}, {1, 74, 1}, {2, 72, 1}, {3, 69, 1}},
            {{0, 70, 1}, {1, 69, 0.5}, {1.5, 67, 0.5}, {2, 65, 1}, {3, 62, 1}},
            {{0, 64, 1}, {1, 67, 1}, {2, 72, 2}},
            {{0, 72, 0.5},
             {0.5, 69, 0.5},
             {1, 72, 0.5},
             {1.5, 77, 1.5},
             {3, 76, 0.5},
             {3.5, 74, 0.5}},
            {{0, 74, 1}, {1, 69, 1}, {2, 65, 1}, {3, 69, 1}},
            {{0, 74, 0.5}, {0.5, 72, 0.5}, {1, 70, 1}, {2, 69, 0.5}, {2.5, 67, 0.5}, {3, 65, 1}},
            {{0, 67, 1.5}, {1.5, 69, 0.5}, {2, 67, 1}, {3, 64, 1}},
        },
        0, &synth::Marimba, 0.3f);
    return FinishLoop("music_game", music.RenderLoop(kBars * kBeatsPerBar), kMusicPeak);
}

}  // namespace platform::clips
