/*
 * Play sends a clip either to the single music stream or to a mixer channel, and both ways end in
 * Own, which stamps the channel with a fresh voice id. Stop, IsPlaying and SetVolume turn that id
 * back into a channel through ChannelOf, which refuses it once the channel has a newer owner. The
 * chunk and stream maps are keyed by clip address and hold the clip's shared pointer as well, so
 * an address cannot be reused by another clip while its entry exists.
 */
#include "engine/internal/MixerAudioBackend.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <mutex>

#include "engine/audio/AudioClip.h"

namespace eng {
namespace {

constexpr int kFrequency = 44100;
constexpr int kDeviceChannels = 2;
constexpr int kBufferFrames = 1024;  // ~23 ms: short enough for taps to feel immediate
constexpr int kChannelBits = 8;      // a voice id is serial << kChannelBits | channel

// Clamps, then rounds to the nearest step of SDL_mixer's 0 to 128 scale: 0.3 gives 38.4 + 0.5, cut
// to 38.
int MixVolume(float volume) { return static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f); }

}  // namespace

std::unique_ptr<MixerAudioBackend> MixerAudioBackend::Open(std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    if (Mix_OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, kDeviceChannels, kBufferFrames) != 0) {
        error = Mix_GetError();
        // Undoes the init above, so a failed open leaves SDL's subsystem count as it was.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_AllocateChannels(kChannels);
    return std::unique_ptr<MixerAudioBackend>(new MixerAudioBackend());
}

MixerAudioBackend::~MixerAudioBackend() {
    decoder_.reset();  // its worker decodes through the device's format
    // Playback stops before anything is freed, because the mixer reads the chunks from SDL's audio
    // thread.
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    // For a chunk made by Mix_QuickLoad_RAW this frees the descriptor alone; its samples belong to
    // the entry's pcm vector.
    for (auto& [clip, c] : chunks_) Mix_FreeChunk(c.chunk);
    for (auto& [clip, s] : streams_) Mix_FreeMusic(s.second);
    // Halted, with nothing left to play, the device only mixes silence until the end.
    if (leaveDevice_) return;
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool MixerAudioBackend::Streams(const AudioClip& clip) {
    return !clip.encodedFile().empty() && clip.length() >= kStreamFromSeconds;
}

void MixerAudioBackend::Prepare(const std::shared_ptr<AudioClip>& clip) {
    if (clip && !clip->encodedFile().empty() && !Streams(*clip) && !chunks_.contains(clip.get())) {
        decoder_->Queue(clip);
    }
}

Mix_Chunk* MixerAudioBackend::ChunkFor(const std::shared_ptr<AudioClip>& clip) {
    if (auto it = chunks_.find(clip.get()); it != chunks_.end()) return it->second.chunk;
    if (!clip->encodedFile().empty()) {
        Mix_Chunk* chunk = decoder_->Take(clip);
        // A null is not stored, so the next play of the clip asks the decoder again.
        if (chunk == nullptr) return nullptr;
        return chunks_.emplace(clip.get(), Chunk{clip, {}, chunk}).first->second.chunk;
    }
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&frequency, &format, &channels);
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, static_cast<Uint8>(clip->channels()), clip->frequency(), format,
                          static_cast<Uint8>(channels), frequency) < 0) {
        return nullptr;
    }
    const size_t bytes = clip->samples().size() * sizeof(int16_t);
    // SDL converts in place, so the buffer must hold the largest intermediate size: 1000 bytes
    // with a len_mult of 4 need 4000.
    Chunk c{clip, std::vector<Uint8>(bytes * std::max(1, cvt.len_mult)), nullptr};
    std::memcpy(c.pcm.data(), clip->samples().data(), bytes);
    cvt.buf = c.pcm.data();
    cvt.len = static_cast<int>(bytes);
    if (cvt.needed && SDL_ConvertAudio(&cvt) < 0) return nullptr;
    // len_cvt is the size really produced; without the cut the chunk would play leftover bytes
    // after the sound.
    c.pcm.resize(cvt.needed ? static_cast<size_t>(cvt.len_cvt) : bytes);
    // The chunk points into pcm without copying it. Moving the entry into the map keeps the
    // vector's storage, so the pointer stays valid, but pcm must not be resized from here on.
    c.chunk = Mix_QuickLoad_RAW(c.pcm.data(), static_cast<Uint32>(c.pcm.size()));
    if (c.chunk == nullptr) return nullptr;
    return chunks_.emplace(clip.get(), std::move(c)).first->second.chunk;
}

