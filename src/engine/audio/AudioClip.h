#pragma once
// A sound: 16-bit samples (interleaved when stereo) at a sample rate, or an encoded file the
// sound device decodes. Clips are loaded by name from the baked clips (sound/<name>.ogg in the
// asset folder; a sound/<name>.wav is read first where there is one) through
// Resources::Load<AudioClip>(name) once the loader is installed (InstallLoader; the audio
// system does it when created), or through AudioClip::Load(name), which installs it first.
// A clip loaded by name reads only its header at load (its format and length, which is all
// the silent backend needs). A WAV's samples are decoded on first use; an Ogg Vorbis clip
// holds no samples at all: the device decodes its effects ahead of their first play and
// streams the music as it plays.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class AudioClip {
public:
    AudioClip(std::string name, std::vector<int16_t> samples, int frequency, int channels);
    // A clip of a PCM WAV file whose header gave its format and length in frames.
    AudioClip(std::string name, std::string file, int frequency, int channels, size_t frames);

    // The clip of that name from the asset folder; null (and one error line) when missing.
    static std::shared_ptr<AudioClip> Load(std::string_view name);
    // Makes Resources::Load<AudioClip>(name) read sound/<name>.wav, else sound/<name>.ogg,
    // below the asset folder; a file there that cannot be read logs an error naming it.
    static void InstallLoader();
    // Any PCM WAV file, converted to 16-bit samples; null when it cannot be read.
    static std::shared_ptr<AudioClip> LoadWav(const std::string& file, std::string name);
    // A PCM WAV file decoded on first use; null when its header cannot be read. Other
    // encodings are decoded at once, as their length needs the samples.
    static std::shared_ptr<AudioClip> OpenWav(const std::string& file, std::string name);
    // An Ogg Vorbis file for the device to decode; null when its headers cannot be read.
    static std::shared_ptr<AudioClip> OpenOgg(const std::string& file, std::string name);

    const std::string& name() const { return name_; }
    float length() const;  // seconds
    int frequency() const { return frequency_; }
    int channels() const { return channels_; }
    // Decodes a WAV file on the first call; empty when it can no longer be read, and for an
    // encoded clip.
    const std::vector<int16_t>& samples() const;
    // The Ogg Vorbis file the device decodes; empty for a clip of samples.
    const std::string& encodedFile() const { return encodedFile_; }

private:
    std::string name_;
    mutable std::string file_;  // until its samples are decoded
    std::string encodedFile_;
    mutable std::vector<int16_t> samples_;
    int frequency_;
    int channels_;
    mutable size_t frames_;
};

}  // namespace eng
