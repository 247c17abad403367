#pragma once

#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/audio/audio_output.h"

struct Mix_Chunk;

namespace platform {

// Plays voices on the default audio device through SDL_mixer, one mixer channel per voice.
// Only one can be open at a time (the mixer is process-wide).
class SdlMixerOutput final : public AudioOutput {
  public:
    static constexpr int kChannels = 32;

    // Opens the device; nullptr, with the reason in failure, when it cannot.
    [[nodiscard]] static std::unique_ptr<SdlMixerOutput> Open(std::string& failure);
    ~SdlMixerOutput() override;

    [[nodiscard]] bool audible() const override { return true; }
    VoiceId Start(const std::shared_ptr<const AudioClip>& clip, bool loop, float volume,
                  float pitch, bool paused) override;
    void SetVolume(VoiceId voice, float volume) override;
    void SetPaused(VoiceId voice, bool paused) override;
    void Stop(VoiceId voice) override;
    void SetMasterVolume(float volume) override;

    // Clips (at one pitch each) the device holds ready to play.
    [[nodiscard]] std::size_t chunkCount() const noexcept { return chunks_.size(); }
    // Bytes of samples held beyond the clips themselves (conversions to the device format).
    [[nodiscard]] std::size_t convertedBytes() const noexcept;

  private:
    // A clip in the device format (stereo, 16-bit, 44.1 kHz) at one pitch: the clip's own
    // samples when they already are, else a converted copy. Freed once no channel plays it.
    struct DeviceChunk {
        std::shared_ptr<const AudioClip> clip;  // the mixer may be reading its samples
        std::vector<std::int16_t> converted;
        Mix_Chunk* chunk = nullptr;
    };
    using ChunkKey = std::pair<std::uint64_t, int>;  // clip id, pitch in hundredths

    SdlMixerOutput() = default;
    [[nodiscard]] static ChunkKey KeyOf(const AudioClip& clip, float pitch);
    DeviceChunk& ChunkFor(const std::shared_ptr<const AudioClip>& clip, float pitch, bool loop);
    // Frees every chunk but keep that no channel plays (a fading tail still plays).
    void DropIdleChunks(const ChunkKey& keep);
    // The channel still playing voice, or -1 when it ended or never got one.
    [[nodiscard]] int ChannelOf(VoiceId voice) const;

    std::map<ChunkKey, DeviceChunk> chunks_;
    std::unordered_map<VoiceId, int> channels_;
    std::vector<VoiceId> channelOwners_ = std::vector<VoiceId>(kChannels, 0);
    VoiceId nextVoice_ = 1;
};

}  // namespace platform
