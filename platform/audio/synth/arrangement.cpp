#include "platform/audio/synth/arrangement.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <system_error>
#include <thread>

#include "platform/audio/synth/stop_flag.h"

namespace platform::synth {
namespace {

// How many runs a long arrangement is split into: enough for a music loop to spread over the
// cores a phone has, few enough that each run is still a long stretch of work.
constexpr std::size_t kParts = 4;

// Rough rendering cost of a note: its length times its oscillators.
double CostOf(std::size_t frames, const Tone& tone) {
    return static_cast<double>(frames) *
           static_cast<double>(std::max<std::size_t>(1, tone.partials.size()));
}

// Runs job(0) .. job(count - 1) on up to as many threads as the machine has cores, the calling
// thread included; if no thread can be started the caller does them all.
template <typename Job>
void RunSpread(std::size_t count, const Job& job) {
    const std::size_t cores = std::max(1u, std::thread::hardware_concurrency());
    std::atomic<std::size_t> next{0};
    const std::atomic<bool>* stop = CurrentStopFlag();
    const auto work = [&] {
        const ScopedStopFlag sameStop(stop);
        for (std::size_t i = next++; i < count; i = next++) {
            job(i);
        }
    };
    std::vector<std::thread> helpers;
    for (std::size_t t = 1; t < std::min(cores, count); ++t) {
        try {
            helpers.emplace_back(work);
        } catch (const std::system_error&) {
            break;
        }
    }
    work();
    for (std::thread& helper : helpers) {
        helper.join();
    }
}

}  // namespace

std::size_t Arrangement::FrameOf(double beat) const {
    return static_cast<std::size_t>(std::llround(beat * beatSeconds() * kSampleRate));
}

void Arrangement::Add(double beat, const Tone& tone, float gain, float pan) {
    const std::size_t start = FrameOf(beat);
    const std::size_t frames =
        static_cast<std::size_t>(std::lround(tone.envelope.Length(tone.seconds) * kSampleRate));
    // After any note that starts no later, so equal starts keep the order they were added in.
    const auto at =
        std::upper_bound(notes_.begin(), notes_.end(), start,
                         [](std::size_t s, const Note& note) { return s < note.start; });
    notes_.insert(at, Note{start, frames, tone, gain, pan});
}

std::size_t Arrangement::EndFrame() const {
    std::size_t end = 0;
    for (const Note& note : notes_) {
        end = std::max(end, note.start + note.frames);
    }
    return end;
}

std::vector<std::size_t> Arrangement::PartBounds() const {
    double total = 0.0;
    for (const Note& note : notes_) {
        total += CostOf(note.frames, note.tone);
    }
    std::vector<std::size_t> bounds{0};
    double done = 0.0;
    for (std::size_t i = 0; i < notes_.size(); ++i) {
        const double share = total * static_cast<double>(bounds.size()) / kParts;
        if (done >= share && bounds.size() < kParts) {
            bounds.push_back(i);
        }
        done += CostOf(notes_[i].frames, notes_[i].tone);
    }
    bounds.push_back(notes_.size());
    return bounds;
}

Arrangement::Part Arrangement::RenderPart(std::size_t first, std::size_t last) const {
    Part part;
    if (first == last) {
        return part;
    }
    part.offset = notes_[first].start;
    for (std::size_t i = first; i < last && !StopRequested(); ++i) {
        const Note& note = notes_[i];
        const SampleBuffer audio = Render(note.tone);
        part.mix.GrowTo(note.start - part.offset + audio.frames());
        part.mix.Mix(audio, note.start - part.offset, note.gain, note.pan);
    }
    return part;
}

std::vector<Arrangement::Part> Arrangement::RenderParts() const {
    const std::vector<std::size_t> bounds = PartBounds();
    std::vector<Part> parts(bounds.size() - 1);
    RunSpread(parts.size(),
              [&](std::size_t p) { parts[p] = RenderPart(bounds[p], bounds[p + 1]); });
    return parts;
}

SampleBuffer Arrangement::RenderLoop(double beats) const {
    // Every part is folded onto the loop's length, which carries every tail past the end round
    // to the start (a stereo source mixes in unpanned, at gain 1).
    SampleBuffer loop(2, FrameOf(beats));
    for (Part& part : RenderParts()) {
        loop.Mix(part.mix, part.offset, 1.0f, 0.0f, true);
        part.mix = SampleBuffer(2, 0);
    }
    return loop;
}

SampleBuffer Arrangement::RenderOnce() const {
    SampleBuffer mix(2, EndFrame());
    for (Part& part : RenderParts()) {
        mix.Mix(part.mix, part.offset);
        part.mix = SampleBuffer(2, 0);
    }
    return mix;
}

}  // namespace platform::synth
