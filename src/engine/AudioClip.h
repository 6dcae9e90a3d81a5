#pragma once
// A sound: 16-bit samples (interleaved when stereo) at a sample rate. Clips are loaded by
// name from the baked WAVs (sound/<name>.wav in the asset folder) through
// Resources::Load<AudioClip>(name) once the loader is installed (InstallLoader; the audio
// system does it when created), or through AudioClip::Load(name), which installs it first.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class AudioClip {
public:
    AudioClip(std::string name, std::vector<int16_t> samples, int frequency, int channels);

    // The clip of that name from the asset folder; null (and one error line) when missing.
    static std::shared_ptr<AudioClip> Load(std::string_view name);
    // Makes Resources::Load<AudioClip>(name) read sound/<name>.wav below the asset folder.
    static void InstallLoader();
    // Any PCM WAV file, converted to 16-bit samples; null when it cannot be read.
    static std::shared_ptr<AudioClip> LoadWav(const std::string& file, std::string name);

    const std::string& name() const { return name_; }
    float length() const;  // seconds
    int frequency() const { return frequency_; }
    int channels() const { return channels_; }
    const std::vector<int16_t>& samples() const { return samples_; }

private:
    std::string name_;
    std::vector<int16_t> samples_;
    int frequency_;
    int channels_;
};

}  // namespace eng
