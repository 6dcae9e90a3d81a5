#pragma once
// A sound: 16-bit samples (interleaved when stereo) at a sample rate. Clips are loaded by
// name from the baked WAVs (sound/<name>.wav in the asset folder) through
// Resources::Load<AudioClip>(name) once the loader is installed (InstallLoader; the audio
// system does it when created), or through AudioClip::Load(name), which installs it first.
// A clip loaded by name reads only its WAV header at load (its format and length); the
// samples are decoded on first use, so the game's start does not pay for every sound.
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
    // Makes Resources::Load<AudioClip>(name) read sound/<name>.wav below the asset folder.
    static void InstallLoader();
    // Any PCM WAV file, converted to 16-bit samples; null when it cannot be read.
    static std::shared_ptr<AudioClip> LoadWav(const std::string& file, std::string name);
    // A PCM WAV file decoded on first use; null when its header cannot be read. Other
    // encodings are decoded at once, as their length needs the samples.
    static std::shared_ptr<AudioClip> OpenWav(const std::string& file, std::string name);

    const std::string& name() const { return name_; }
    float length() const;  // seconds
    int frequency() const { return frequency_; }
    int channels() const { return channels_; }
    // Decodes the file on the first call; empty when it can no longer be read.
    const std::vector<int16_t>& samples() const;

private:
    std::string name_;
    mutable std::string file_;  // until its samples are decoded
    mutable std::vector<int16_t> samples_;
    int frequency_;
    int channels_;
    mutable size_t frames_;
};

}  // namespace eng
