#pragma once
// Plays through the sound device with SDL_mixer: one-shots on any free general channel (so
// many effects overlap; with all busy a new one is dropped), looping sounds (the music,
// ambient loops) first on channels kept for them, so a burst of effects never starves them.
// Clips are converted to the device's format once and kept for the life of the backend: a
// clip of samples at its first play, an Ogg Vorbis effect ahead of it on a worker (Prepare;
// ClipDecoder). An Ogg Vorbis clip from kStreamFromSeconds on (the music) plays as SDL_mixer's
// music instead, decoded as it sounds; there is one such stream, so a second one started
// replaces the first.
#include <SDL_mixer.h>

#include <array>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/internal/AudioBackend.h"
#include "engine/internal/ClipDecoder.h"

namespace eng {

class MixerAudioBackend : public AudioBackend {
public:
    static constexpr int kChannels = 32;
    static constexpr int kLoopChannels = 4;  // the first channels, kept for looping sounds
    static constexpr float kStreamFromSeconds = 8.0f;

    // Opens the device; null with the reason in `error` when it cannot be opened.
    static std::unique_ptr<MixerAudioBackend> Open(std::string& error);
    ~MixerAudioBackend() override;
    MixerAudioBackend(const MixerAudioBackend&) = delete;
    // For a process about to end: backends destroyed from now on silence the device and leave
    // it to the end of the process instead of closing it. Closing waits two buffers (46 ms)
    // on SDL's audio thread for a device that is silent already; the system closes it anyway.
    static void LeaveDeviceToProcessEnd() { leaveDevice_ = true; }
    MixerAudioBackend& operator=(const MixerAudioBackend&) = delete;

    VoiceId Play(const std::shared_ptr<AudioClip>& clip, float volume, bool loop) override;
    void Stop(VoiceId voice) override;
    bool IsPlaying(VoiceId voice) const override;
    void SetVolume(VoiceId voice, float volume) override;
    void Prepare(const std::shared_ptr<AudioClip>& clip) override;
    bool silent() const override { return false; }

private:
    MixerAudioBackend() = default;
    static inline bool leaveDevice_ = false;
    static bool Streams(const AudioClip& clip);
    struct Chunk {
        std::shared_ptr<AudioClip> clip;  // kept while its chunk may play
        std::vector<Uint8> pcm;           // in the device's format; empty when SDL_mixer decoded it
        Mix_Chunk* chunk = nullptr;
    };
    Mix_Chunk* ChunkFor(const std::shared_ptr<AudioClip>& clip);
    VoiceId PlayStream(const std::shared_ptr<AudioClip>& clip, float volume, bool loop);
    // Looping sounds take a kept channel if one is free; everything else a general one.
    int FreeChannel(bool loop) const;
    int ChannelOf(VoiceId voice) const;
    VoiceId Own(int channel);  // a new voice id for what the channel now plays

    std::unordered_map<const AudioClip*, Chunk> chunks_;
    // Opened on first play; a Mix_Music keeps its file open to read as it plays.
    std::unordered_map<const AudioClip*, std::pair<std::shared_ptr<AudioClip>, Mix_Music*>> streams_;
    static constexpr int kStreamChannel = kChannels;  // the voice id's channel of the stream
    std::array<VoiceId, kChannels + 1> owners_{};     // the voice each channel plays
    VoiceId serial_ = 0;
    std::unique_ptr<ClipDecoder> decoder_ = std::make_unique<ClipDecoder>();
};

}  // namespace eng
