/*
 * Builds clips from raw samples, holding them to one or two channels and whole frames, and numbers
 * them.
 */
#include "platform/audio/audio_clip.h"

#include <atomic>

namespace platform {
namespace {
// Atomic because clips can be made on several threads at once and each needs its own number.
std::atomic<std::uint64_t> g_nextClipId{1};
}  // namespace

AudioClip::AudioClip(std::string name, int channels, std::vector<std::int16_t> samples,
                     bool loopable)
    : name_(std::move(name)),
      channels_(channels == 2 ? 2 : 1),
      samples_(std::move(samples)),
      loopable_(loopable),
      id_(g_nextClipId.fetch_add(1)) {
    // Five stereo samples are cut to four, so frameCount divides evenly.
    samples_.resize(samples_.size() - samples_.size() % channels_);  // whole frames only
}

}  // namespace platform
