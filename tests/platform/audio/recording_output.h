/*
 * Stands in for a real audio device by keeping one record per started voice and updating it on
 * later calls. Records stay in the list after a stop, so a test can read the whole history as well
 * as what is still live.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/audio/audio_output.h"

namespace platform {

// An output device that records what it was told, voice by voice.
class RecordingOutput final : public AudioOutput {
  public:
    struct Voice {
        std::string clip;
        bool loop = false;
        float volume = 0.0f;
        float pitch = 1.0f;
        bool paused = false;
        bool stopped = false;
    };

    [[nodiscard]] bool audible() const override { return true; }
    VoiceId Start(const std::shared_ptr<const AudioClip>& clip, bool loop, float volume,
                  float pitch, bool paused) override {
        voices.push_back(Voice{clip->name(), loop, volume, pitch, paused, false});
        // The id is the list size after the push, so ids count from 1 and the methods below
        // subtract one. An id that was never handed out makes at() throw.
        return voices.size();
    }
    void SetVolume(VoiceId voice, float volume) override { voices.at(voice - 1).volume = volume; }
    void SetPaused(VoiceId voice, bool paused) override { voices.at(voice - 1).paused = paused; }
    void Stop(VoiceId voice) override { voices.at(voice - 1).stopped = true; }
    void SetMasterVolume(float volume) override { master = volume; }

    // Voices started and not stopped: what the device is sounding or holding.
    [[nodiscard]] std::vector<Voice> Live() const {
        std::vector<Voice> live;
        for (const Voice& v : voices) {
            if (!v.stopped) {
                live.push_back(v);
            }
        }
        return live;
    }

    std::vector<Voice> voices;
    // Starts outside the range of a real volume, so a test can tell "never set" from "set to 0".
    float master = -1.0f;
};

}  // namespace platform