// A loop that finds the kept channels busy falls through to the general ones; a one-shot never
// takes a kept channel. Returns -1 when none is free.
int MixerAudioBackend::FreeChannel(bool loop) const {
    if (loop) {
        for (int ch = 0; ch < kLoopChannels; ++ch) {
            if (!Mix_Playing(ch)) return ch;
        }
    }
    for (int ch = kLoopChannels; ch < kChannels; ++ch) {
        if (!Mix_Playing(ch)) return ch;
    }
    return -1;
}

VoiceId MixerAudioBackend::PlayStream(const std::shared_ptr<AudioClip>& clip, float volume, bool loop) {
    auto it = streams_.find(clip.get());
    if (it == streams_.end()) {
        Mix_Music* music = nullptr;
        {
            // Opening the file holds the decoder's load lock, so it cannot overlap a load made
            // under that lock.
            std::lock_guard loading(ClipDecoder::LoadLock());
            music = Mix_LoadMUS(clip->encodedFile().c_str());
        }
        if (music == nullptr) return 0;
        it = streams_.emplace(clip.get(), std::pair{clip, music}).first;
    }
    Mix_VolumeMusic(MixVolume(volume));
    // Mix_PlayMusic counts plays, so 1 means once, while Mix_PlayChannel in Play counts repeats,
    // so 0 means once there.
    if (Mix_PlayMusic(it->second.second, loop ? -1 : 1) != 0) return 0;
    return Own(kStreamChannel);
}

// Serial 3 on channel 5 gives 3 << 8 | 5 = 773. The serial is raised first, so ids start above 0,
// the value that means no voice. Overwriting the owner makes the channel's previous id stale.
VoiceId MixerAudioBackend::Own(int channel) {
    const VoiceId id = (++serial_ << kChannelBits) | static_cast<VoiceId>(channel);
    owners_[channel] = id;
    return id;
}

VoiceId MixerAudioBackend::Play(const std::shared_ptr<AudioClip>& clip, float volume, bool loop) {
    if (!clip) return 0;
    if (Streams(*clip)) return PlayStream(clip, volume, loop);
    if (clip->encodedFile().empty() && clip->samples().empty()) return 0;
    Mix_Chunk* chunk = ChunkFor(clip);
    const int channel = FreeChannel(loop);
    if (chunk == nullptr || channel < 0) return 0;  // every channel busy: the sound is dropped
    // The volume is set before the channel starts, so a muted sound never sounds for a buffer.
    Mix_Volume(channel, MixVolume(volume));
    if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0) return 0;
    return Own(channel);
}

// The low 8 bits give the channel, 773 & 255 = 5. They can reach 255 while owners_ has 33 entries,
// so the range test must come before the lookup. Returns -1 for 0 and for stale ids.
int MixerAudioBackend::ChannelOf(VoiceId voice) const {
    if (voice == 0) return -1;
    const int channel = static_cast<int>(voice & ((1u << kChannelBits) - 1));
    return channel <= kStreamChannel && owners_[channel] == voice ? channel : -1;
}

void MixerAudioBackend::Stop(VoiceId voice) {
    const int ch = ChannelOf(voice);
    if (ch < 0) return;
    if (ch == kStreamChannel)
        Mix_HaltMusic();
    else
        Mix_HaltChannel(ch);
    // Forgets the owner, so the id is dead at once and a second Stop does nothing.
    owners_[ch] = 0;
}

bool MixerAudioBackend::IsPlaying(VoiceId voice) const {
    const int ch = ChannelOf(voice);
    // The stream's number lies past the mixer's channels, so it must be caught before Mix_Playing.
    // A replaced stream's id already came back as -1.
    if (ch == kStreamChannel) return Mix_PlayingMusic() != 0;
    return ch >= 0 && Mix_Playing(ch) != 0;
}

void MixerAudioBackend::SetVolume(VoiceId voice, float volume) {
    // A stale id changes nothing, so an old handle cannot alter the sound that took over its
    // channel.
    const int ch = ChannelOf(voice);
    if (ch == kStreamChannel)
        Mix_VolumeMusic(MixVolume(volume));
    else if (ch >= 0)
        Mix_Volume(ch, MixVolume(volume));
}

}  // namespace eng
