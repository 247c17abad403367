#include "platform/audio/sdl_mixer_output.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <span>
#include <thread>

namespace platform {
namespace {

bool g_open = false;

// Closing a device, SDL lets its mixing thread sleep out two buffers of drain (about 50 ms). With
// every channel halted there is nothing left to hear, so the close runs on a thread of its own and
// only a later Open waits for it: an exiting program does not. Never destroyed, since a thread
// still running at exit must not be.
std::thread* g_closing = nullptr;

void FinishPendingClose() {
    if (g_closing) {
        g_closing->join();
        delete g_closing;
        g_closing = nullptr;
        SDL_QuitSubSystem(SDL_INIT_AUDIO);  // here, as SDL's subsystem counts are not thread-safe
    }
}

constexpr int kStopFadeMilliseconds = 12;

int MixerVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

// Resamples clip to stereo at rate pitch with linear interpolation; a looping clip
// interpolates across its wrap so the loop stays seamless.
std::vector<std::int16_t> ToDeviceFormat(const AudioClip& clip, float pitch, bool loop) {
    const auto in = clip.samples();
    const std::size_t frames = clip.frameCount();
    const int channels = clip.channels();
    const double rate = std::clamp(static_cast<double>(pitch), 0.05, 4.0);
    const auto outFrames = static_cast<std::size_t>(static_cast<double>(frames) / rate);
    std::vector<std::int16_t> out(outFrames * 2);
    for (std::size_t j = 0; j < outFrames; ++j) {
        const double position = static_cast<double>(j) * rate;
        const auto i0 = std::min(static_cast<std::size_t>(position), frames - 1);
        const std::size_t i1 = i0 + 1 < frames ? i0 + 1 : (loop ? 0 : i0);
        const double k = position - static_cast<double>(i0);
        for (int c = 0; c < 2; ++c) {
            const int from = channels == 1 ? 0 : c;
            const double a = in[i0 * channels + from];
            const double b = in[i1 * channels + from];
            out[j * 2 + c] = static_cast<std::int16_t>(std::lround(a + (b - a) * k));
        }
    }
    return out;
}

}  // namespace

std::unique_ptr<SdlMixerOutput> SdlMixerOutput::Open(std::string& failure) {
    FinishPendingClose();
    if (g_open) {
        failure = "the audio device is already in use by another engine";
        return nullptr;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        failure = SDL_GetError();
        return nullptr;
    }
    // No format changes allowed: SDL converts for the device, so our chunks are always
    // stereo 16-bit at 44.1 kHz.
    if (Mix_OpenAudioDevice(AudioClip::kSampleRate, AUDIO_S16SYS, 2, 1024, nullptr, 0) != 0) {
        failure = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_AllocateChannels(kChannels);
    // SDL_mixer marks a pause with the tick it began, so a pause in SDL's first millisecond
    // (tick 0) would not hold: at most a millisecond's wait, once per process.
    while (SDL_GetTicks() == 0) {
        SDL_Delay(1);
    }
    g_open = true;
    return std::unique_ptr<SdlMixerOutput>(new SdlMixerOutput());
}

SdlMixerOutput::~SdlMixerOutput() {
    Mix_HaltChannel(-1);
    for (auto& [key, chunk] : chunks_) {
        Mix_FreeChunk(chunk.chunk);
    }
    g_closing = new std::thread([] { Mix_CloseAudio(); });
    g_open = false;
}

SdlMixerOutput::ChunkKey SdlMixerOutput::KeyOf(const AudioClip& clip, float pitch) {
    return {clip.id(), static_cast<int>(std::lround(pitch * 100.0f))};
}

SdlMixerOutput::DeviceChunk& SdlMixerOutput::ChunkFor(const std::shared_ptr<const AudioClip>& clip,
                                                      float pitch, bool loop) {
    const ChunkKey key = KeyOf(*clip, pitch);
    auto [it, added] = chunks_.try_emplace(key);
    DeviceChunk& entry = it->second;
    if (added) {
        entry.clip = clip;
        std::span<const std::int16_t> samples = clip->samples();
        if (clip->channels() != 2 || key.second != 100) {
            entry.converted = ToDeviceFormat(*clip, static_cast<float>(key.second) / 100.0f, loop);
            samples = entry.converted;
        }
        // The mixer only reads a chunk's samples.
        entry.chunk =
            Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(const_cast<std::int16_t*>(samples.data())),
                              static_cast<Uint32>(samples.size() * sizeof(std::int16_t)));
    }
    return entry;
}

void SdlMixerOutput::DropIdleChunks(const ChunkKey& keep) {
    std::vector<const Mix_Chunk*> playing;
    for (int channel = 0; channel < kChannels; ++channel) {
        if (Mix_Playing(channel)) {
            playing.push_back(Mix_GetChunk(channel));
        }
    }
    for (auto it = chunks_.begin(); it != chunks_.end();) {
        const bool idle =
            std::find(playing.begin(), playing.end(), it->second.chunk) == playing.end();
        if (idle && it->first != keep) {
            Mix_FreeChunk(it->second.chunk);
            it = chunks_.erase(it);
        } else {
            ++it;
        }
    }
}

std::size_t SdlMixerOutput::convertedBytes() const noexcept {
    std::size_t bytes = 0;
    for (const auto& [key, chunk] : chunks_) {
        bytes += chunk.converted.size() * sizeof(std::int16_t);
    }
    return bytes;
}

VoiceId SdlMixerOutput::Start(const std::shared_ptr<const AudioClip>& clip, bool loop, float volume,
                              float pitch, bool paused) {
    const VoiceId voice = nextVoice_++;
    if (!clip || clip->frameCount() == 0) {
        return voice;
    }
    DropIdleChunks(KeyOf(*clip, pitch));
    DeviceChunk& entry = ChunkFor(clip, pitch, loop);
    const int channel = Mix_GroupAvailable(-1);
    if (!entry.chunk || channel < 0) {
        return voice;  // all channels busy: this voice is tracked but not heard
    }
    // Silent until set up, so that neither a stale channel volume nor a start that should be
    // paused is ever heard.
    Mix_Volume(channel, 0);
    if (Mix_PlayChannel(channel, entry.chunk, loop ? -1 : 0) < 0) {
        return voice;
    }
    if (paused) {
        Mix_Pause(channel);
    }
    Mix_Volume(channel, MixerVolume(volume));
    if (VoiceId previous = channelOwners_[channel]) {
        channels_.erase(previous);  // it ended on its own; the channel is reused
    }
    channelOwners_[channel] = voice;
    channels_[voice] = channel;
    return voice;
}

int SdlMixerOutput::ChannelOf(VoiceId voice) const {
    auto it = channels_.find(voice);
    return it == channels_.end() ? -1 : it->second;
}

void SdlMixerOutput::SetVolume(VoiceId voice, float volume) {
    if (const int channel = ChannelOf(voice); channel >= 0) {
        Mix_Volume(channel, MixerVolume(volume));
    }
}

void SdlMixerOutput::SetPaused(VoiceId voice, bool paused) {
    if (const int channel = ChannelOf(voice); channel >= 0) {
        paused ? Mix_Pause(channel) : Mix_Resume(channel);
    }
}

void SdlMixerOutput::Stop(VoiceId voice) {
    const int channel = ChannelOf(voice);
    if (channel < 0) {
        return;
    }
    if (Mix_Paused(channel)) {
        Mix_HaltChannel(channel);  // silent already; a fade would never advance
    } else {
        Mix_FadeOutChannel(channel, kStopFadeMilliseconds);
    }
    channels_.erase(voice);
    channelOwners_[channel] = 0;
}

void SdlMixerOutput::SetMasterVolume(float volume) {
    Mix_MasterVolume(MixerVolume(volume));
}

}  // namespace platform
