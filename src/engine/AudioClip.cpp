/*
 * Turns WAV files into clips of 16-bit samples and hooks that up to Resources, so that a clip can
 * be asked for by its name. Load tries the resource store first and installs the loader if that
 * finds nothing; the loader maps the name to a file and calls LoadWav.
 */
#include "engine/AudioClip.h"

#include <SDL.h>

#include <cstring>
#include <utility>

#include "engine/AssetPaths.h"
#include "engine/Resources.h"

namespace eng {

AudioClip::AudioClip(std::string name, std::vector<int16_t> samples, int frequency, int channels)
    : name_(std::move(name)), samples_(std::move(samples)), frequency_(frequency), channels_(channels < 1 ? 1 : channels) {}

float AudioClip::length() const {
    if (frequency_ <= 0) return 0;
    // Samples count every channel: 88200 stereo samples are 44100 frames, which at 44100 Hz last
    // one second. The constructor keeps channels_ at 1 or more, so the division holds.
    return static_cast<float>(samples_.size() / channels_) / static_cast<float>(frequency_);
}

std::shared_ptr<AudioClip> AudioClip::Load(std::string_view name) {
    if (auto clip = Resources::TryLoad<AudioClip>(name)) return clip;
    InstallLoader();  // in case no audio system has done it yet
    return Resources::Load<AudioClip>(name);
}

void AudioClip::InstallLoader() {
    Resources::SetLoader<AudioClip>([](const std::string& name) {
        return LoadWav(AssetFile("sound/" + name + ".wav"), name);
    });
}

std::shared_ptr<AudioClip> AudioClip::LoadWav(const std::string& file, std::string name) {
    SDL_AudioSpec spec;
    Uint8* data = nullptr;
    Uint32 bytes = 0;
    if (SDL_LoadWAV(file.c_str(), &spec, &data, &bytes) == nullptr) return nullptr;
    SDL_AudioCVT cvt;
    // Rate and channel count are the same on both sides, so only the sample format changes.
    if (SDL_BuildAudioCVT(&cvt, spec.format, spec.channels, spec.freq, AUDIO_S16SYS, spec.channels, spec.freq) < 0) {
        SDL_FreeWAV(data);
        return nullptr;
    }
    // SDL converts in place, so the buffer needs room for the largest intermediate size, len_mult
    // times the input.
    std::vector<Uint8> buffer(static_cast<size_t>(bytes) * (cvt.len_mult > 0 ? cvt.len_mult : 1));
    std::memcpy(buffer.data(), data, bytes);
    SDL_FreeWAV(data);
    cvt.buf = buffer.data();
    cvt.len = static_cast<int>(bytes);
    if (cvt.needed && SDL_ConvertAudio(&cvt) < 0) return nullptr;
    // len_cvt holds the size after conversion; when none was needed, the loaded bytes are already
    // the result.
    const size_t converted = cvt.needed ? static_cast<size_t>(cvt.len_cvt) : bytes;
    std::vector<int16_t> samples(converted / sizeof(int16_t));
    std::memcpy(samples.data(), buffer.data(), samples.size() * sizeof(int16_t));
    return std::make_shared<AudioClip>(std::move(name), std::move(samples), spec.freq, spec.channels);
}

}  // namespace eng
