#pragma once
// What the audio system plays through: the sound device (SDL_mixer) or nothing at all (the
// null backend, which still keeps time so that is-playing behaves as with a device).
#include <cstdint>
#include <memory>

namespace eng {

class AudioClip;

using VoiceId = uint64_t;  // one playing sound; 0 is none

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    // 0 when nothing could be started (no free channel).
    virtual VoiceId Play(const std::shared_ptr<AudioClip>& clip, float volume, bool loop) = 0;
    virtual void Stop(VoiceId voice) = 0;
    virtual bool IsPlaying(VoiceId voice) const = 0;
    virtual void SetVolume(VoiceId voice, float volume) = 0;
    // A clip the game will play: the backend may get it ready ahead of its first play.
    virtual void Prepare(const std::shared_ptr<AudioClip>& /*clip*/) {}
    // Called once per frame with the frame's game time.
    virtual void Advance(float /*gameSeconds*/) {}
    virtual bool silent() const = 0;
};

}  // namespace eng
