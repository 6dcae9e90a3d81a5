#pragma once

#include <filesystem>
#include <stdexcept>
#include <vector>

namespace soundgen {

// A PCM WAV file as the game uses it: 16-bit, mono.
struct WavData {
    int sampleRate = 0;
    int channels = 0;
    int bitsPerSample = 0;
    std::vector<float> samples;  // -1..1, first channel only
};

class WavError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Writes 16-bit mono PCM; samples are clamped to -1..1 and rounded.
void WriteWav(const std::filesystem::path& path, const std::vector<float>& samples, int sampleRate);

// Reads a 16-bit PCM WAV file; throws WavError naming the file when it is not one.
WavData ReadWav(const std::filesystem::path& path);

}  // namespace soundgen
